// The ground walkers. A walker type is a row: add a walker by adding a row
// (and its art, under the sprite names given here; data/art/ENEMIES.md).
#include "enemies/walker_table.hpp"

#include <array>
#include <string>

#include "enemies/piranha.hpp"
#include "enemies/turtle.hpp"

namespace hopland {

namespace {
constexpr DeathFacing kKept = DeathFacing::Kept;
constexpr DeathFacing kUnflipped = DeathFacing::Unflipped;

// Probe depths: 32 hops down a small step and turns at a real drop; 320
// steps off a cliff; 1020 walks off almost anything but a bottomless pit.
// A walker that turns at a drop brakes on past the edge. The fast ones that
// never hop (Rat, Skeleton2, Warrior2) brake beyond the column they scan,
// find no ground there, turn again and walk off: at a bottomless pit they
// fall to their death. Place them away from pits that should stop them.
// clang-format off
const std::array<WalkerRow, 21> kWalkers{{
//  type               walksp jumpsp   D    hp  animsp   idle / run / jump / dead                                                                  death effect  fallback box
  {"Snail",            2,   -15,   32,    1, 0.15, {"snail_idle", "snail_move", "snail_move", "snail_dead"},                                          kKept,      {-44, -88, 44, 0}},
  {"BlueSnail",        2,   -15,   32,    3, 0.15, {"blue_snail_idle", "blue_snail_move", "blue_snail_move", "blue_snail_dead"},                      kKept,      {-44, -88, 44, 0}},
  {"Slime",            2,   -15,   32,    3, 0.15, {"slime_move", "slime_move", "slime_move", "slime_dead"},                                          kKept,      {-44, -72, 44, 0}},
  {"Slime2",           2,   -15,   32,    6, 0.15, {"slime2_move", "slime2_move", "slime2_move", "slime2_dead"},                                      kKept,      {-52, -88, 52, 0}},
  {"Golem2",           4,   -15,   32,    3, 0.15, {"golem2_idle", "golem2_move", "golem2_move", "golem2_dead"},                                      kKept,      {-56, -168, 56, 0}},
  {"PrehistoricMan",   4,   -20, 1020,    3, 0.25, {"prehistoric_man_idle", "prehistoric_man_run", "prehistoric_man_jump", "prehistoric_man_dead"},     kKept,      {-48, -176, 48, 0}},
  {"PrehistoricMan2",  5,   -10, 1020,    3, 0.25, {"prehistoric_man2_idle", "prehistoric_man2_run", "prehistoric_man2_jump", "prehistoric_man2_dead"}, kKept,    {-48, -184, 48, 0}},
  {"Mummy",            2,     3, 1020,    3, 0.1,  {"mummy_idle", "mummy_run", "mummy_idle", "mummy_dead"},                                           kKept,      {-44, -176, 44, 0}},
  {"Skeleton",         3,     3, 1020,    6, 0.1,  {"skeleton_idle", "skeleton_run", "skeleton_idle", "skeleton_dead"},                               kKept,      {-44, -176, 44, 0}},
  {"Skeleton2",        4,     3, 1020,   10, 0.1,  {"skeleton2_idle", "skeleton2_run", "skeleton2_idle", "skeleton2_dead"},                           kKept,      {-48, -184, 48, 0}},
  {"Warrior",          3.5,   3, 1020,   15, 0.25, {"warrior_idle", "warrior_run", "warrior_idle", "warrior_dead"},                                   kKept,      {-48, -184, 48, 0}},
  {"Warrior2",         5,     3, 1020,   20, 0.4,  {"warrior2_idle", "warrior2_run", "warrior2_idle", "warrior2_dead"},                               kKept,      {-52, -192, 52, 0}},
  {"Shroom",           2,    -2,  320,    1, 0.15, {"shroom_move", "shroom_move", "shroom_move", "shroom_dead"},                                      kUnflipped, {-40, -88, 40, 0}},
  {"Shroom2",          2.5,  -5,  320,    3, 0.15, {"shroom2_move", "shroom2_move", "shroom2_move", "shroom2_dead"},                                  kUnflipped, {-44, -96, 44, 0}},
  {"Penguin",          3,   -15,   32,    3, 0.15, {"penguin_idle", "penguin_run", "penguin_idle", "penguin_dead"},                                   kUnflipped, {-44, -112, 44, 0}},
  {"PinkPenguin",      2.5, -15,   32,    3, 0.15, {"pink_penguin_idle", "pink_penguin_run", "pink_penguin_idle", "pink_penguin_dead"},               kUnflipped, {-44, -112, 44, 0}},
  {"Rat",              5,     0,   32,    3, 0.25, {"rat_idle", "rat_move", "rat_move", "rat_dead"},                                                  kUnflipped, {-60, -64, 60, 0}},
  {"Boar",             4.5, -10,   32,    5, 0.15, {"boar_idle", "boar_run", "boar_idle", "boar_dead"},                                               kUnflipped, {-84, -120, 84, 0}},
  {"Triceratops",      4.5, -15,   32,    3, 0.25, {"triceratops_idle", "triceratops_run", "triceratops_idle", "triceratops_dead"},                   kUnflipped, {-100, -144, 100, 0}},
  // The spiked turtle: its death effect is the living turtle.
  {"Turtle",           1.5,  -5,   32,    3, 0.15, {"turtle_move", "turtle_move", "turtle_move", "turtle_move"},                                      kUnflipped, {-48, -80, 48, 0},
                                                                                                                                    Kind::Enemy, &make_turtle},
  // The leaping fish: it never walks, so its ledge and wall rules only make it leap.
  {"Piranha",          0,   -40,   32,    3, 0.15, {"piranha_move", "piranha_move", "piranha_move", "piranha_dead"},                                  kUnflipped, {-40, -96, 40, 0},
                                                                                                                                    Kind::Piranha, &make_piranha},
}};
// clang-format on
}  // namespace

std::span<const WalkerRow> walker_table() { return kWalkers; }

void register_walkers(TypeRegistry& types, std::span<const WalkerRow> rows) {
  for (const WalkerRow& row : rows) {
    types.add(TypeInfo{std::string(row.type), row.kind, std::nullopt, std::string(row.sprites.idle),
                       false, [&row] { return row.make(row); }});
  }
}

}  // namespace hopland
