/*
 * Shows the picture of a hat, suit or power in its list row and lets a press try it on. ShopIcon
 * owns the common path: a countdown places the row, touch_press and draw check that the icon's
 * page is open, and subclass hooks do the part that differs. Hats and suits are built from the
 * figure's layers for the preview's current character, so changing the character changes the
 * icons. Powers use their throw picture instead.
 */
#include "shop/shop_icons.hpp"

#include "platform/audio.hpp"
#include "platform/room.hpp"
#include "player/figure_drawing.hpp"
#include "player/throw_looks.hpp"
#include "services/modal_stack.hpp"
#include "shop/shop_page.hpp"
#include "shop/shop_player.hpp"
#include "shop/shop_scroll.hpp"

namespace hopland {

namespace {
constexpr Box kIconBox{-90, -90, 90, 90};
constexpr const char* kClick = "sfx_coin";
// The pictures are the figure's own layers, drawn by the feet: these put
// the middle of the head, the hat or the suit on the icon's place.
constexpr double kIconScale = 0.9;
// Scaled by 0.9, this puts the feet 135 units below the icon's place and the middle of the head on
// it.
constexpr double kHeadMiddle = 150;  // units above the feet, in the 256-unit art
constexpr double kHatScale = 0.75;
constexpr double kSuitMiddle = 75;

void draw_layers(Canvas& canvas, const FigureArt& art, std::initializer_list<FigureLayer> layers,
                 double x, double feet_y, double alpha) {
  for (FigureLayer l : layers) {
    const SpriteId id = art.get(FigurePose::Idle, l);
    if (id != kNoSprite) canvas.sprite(id, 0, x, feet_y, kIconScale, kIconScale, 0, kWhite, alpha);
  }
}
}  // namespace

void ShopIcon::create() {
  local_box = kIconBox;
  frame_speed = 0;
  // The hat, suit or bullet number is read when this fires, so it can be set after creation.
  set_countdown(kPlaceRow, 1);
}

void ShopIcon::countdown(int i) {
  if (i != kPlaceRow) return;
  take_picture();
  place_row(*this, index(), extra_drop());
}

int ShopIcon::character() const {
  const ShopPlayer* preview = room().first_of<ShopPlayer>();
  return preview ? static_cast<int>(preview->player) : 1;
}

void ShopIcon::touch_press(const Pointer& pointer) {
  if (input_blocked(*this) || !page_shown(room(), page())) return;
  const double py = touch_on_screen ? pointer.y : room().view.y + pointer.y;
  if (py < kWindowTop || py > kWindowBottom) return;
  try_on();
  audio().play(kClick, false);
}

void ShopIcon::draw(Canvas& canvas) {
  if (!page_shown(room(), page())) return;
  clip_row_to_room(canvas, room());
  const SpriteId card = sprites().id("shop_row");
  if (card != kNoSprite) canvas.sprite(card, 0, x + kCardDx, y, 1, 1, 0, kWhite, alpha);
  draw_picture(canvas);
  canvas.unclip();
}

// --- Hat ---

void Hat::try_on() {
  if (ShopPlayer* p = room().first_of<ShopPlayer>()) p->try_hat(static_cast<int>(hat));
}

void Hat::draw_picture(Canvas& canvas) {
  const FigureArt art(sprites(), Outfit{character(), static_cast<int>(hat), 0});
  if (hat == 0) {
    // the character's own head and hair (Varn's bare head)
    draw_layers(canvas, art, {FigureLayer::Head, FigureLayer::Hat}, x, y + kHeadMiddle * kIconScale,
                alpha);
  } else {
    // the hat alone, its painted middle on the icon's place
    const SpriteId id = art.get(FigurePose::Idle, FigureLayer::Hat);
    if (id == kNoSprite) return;
    const Sprite& hat_art = sprites().get(id);
    // mx and my lead from the art's origin to its middle. With height 256 and origin_y 256, my is
    // -128, so the origin is drawn 128 * 0.75 = 96 units below y and the middle falls on y.
    const double mx = hat_art.width / 2.0 - hat_art.origin_x;
    const double my = hat_art.height / 2.0 - hat_art.origin_y;
    canvas.sprite(id, 0, x - mx * kHatScale, y - my * kHatScale, kHatScale, kHatScale, 0, kWhite,
                  alpha);
  }
}

// --- Costume ---

void Costume::try_on() {
  if (ShopPlayer* p = room().first_of<ShopPlayer>()) p->try_suit(static_cast<int>(suit));
}

void Costume::draw_picture(Canvas& canvas) {
  const FigureArt art(sprites(), Outfit{character(), 0, static_cast<int>(suit)});
  // The feet go 75 * 0.9 = 67.5 units below the icon, which brings the suit's middle to y.
  const double feet = y + kSuitMiddle * kIconScale;
  if (suit == 0) {
    draw_layers(canvas, art, {FigureLayer::Body, FigureLayer::Arm}, x, feet, alpha);
  } else {
    draw_layers(canvas, art, {FigureLayer::Suit, FigureLayer::Sleeve}, x, feet, alpha);
  }
}

// --- Powers ---

void Powers::take_picture() {
  // The picture is taken once, from the bullet set by then, while draw_picture looks up the scale
  // each time; bullet should therefore stay fixed afterwards.
  set_sprite(throw_look(bullet).sprite);
  frame_speed = kFrameSpeed;
}

void Powers::draw_picture(Canvas& canvas) {
  if (sprite == kNoSprite) return;
  const double s = throw_look(bullet).scale * 2.5;
  canvas.sprite(sprite, frame, x, y, s, s, 0, kWhite, alpha);
}

}  // namespace hopland
