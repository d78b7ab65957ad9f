// What the player looks like: the character in its hat and suit, layer over
// layer in the current pose, blinking while it is damaged; a plain box
// where the character's art is missing.
#include "player/figure_drawing.hpp"
#include "player/player.hpp"
#include "player/player_body.hpp"

namespace hopland {

namespace {
constexpr Color kStandInColor{230, 90, 60};

// Idle leaves the switch for the final return, so a value outside the enum also draws as idle.
// Dead is never returned, since PlayerDeath draws that pose.
FigurePose figure_pose(Player::Pose p) {
  switch (p) {
    case Player::Pose::Run:
      return FigurePose::Run;
    case Player::Pose::Jump:
      return FigurePose::Jump;
    case Player::Pose::Idle:
      break;
  }
  return FigurePose::Idle;
}
}  // namespace

// Must run after load_from_save, which fills the three outfit numbers, and before settle_pose,
// whose set_pose takes the body sprite from figure_.
void Player::choose_art() {
  const Outfit outfit{static_cast<int>(player), static_cast<int>(head_costume),
                      static_cast<int>(costume)};
  auto name = [&](FigureLayer l, FigurePose p) { return figure_sprite_name(outfit, l, p); };
  using L = FigureLayer;
  using P = FigurePose;
  spriteidle = name(L::Body, P::Idle);
  spriterun = name(L::Body, P::Run);
  spritejump = name(L::Body, P::Jump);
  // PlayerDeath copies the four dead names from the player when it is created.
  spritedead = name(L::Body, P::Dead);
  spriteheadidle = name(L::Head, P::Idle);
  spriteheadrun = name(L::Head, P::Run);
  spriteheadjump = name(L::Head, P::Jump);
  spriteheaddead = name(L::Head, P::Dead);
  spritearmidle = name(L::Arm, P::Idle);
  spritearmrun = name(L::Arm, P::Run);
  costumeheadidle = name(L::Hat, P::Idle);
  costumeheadrun = name(L::Hat, P::Run);
  costumeheadjump = name(L::Hat, P::Jump);
  costumeheaddead = name(L::Hat, P::Dead);
  costumeidle = name(L::Suit, P::Idle);
  costumerun = name(L::Suit, P::Run);
  costumejump = name(L::Suit, P::Jump);
  costumedead = name(L::Suit, P::Dead);
  costumearmidle = name(L::Sleeve, P::Idle);
  costumearmrun = name(L::Sleeve, P::Run);
  // Built from the outfit, not from the names above, so changing one of those strings later does
  // not alter what draw shows.
  figure_ = FigureArt(sprites(), outfit);
}

void Player::art_fields(FieldVisitor& v) {
  v.field("spriteidle", spriteidle);
  v.field("spriterun", spriterun);
  v.field("spritejump", spritejump);
  v.field("spritedead", spritedead);
  v.field("spriteheadidle", spriteheadidle);
  v.field("spriteheadrun", spriteheadrun);
  v.field("spriteheadjump", spriteheadjump);
  v.field("spriteheaddead", spriteheaddead);
  v.field("spritearmidle", spritearmidle);
  v.field("spritearmrun", spritearmrun);
  v.field("costumeheadidle", costumeheadidle);
  v.field("costumeheadrun", costumeheadrun);
  v.field("costumeheadjump", costumeheadjump);
  v.field("costumeheaddead", costumeheaddead);
  v.field("costumeidle", costumeidle);
  v.field("costumerun", costumerun);
  v.field("costumejump", costumejump);
  v.field("costumedead", costumedead);
  v.field("costumearmidle", costumearmidle);
  v.field("costumearmrun", costumearmrun);
}

void Player::set_pose(Pose p) {
  // animate calls this every frame, so the frame restarts only when the pose changes; an
  // unconditional reset would hold a run at its first frame.
  if (p != pose_) frame = 0;
  pose_ = p;
  // The body's animation sets the frame count that every layer follows.
  sprite = figure_.get(figure_pose(p), FigureLayer::Body);
}

void Player::draw(Canvas& canvas) {
  // Only damaged drives the blink; invincible alone leaves it off. At zero opacity nothing is
  // drawn, the plain box included.
  const double shown = blink_.opacity(damaged == 1);
  if (shown <= 0) return;
  // This tests the body's sprite alone: without it the box replaces the whole figure, even if the
  // hat or suit has art.
  if (sprite == kNoSprite) {
    canvas.rect(box(), kStandInColor, shown);
    return;
  }
  // The sign of xscale carries the facing: a big player facing left passes -0.5 across and 0.5
  // down.
  draw_figure(canvas, figure_, figure_pose(pose_), frame, {x, y, xscale, yscale, shown});
}

}  // namespace hopland
