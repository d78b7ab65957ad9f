/*
 * Offers coins for a rewarded video. A release checks that a video is loaded, then asks first on
 * iOS or starts it at once elsewhere; async_event later matches each event to the question, the
 * reward or the video's end. show_ids copies the ticket states into the public fields after such a
 * change.
 */
#include "shop/free_coins.hpp"

#include <cmath>

#include "core/game_state.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "platform/game.hpp"
#include "services/ad_service.hpp"
#include "shop/shop_text.hpp"

namespace hopland {

void ShopMore::on_create() {
  // Where no video can be shown the offer is not made at all.
  if (!game().platform().has_rewarded_videos()) {
    remove();
    return;
  }
  set_sprite("shop_more");
  frame_speed = 0;
}

void ShopMore::on_release() {
  const OsKind os = game().platform().os;
  if (game_state().video_loaded != 1) {
    game().dialogs().show_message(kNoVideo);
    return;
  }
  if (os == OsKind::IOS) {
    question_.ask(game().dialogs(), kQuestion);
  } else {
    show_video();
  }
  show_ids();
}

void ShopMore::show_video() {
  if (AdService* ads = game().find<AdService>()) video_.start(*ads);
}

void ShopMore::async_event(const AsyncEvent& event) {
  // The branches are exclusive: an event that answers the question is not offered to the video
  // ticket.
  if (auto yes = question_.answer(event)) {
    if (*yes) show_video();
  } else if (video_.rewarded_by(event)) {
    {
      // The block closes the save before the message opens.
      SaveStore::Opening o(save_store(*this));
      add_money(o.store(), kReward);
    }
    game().dialogs().show_message(kRewarded);
  } else {
    video_.ended_by(event);
  }
  show_ids();
}

void ShopMore::show_ids() {
  question = question_.open() ? question_.id() : -1;
  video = video_.waiting() ? video_.id() : -1;
}

void ShopMore::draw(Canvas& canvas) {
  draw_button(canvas);
  const double s = std::abs(xscale);
  shop_text(canvas, kNumbersFont, "+250", x + 30 * s, y + 2 * s, 0.8 * s);
}

void ShopMore::fields(FieldVisitor& v) {
  AnimatedButton::fields(v);
  v.field("question", question);
  v.field("video", video);
}

}  // namespace hopland
