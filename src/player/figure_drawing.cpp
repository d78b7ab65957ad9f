#include "player/figure_drawing.hpp"

#include <cmath>

namespace hopland {

namespace {
constexpr const char* kPoseNames[kFigurePoses] = {"idle", "run", "jump", "dead"};

constexpr FigureLayer kStanding[] = {FigureLayer::Body, FigureLayer::Suit, FigureLayer::Head,
                                     FigureLayer::Hat,  FigureLayer::Arm,  FigureLayer::Sleeve};
constexpr FigureLayer kArmless[] = {FigureLayer::Body, FigureLayer::Suit, FigureLayer::Head,
                                    FigureLayer::Hat};

constexpr int kVarn = 2;  // the one character without hair of his own

bool has_arms(FigurePose pose) { return pose == FigurePose::Idle || pose == FigurePose::Run; }

int index(FigurePose p) { return static_cast<int>(p); }
int index(FigureLayer l) { return static_cast<int>(l); }
}  // namespace

std::string figure_sprite_name(const Outfit& o, FigureLayer layer, FigurePose pose) {
  const std::string p = kPoseNames[index(pose)];
  const std::string ch = "char" + std::to_string(o.character) + "_";
  switch (layer) {
    case FigureLayer::Body:
      return ch + "body_" + p;
    case FigureLayer::Head:
      return ch + "head_" + p;
    case FigureLayer::Arm:
      return has_arms(pose) ? ch + "arm_" + p : "";
    case FigureLayer::Hat:
      if (o.hat != 0) return "hat" + std::to_string(o.hat) + "_" + p;
      return o.character == kVarn ? "" : ch + "hair_" + p;
    case FigureLayer::Suit:
      return o.suit == 0 ? "" : "suit" + std::to_string(o.suit) + "_" + p;
    case FigureLayer::Sleeve:
      return o.suit == 0 || !has_arms(pose) ? "" : "suit" + std::to_string(o.suit) + "_sleeve_" + p;
  }
  return "";
}

std::span<const FigureLayer> figure_layers(FigurePose pose) {
  if (has_arms(pose)) return kStanding;
  return kArmless;
}

FigureArt::FigureArt() {
  for (auto& pose : ids_) pose.fill(kNoSprite);
}

FigureArt::FigureArt(const SpriteBank& bank, const Outfit& outfit) : FigureArt() {
  for (int p = 0; p < kFigurePoses; ++p)
    for (int l = 0; l < kFigureLayers; ++l) {
      const std::string name =
          figure_sprite_name(outfit, static_cast<FigureLayer>(l), static_cast<FigurePose>(p));
      if (!name.empty()) ids_[p][l] = bank.id(name);
    }
}

SpriteId FigureArt::get(FigurePose pose, FigureLayer layer) const {
  return ids_[index(pose)][index(layer)];
}

void FigureArt::set(FigurePose pose, FigureLayer layer, SpriteId sprite) {
  ids_[index(pose)][index(layer)] = sprite;
}

void draw_figure(Canvas& canvas, const FigureArt& art, FigurePose pose, double frame,
                 const FigurePlacement& at) {
  // The layers are 256 × 256 art with the middle of the feet at (128, 256),
  // trimmed to what they paint; the trimmed frames keep that point as their
  // origin. Drawing each one by its origin at the feet with scale (sx, sy)
  // is the same as putting the full frame's top-left corner at
  // (x − 128·sx, y − 256·sy): a negative sx mirrors every layer around the
  // feet, and the arm, drawn last, stays in front on either side.
  for (FigureLayer layer : figure_layers(pose)) {
    const SpriteId id = art.get(pose, layer);
    if (id == kNoSprite) continue;
    canvas.sprite(id, frame, at.x, at.y, at.xscale, at.yscale, 0, kWhite, at.alpha);
  }
}

void draw_outfit(Canvas& canvas, const SpriteBank& bank, const Outfit& outfit, FigurePose pose,
                 double frame, double x, double y, double scale, bool facing_right, double alpha) {
  const FigureArt art(bank, outfit);
  draw_figure(canvas, art, pose, frame, {x, y, facing_right ? scale : -scale, scale, alpha});
}

double DamageBlink::opacity(bool damaged) {
  if (!damaged) {
    hidden_ = false;
    phase_ = 0;
    return 1;
  }
  if (calm_) {
    constexpr double kTurn = 6.283185307179586;
    const double wave = 0.5 - 0.5 * std::cos(kTurn * phase_ / kCalmPeriod);
    phase_ = (phase_ + 1) % kCalmPeriod;
    return kCalmLow + (1 - kCalmLow) * wave;
  }
  hidden_ = !hidden_;
  return hidden_ ? 0 : 1;
}

}  // namespace hopland
