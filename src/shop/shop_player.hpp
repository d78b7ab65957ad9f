#pragma once
#include <string>

#include "frontend/button.hpp"
#include "platform/instance.hpp"

namespace hopland {

// The live preview: the chosen character in the hat and suit shown, with
// its name above. It shows what is saved, or an item being tried on until
// the next refresh (a buy button's answer, another character).
class ShopPlayer final : public Instance {
 public:
  static constexpr double kMoveX = 151, kMoveY = 256;
  static constexpr double kFrameSpeed = 0.3;
  static constexpr double kNameAbove = 280;
  static constexpr double kScale = 1;

  double player = 1, hat = 0, suit = 0, bullet = 0;
  double anim = 0;  // the idle animation's frame

  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

  // Re-reads the saved hat, suit and power (not the character).
  void refresh();
  void choose_character(int character);
  void try_hat(int h) { hat = h; }
  void try_suit(int s) { suit = s; }
};

// The name the shop shows for character 1..4 ("Tarbo" ...), "" for another.
[[nodiscard]] std::string character_name(double character);

// In the shop it makes the four character buttons in a row under the preview.
class ShopBase final : public Instance {
 public:
  static constexpr double kSpacing = 130;
  void create() override;
  void draw(Canvas& canvas) override;
};

// A character button: pressing it shows that character in the preview. The
// buttons of the characters not shown are dark.
class ShopCharacterButton : public AnimatedButton {
 public:
  static constexpr Color kDark{64, 64, 64};
  [[nodiscard]] virtual int character() const = 0;
  void draw(Canvas& canvas) override;
  [[nodiscard]] ButtonLook look() const override;

 protected:
  void on_create() override;
  void on_press() override;
  [[nodiscard]] std::string fallback_label() const override { return character_name(character()); }

 private:
  [[nodiscard]] bool chosen() const;
};

template <int N>
class ShopCharacter final : public ShopCharacterButton {
 public:
  [[nodiscard]] int character() const override { return N; }
};

// Scenery of the shop: its art (given by the layout) and nothing else.
class ShopBoard final : public Instance {
 public:
  void create() override { frame_speed = 0; }
};

}  // namespace hopland
