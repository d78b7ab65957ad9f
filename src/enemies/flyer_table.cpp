// The flyers and the walkers that strike back. A type is a row: add one by
// adding a row (and its art, under the sprite names given here;
// data/art/ENEMIES.md).
#include "enemies/flyer_table.hpp"

#include <array>
#include <string>

#include "enemies/bee.hpp"

namespace hopland {

namespace {
constexpr DeathFacing kKept = DeathFacing::Kept;
constexpr DeathFacing kUnflipped = DeathFacing::Unflipped;
constexpr AttackTrigger kAtOnce = AttackTrigger::OnContact;
constexpr AttackTrigger kAfter = AttackTrigger::AfterContact;

// Every flyer climbs at 5 (its "hop"), scans 32 below the column ahead,
// accelerates at 0.15, has no gravity and flaps at 0.2. One animation serves
// every role but death; the death effect faces the way the flyer faced.
constexpr WalkerRow flyer(std::string_view type, double walksp, double hp, WalkerAnimations art,
                          Box fallback_box) {
  return WalkerRow{type,      walksp, -5,           32,          hp,      0.2,
                   art,       kKept,  fallback_box, Kind::Enemy, nullptr, /*accel*/ 0.15,
                   /*grav*/ 0};
}

// clang-format off
const std::array<FlyerRow, 5> kFlyers{{
//        type         walksp  hp   fly / fly / fly / dead                                                   fallback box             freeze  sting
  {flyer("Vulture",    4,      2,  {"vulture_fly", "vulture_fly", "vulture_fly", "vulture_dead"},            {-64, -112, 64, 0}),    1000},
  {flyer("Pterosaur",  5.5,    2,  {"pterosaur_fly", "pterosaur_fly", "pterosaur_fly", "pterosaur_dead"},    {-72, -104, 72, 0}),    1000},
  {flyer("Bat",        4.5,   10,  {"bat_fly", "bat_fly", "bat_fly", "bat_dead"},                            {-52, -88, 52, 0}),     1000},
  {flyer("Bat2",       5.5,   10,  {"bat2_fly", "bat2_fly", "bat2_fly", "bat2_dead"},                        {-56, -96, 56, 0}),     1000},
  // Wakes from farther away than the others, and stings every 120 frames.
  {flyer("Bee",        2,      2,  {"bee_fly", "bee_fly", "bee_fly", "bee_dead"},                            {-44, -80, 44, 0}),     2000,
                                                              {"BeeAttack", "bee_attack", 0.3, &make_bee_attack}, &make_bee},
}};

// Probe depths as for the ground walkers. With jumpsp 0 or 1 the Kong, Yeti
// and Scorpion never hop: they step down small drops, turn at deeper ones
// and stand pressed against walls. The Yeti's art is also the pet's.
const std::array<AttackWalkerRow, 6> kAttackWalkers{{
//              type       walksp jumpsp  D   hp  animsp  idle / run / jump / dead                                              death       fallback box                                      accel    trigger   attack form       its art         speed
  {{"Kong",     4,    0,   32, 15, 0.25, {"kong_move", "kong_move", "kong_move", "kong_dead"},            kUnflipped, {-64, -168, 64, 0},   Kind::Enemy, nullptr, 0.2},  kAtOnce, {"KongAttack",     "kong_attack",     0.3}},
  {{"Yeti",     4,    1,   32, 15, 0.25, {"yeti_idle", "yeti_run", "yeti_idle", "yeti_dead"},             kUnflipped, {-56, -176, 56, 0},   Kind::Enemy, nullptr, 0.2},  kAtOnce, {"YetiAttack",     "yeti_attack",     0.3}},
  // Its idle pose is also its death: it curls up.
  {{"Scorpion", 4.5,  1,   32, 10, 0.4,  {"scorpion_idle", "scorpion_run", "scorpion_idle", "scorpion_idle"}, kUnflipped, {-72, -96, 72, 0}, Kind::Enemy, nullptr, 0.2},  kAtOnce, {"ScorpionAttack", "scorpion_attack", 0.7}},
  {{"TRex",     4.5, -20, 320,  3, 0.25, {"trex_idle", "trex_run", "trex_idle", "trex_dead"},             kUnflipped, {-88, -184, 88, 0},   Kind::Enemy, nullptr, 0.15}, kAtOnce, {"TRexAttack",     "trex_attack",     0.3}},
  {{"Beetle",   3,   -5,  320, 20, 0.15, {"beetle_idle", "beetle_move", "beetle_move", "beetle_dead"},    kUnflipped, {-68, -96, 68, 0},    Kind::Enemy, nullptr, 0.15}, kAfter,  {"BeetleAttack",   "beetle_attack",   0.7}},
  {{"Golem",    3,  -10,  320, 20, 0.15, {"golem_idle", "golem_move", "golem_move", "golem_dead"},        kUnflipped, {-60, -176, 60, 0},   Kind::Enemy, nullptr, 0.15}, kAfter,  {"GolemAttack",    "golem_attack",    0.3}},
}};
// clang-format on

void register_attack_form(TypeRegistry& types, const WalkerRow& walker, const AttackFormRow& form) {
  types.add(TypeInfo{std::string(form.type), walker.kind, std::nullopt, std::string(form.sprite),
                     false, [&walker, &form] { return form.make(walker, form); }});
}
}  // namespace

std::span<const FlyerRow> flyer_table() { return kFlyers; }
std::span<const AttackWalkerRow> attack_walker_table() { return kAttackWalkers; }

void register_flyers(TypeRegistry& types, std::span<const FlyerRow> rows) {
  for (const FlyerRow& row : rows) {
    types.add(TypeInfo{std::string(row.walker.type), row.walker.kind, std::nullopt,
                       std::string(row.walker.sprites.idle), false,
                       [&row] { return row.make(row); }});
    if (!row.sting.type.empty()) register_attack_form(types, row.walker, row.sting);
  }
}

void register_attack_walkers(TypeRegistry& types, std::span<const AttackWalkerRow> rows) {
  for (const AttackWalkerRow& row : rows) {
    types.add(TypeInfo{std::string(row.walker.type), row.walker.kind, std::nullopt,
                       std::string(row.walker.sprites.idle), false,
                       [&row] { return std::make_unique<AttackWalker>(row); }});
    register_attack_form(types, row.walker, row.attack);
  }
}

}  // namespace hopland
