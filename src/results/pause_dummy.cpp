/*
 * Keeps a picture of the play field on screen while the real objects are switched off.
 * make_still_copies gathers the originals, records what each visible one draws and hands the
 * recording to a new Dummy, which replays it. A caller that then switches the whole room off has
 * to call activate_still_copies, because the copies go off with the rest. Copies are found again
 * by their type, so no list of them is kept between the calls.
 */
#include "results/pause_dummy.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/created_types.hpp"
#include "platform/game.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
// What keeps its picture: the play field's kinds and the short-lived
// effects that are not of any kind.
constexpr Kind kStillKinds[] = {Kind::Enemy, Kind::Solid,  Kind::Coin,
                                Kind::Goal,  Kind::Spring, Kind::Hazard};
constexpr const char* kStillTypes[] = {
    "ShaderBegin", "ScrollingBackdrop", "ShaderEnd",  // the backdrop, through its shader
    "EnemyDeath", "PowerUp", "PowerupShoot", "Star", "Tomb", "Torch", "CandyExplosion", "HitSpark",
    "CoinPop", "DoubleJumpHint",
    // enemy-side objects that are not of the Enemy kind
    "SnowmanDeath", "MinerDeath", "Explosion", "PlantIdle", "PlantAttack", "PlantHide",
    "PlantAppear", "MoleAppear", "MoleIdle", "MoleAttack", "MoleDig", "Pet"};

template <class F>
void each_still_copy(Room& room, F&& fn) {
  // If the type is not registered there is nothing to look for, and both callers quietly do
  // nothing.
  const auto dummy = room.game().types().find(created_type::kDummy);
  if (!dummy) return;
  for (Instance* inst : room.everything())  // switched off ones too
    if (inst->type() == *dummy && !inst->removed()) fn(*inst);
}
}  // namespace

std::span<const char* const> still_effect_types() { return kStillTypes; }

void make_still_copies(Room& r, std::initializer_list<Kind> more) {
  std::vector<Instance*> originals;
  auto add_kind = [&](Kind k) {
    for (Instance* inst : r.all(k)) originals.push_back(inst);
  };
  for (Kind k : kStillKinds) add_kind(k);
  for (Kind k : more) add_kind(k);
  for (const char* name : kStillTypes)
    if (const auto type = r.game().types().find(name))
      for (Instance* inst : r.all_of_type(*type)) originals.push_back(inst);
  // An object can be gathered twice, by its kind and by its type name or through `more`. unique()
  // drops only neighbours, so the sort has to come first: ids 7, 3, 7 become 3, 7, 7 and then 3,
  // 7. Without this an object would get two copies, and a half-transparent one would look denser.
  std::sort(originals.begin(), originals.end(),
            [](const Instance* a, const Instance* b) { return a->id() < b->id(); });
  originals.erase(std::unique(originals.begin(), originals.end()), originals.end());
  for (Instance* original : originals) {
    if (!original->visible) continue;
    std::vector<DrawCmd> picture = Dummy::picture_of(*original);
    if (picture.empty()) continue;  // draws nothing: terrain boxes, markers
    r.create<Dummy>(original->x, original->y).copy(*original, std::move(picture));
  }
}

void activate_still_copies(Room& r) {
  each_still_copy(r, [&](Instance& d) { r.set_active(d, true); });
}

void remove_still_copies(Room& r) {
  each_still_copy(r, [](Instance& d) { d.remove(); });
}

std::vector<DrawCmd> Dummy::picture_of(Instance& original) {
  std::vector<DrawCmd> picture;
  // The canvas writes into the vector, so the object's own draw code runs once and its calls are
  // collected as commands.
  Canvas recorder(picture);
  original.draw(recorder);
  return picture;
}

void Dummy::copy(const Instance& original, std::vector<DrawCmd> picture) {
  x = original.x;
  y = original.y;
  sprite = original.sprite;
  frame = original.frame;
  xscale = original.xscale;
  yscale = original.yscale;
  angle = original.angle;
  alpha = original.alpha;
  tint = original.tint;
  depth = original.depth;
  // Keeps the copied picture index from advancing during the pause.
  frame_speed = 0;
  picture_ = std::move(picture);
}

// Replays the recorded calls with the positions, scales and opacity they were made with; changing
// the copy's own x, y or alpha later does not alter what it draws.
void Dummy::draw(Canvas& canvas) {
  for (const DrawCmd& cmd : picture_) {
    std::visit(
        [&](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          // A command type without a branch here is skipped silently, so a new one that still
          // copies should show needs its own branch.
          if constexpr (std::is_same_v<T, DrawSpriteCmd>)
            canvas.sprite(c.sprite, c.frame, c.x, c.y, c.xscale, c.yscale, c.angle, c.tint,
                          c.alpha);
          else if constexpr (std::is_same_v<T, DrawRectCmd>)
            canvas.rect(c.box, c.color, c.alpha, c.outline);
          else if constexpr (std::is_same_v<T, DrawTextCmd>)
            canvas.text(c.font, c.text, c.x, c.y, c.halign, c.valign, c.color, c.alpha, c.scale);
          else if constexpr (std::is_same_v<T, ShaderCmd>)
            canvas.shader(c.on);
          else if constexpr (std::is_same_v<T, DrawCaptureCmd>)
            canvas.draw_capture(c.slot, c.x, c.y, c.xscale, c.yscale, c.alpha);
          else if constexpr (std::is_same_v<T, ClipCmd>)
            c.box.empty() ? canvas.unclip() : canvas.clip(c.box);
          // a capture is taken once, when it was drawn; a still copy never retakes it
        },
        cmd);
  }
}

}  // namespace hopland
