/*
 * Runs the shop's character preview and the row of four buttons that choose who it shows. The two
 * sides meet in the preview's player field: a press finds the room's ShopPlayer and sets it, and
 * each button reads it back when drawn to decide whether it is lit. Hat, suit and bullet are read
 * from the save at creation and again at each refresh, so an item tried on lives only in the
 * preview's fields until then.
 */
#include "shop/shop_player.hpp"

#include <cmath>

#include "core/save_access.hpp"
#include "core/save_indices.hpp"
#include "core/save_keys.hpp"
#include "frontend/button_drawing.hpp"
#include "platform/audio.hpp"
#include "platform/room.hpp"
#include "player/figure_drawing.hpp"
#include "shop/shop_text.hpp"

namespace hopland {

namespace {
constexpr const char* kClick = "sfx_coin";
constexpr int kIdleFrames = 12;
constexpr double kNameScale = 0.7;
constexpr double kButtonFigureScale = 0.42;
constexpr double kButtonFeetDy = 52;  // the small figure's feet below the button's middle
}  // namespace

std::string character_name(double character) {
  static const char* const kNames[] = {"Tarbo", "Varn", "Kessa", "Lumo"};
  // The cast drops a fraction, so 2.7 gives "Varn"; the range check keeps the table index within
  // 0..3.
  const int c = static_cast<int>(character);
  return c >= 1 && c <= 4 ? kNames[c - 1] : "";
}

// --- ShopPlayer ---

void ShopPlayer::create() {
  // The shift is added to the placed position, so running create twice would move the figure
  // twice.
  x += kMoveX;
  y += kMoveY;
  frame_speed = 0;
  SaveStore::Opening o(save_store(*this));
  player = read_index(o, saved_index::player);
  hat = read_index(o, saved_index::hat);
  suit = read_index(o, saved_index::suit);
  bullet = read_index(o, saved_index::bullet);
}

// The character is left out because the choice may not be saved yet: choose_character sets it just
// before calling this, and a read here would undo it.
void ShopPlayer::refresh() {
  SaveStore::Opening o(save_store(*this));
  hat = read_index(o, saved_index::hat);
  suit = read_index(o, saved_index::suit);
  bullet = read_index(o, saved_index::bullet);
}

void ShopPlayer::choose_character(int character) {
  player = character;
  refresh();
}

void ShopPlayer::step() {
  anim += kFrameSpeed;
  // Subtracting keeps the fraction, so 11.9 goes on to 0.2 and the floored frame stays within
  // 0..11.
  if (anim >= kIdleFrames) anim -= kIdleFrames;
}

void ShopPlayer::draw(Canvas& canvas) {
  shop_text(canvas, "font_large", character_name(player), x, y - kNameAbove, kNameScale,
            HAlign::Center, VAlign::Middle, alpha);
  const Outfit outfit{static_cast<int>(player), static_cast<int>(hat), static_cast<int>(suit)};
  draw_outfit(canvas, sprites(), outfit, FigurePose::Idle, std::floor(anim), x, y, kScale, true,
              alpha);
}

void ShopPlayer::fields(FieldVisitor& v) {
  v.field("player", player);
  v.field("hat", hat);
  v.field("suit", suit);
  v.field("bullet", bullet);
  v.field("anim", anim);
}

// --- ShopBase ---

void ShopBase::create() {
  frame_speed = 0;
  Room& r = room();
  // Offsets of -195, -65, 65 and 195 centre the row on x.
  r.create<ShopCharacter<1>>(x - 1.5 * kSpacing, y);
  r.create<ShopCharacter<2>>(x - 0.5 * kSpacing, y);
  r.create<ShopCharacter<3>>(x + 0.5 * kSpacing, y);
  r.create<ShopCharacter<4>>(x + 1.5 * kSpacing, y);
}

void ShopBase::draw(Canvas& canvas) {
  if (sprite != kNoSprite) canvas.sprite(sprite, 0, x, y, xscale, yscale, 0, kWhite, alpha);
}

// --- character buttons ---

ButtonLook ShopCharacterButton::look() const {
  ButtonLook l;
  l.click_sound = false;  // the press plays the coin itself
  return l;
}

void ShopCharacterButton::on_create() {
  set_sprite("shop_character");
  frame_speed = 0;
}

bool ShopCharacterButton::chosen() const {
  const ShopPlayer* p = room().first_of<ShopPlayer>();
  // Without a preview in the room no button counts as chosen, and all are drawn dark.
  return p && static_cast<int>(p->player) == character();
}

void ShopCharacterButton::on_press() {
  if (ShopPlayer* p = room().first_of<ShopPlayer>()) p->choose_character(character());
  audio().play(kClick, false);
}

void ShopCharacterButton::draw(Canvas& canvas) {
  // the button's own tint is dark unless its character is the one shown;
  // the press feedback still plays over it
  const Color own = tint;
  const bool lit = chosen();
  if (!lit)
    tint = Color{static_cast<std::uint8_t>(own.r * kDark.r / 255),
                 static_cast<std::uint8_t>(own.g * kDark.g / 255),
                 static_cast<std::uint8_t>(own.b * kDark.b / 255)};
  draw_button(canvas);
  const double s = std::abs(xscale);
  // Hat 0 and suit 0 whatever the preview wears, so trying an item on leaves the buttons alone.
  const FigureArt art(sprites(), Outfit{character(), 0, 0});
  const Color shade = lit ? kWhite : kDark;
  const double k = kButtonFigureScale * s;
  for (FigureLayer layer : figure_layers(FigurePose::Idle)) {
    const SpriteId id = art.get(FigurePose::Idle, layer);
    if (id != kNoSprite) canvas.sprite(id, 0, x, y + kButtonFeetDy * s, k, k, 0, shade, alpha);
  }
  // Without this the darkening would build up from draw to draw: 255, 64, 16 and so on.
  tint = own;
}

}  // namespace hopland
