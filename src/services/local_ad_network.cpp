/*
 * Moves two independent formats, interstitial and rewarded video, through Empty, Loading, Ready
 * and Showing. An init call starts a load, advance() counts it down and posts the answer, and a
 * show call opens an AdPanel whose callback, closed(), starts the next load. No time passes except
 * through advance(), so without it a load never answers.
 */
#include "services/local_ad_network.hpp"

#include <memory>

#include "services/ad_panel.hpp"
#include "services/modal_stack.hpp"
#include "services/service_ids.hpp"

namespace hopland {

void LocalAdNetwork::post(std::string_view name, int id) {
  AsyncEvent e;
  e.name = std::string(name);
  e.id = id;
  game_.post_event(std::move(e));
}

void LocalAdNetwork::load(Format& f, const std::string& unit) {
  // Stored in every state, so the reload after closing uses the unit given last.
  f.unit = unit;
  switch (f.slot) {
    case Slot::Empty:
      f.slot = Slot::Loading;
      f.left = settings_.load_delay_seconds;
      break;
    case Slot::Ready:
      // the game lost track of it (the answer reached a room that did not
      // listen): tell it again
      post(&f == &video_ ? event_name::rewarded_video_loaded : event_name::interstitial_loaded);
      break;
    case Slot::Loading:
    case Slot::Showing:
      break;
  }
}

void LocalAdNetwork::init_interstitial(const std::string& unit_id) { load(interstitial_, unit_id); }
void LocalAdNetwork::init_rewarded_video(const std::string& unit_id) { load(video_, unit_id); }

void LocalAdNetwork::advance(double seconds) {
  for (Format* f : {&interstitial_, &video_}) {
    if (f->slot != Slot::Loading) continue;
    f->left -= seconds;
    // Repeated frame steps such as 1/60 do not add up exactly; the tolerance keeps a tiny
    // remainder from costing one more frame.
    if (f->left > 1e-9) continue;
    const bool video = f == &video_;
    if (settings_.fail) {
      // a network has no failure event for videos: the video just never comes
      f->slot = Slot::Empty;
      if (!video) post(event_name::interstitial_load_failed);
    } else {
      f->slot = Slot::Ready;
      post(video ? event_name::rewarded_video_loaded : event_name::interstitial_loaded);
    }
  }
}

void LocalAdNetwork::closed(bool video) {
  Format& f = video ? video_ : interstitial_;
  // The slot must be emptied first, since load() does nothing for one that is still Showing.
  f.slot = Slot::Empty;
  load(f, f.unit);
}

void LocalAdNetwork::show_interstitial() {
  ModalStack* stack = game_.find<ModalStack>();
  if (interstitial_.slot != Slot::Ready || !stack) return;
  interstitial_.slot = Slot::Showing;
  AdPanel::Setup setup{AdPanel::Format::Interstitial, -1, settings_.interstitial_seconds,
                       interstitial_.unit, !test_devices_.empty()};
  // The callback holds this object, so the network must outlive the open panel.
  stack->open(std::make_unique<AdPanel>(game_, setup, [this] { closed(false); }));
  post(event_name::interstitial_shown);
}

int LocalAdNetwork::show_rewarded_video() {
  ModalStack* stack = game_.find<ModalStack>();
  if (video_.slot != Slot::Ready || !stack) return -1;
  video_.slot = Slot::Showing;
  // Taken only after the checks above, so a refused call returns -1 without using up a number.
  const int id = next_video_++;
  AdPanel::Setup setup{AdPanel::Format::RewardedVideo, id, settings_.video_seconds, video_.unit,
                       !test_devices_.empty()};
  stack->open(std::make_unique<AdPanel>(game_, setup, [this] { closed(true); }));
  post(event_name::rewarded_video_shown, id);
  return id;
}

}  // namespace hopland
