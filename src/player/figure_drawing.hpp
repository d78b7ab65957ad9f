#pragma once
#include <array>
#include <span>
#include <string>

#include "platform/canvas.hpp"
#include "platform/sprite.hpp"

namespace hopland {

// The player's figure is a stack of layers that share one pose, one frame,
// one scale and one facing, so any hat and any suit fit any character. The
// same code draws the living player, the dead body, the shop's figure and
// the menu's character.

enum class FigurePose { Idle, Run, Jump, Dead };
inline constexpr int kFigurePoses = 4;

enum class FigureLayer { Body, Suit, Head, Hat, Arm, Sleeve };
inline constexpr int kFigureLayers = 6;

// What the figure wears, as the save and the shop number it.
struct Outfit {
  int character = 1;  // 1 Tarbo, 2 Varn, 3 Kessa, 4 Lumo
  int hat = 0;        // 0 basic: the character's own hair (Varn has none); 1..5
  int suit = 0;       // 0 basic: nothing over the body; 1..4
};

// The art of one layer in one pose ("char3_hair_run", "suit2_sleeve_idle"),
// or "" where the layer shows nothing: Varn's missing hair, the basic suit,
// and the arm and sleeve of the jump and dead poses, whose arms are painted
// into the body and suit.
[[nodiscard]] std::string figure_sprite_name(const Outfit& outfit, FigureLayer layer,
                                             FigurePose pose);

// The layers a pose draws, back to front: body, suit, head, hat, and while
// standing or running the arm with its sleeve in front of everything, on
// whichever side the figure faces.
[[nodiscard]] std::span<const FigureLayer> figure_layers(FigurePose pose);

// The art of one figure in every pose, looked up once so that drawing is
// only a walk over sprite ids. A layer without art is kNoSprite and draws
// nothing, so an outfit number the art does not know shows as bare.
class FigureArt {
 public:
  FigureArt();
  FigureArt(const SpriteBank& bank, const Outfit& outfit);

  [[nodiscard]] SpriteId get(FigurePose pose, FigureLayer layer) const;
  void set(FigurePose pose, FigureLayer layer, SpriteId sprite);

 private:
  std::array<std::array<SpriteId, kFigureLayers>, kFigurePoses> ids_;
};

// Where and how big: (x, y) is the middle of the feet, xscale is negative
// when the figure faces left.
struct FigurePlacement {
  double x = 0, y = 0;
  double xscale = 0.5, yscale = 0.5;
  double alpha = 1;
};

// Draws the pose's layers in order, every one with the same frame, scale,
// facing and opacity, no rotation and no tint.
void draw_figure(Canvas& canvas, const FigureArt& art, FigurePose pose, double frame,
                 const FigurePlacement& at);

// The figure straight from what it wears, for screens that show one figure
// now and then (the shop, the menu): scale is the size, facing_right the side.
void draw_outfit(Canvas& canvas, const SpriteBank& bank, const Outfit& outfit, FigurePose pose,
                 double frame, double x, double y, double scale, bool facing_right,
                 double alpha = 1);

// The damage blink (a hit, and the star's invincibility): while the flag is
// up the figure shows in every other frame, starting hidden in the first
// frame of the blink. Calmed for players who asked for less flashing, the
// figure instead fades softly down and up again, from kCalmLow opacity at
// the hit, once every kCalmPeriod frames.
class DamageBlink {
 public:
  static constexpr double kCalmLow = 0.45;
  static constexpr int kCalmPeriod = 40;

  void set_calm(bool calm) { calm_ = calm; }
  // Asked once per drawn frame: the figure's opacity in it (0: hidden).
  [[nodiscard]] double opacity(bool damaged);

 private:
  bool hidden_ = false;
  bool calm_ = false;
  int phase_ = 0;
};

}  // namespace hopland
