/*
 * Carries out what the menu's buttons do when released: fade to a room, open a configured address,
 * ask the consent question again or open a game services screen. Room and link buttons share their
 * release code, and subclasses supply only the target or the link. Links and services are looked
 * up on the game at each use, so a missing configuration or service leaves nothing to open.
 */
#include "frontend/menu_buttons.hpp"

#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "core/transition.hpp"
#include "frontend/button_drawing.hpp"
#include "frontend/consent_dialog.hpp"
#include "platform/room.hpp"
#include "services/game_service_posts.hpp"
#include "services/game_services.hpp"
#include "services/services_config.hpp"

namespace hopland {

// --- RoomButton ---

bool RoomButton::takes_input() const { return visible && !room().exists(Kind::Transition); }

// The test for a fade already under way is in takes_input, not here.
void RoomButton::on_release() { room().create<Transition>(x, y).rm = target_room(); }

// --- LinkButton ---

std::string LinkButton::url() const {
  const ServicesConfig* config = game().find<ServicesConfig>();
  return config ? pick(config->links) : std::string();
}

// A link with no address is not shown rather than opening nothing.
void LinkButton::on_room_start() {
  if (url().empty()) visible = false;
}

void LinkButton::on_release() {
  const std::string address = url();
  if (!address.empty()) game().dialogs().open_url(address);
}

std::string RateButton::pick(const Links& links) const { return links.store; }
std::string FacebookButton::pick(const Links& links) const { return links.facebook; }
std::string TwitterButton::pick(const Links& links) const { return links.twitter; }
std::string PromoLogoButton::pick(const Links& links) const { return links.promo; }

void PromoLogoButton::on_create() {
  Random& random = game().random();
  // This reseeds the game's shared generator, so whatever draws from it afterwards, such as a
  // cloud's speed and size, follows the new seed too.
  random.reseed(static_cast<std::uint64_t>(game().clock().micros()));
  frame = random.irandom(kPictures - 1);
  // Holds the picked picture still; otherwise the five pictures would play as an animation.
  frame_speed = 0;
}

void PromoLogoButton::draw(Canvas& canvas) {
  // Without a picture the button falls back to the common drawing.
  if (sprite == kNoSprite) {
    draw_button(canvas);
    return;
  }
  canvas.sprite(sprite, frame, x, y, xscale, yscale, angle,
                mix_colour(tint, kWhite, AnimatedButton::kDrawMix), alpha);
  if (focused == 1) draw_focus_ring(canvas, box(), alpha);
}

// --- SettingsButton ---

void SettingsButton::on_release() {
  {
    // The old answer must be cleared first, since a dialog that finds one goes away unshown. The
    // inner block ends this opening of the save before the dialog is created.
    SaveStore::Opening save(save_store(*this));
    save.write_number(save_key::gdpr, ConsentDialog::kNotAnswered);
  }
  room().create<ConsentDialog>(room().width / 2, 0);
}

// --- the game services ---

void LeaderboardsButton::on_create() {
  GameServices* services = game().find<GameServices>();
  // Leaves before the save is opened, as there is nobody to post to.
  if (!services) return;
  SaveStore::Opening save(save_store(*this));
  post_world_highscores(*services, save);
}

void LeaderboardsButton::on_release() {
  // Played before the services are looked up, so the button clicks even when no screen can open.
  audio().play(kClickSound, false);
  GameServices* services = game().find<GameServices>();
  if (!services) return;
  SaveStore::Opening save(save_store(*this));
  open_leaderboards(*services, save);
}

void AchievementsButton::on_create() {
  GameServices* services = game().find<GameServices>();
  if (!services) return;
  SaveStore::Opening save(save_store(*this));
  post_menu_achievements(*services, save);
}

void AchievementsButton::on_release() {
  audio().play(kClickSound, false);
  GameServices* services = game().find<GameServices>();
  if (!services) return;
  SaveStore::Opening save(save_store(*this));
  open_achievements(*services, save);
}

}  // namespace hopland
