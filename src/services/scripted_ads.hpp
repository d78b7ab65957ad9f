#pragma once
#include <string>

#include "platform/game.hpp"
#include "services/ad_service.hpp"

namespace hopland {

// The advertising service of the headless runner and of tests: it shows
// nothing and loads nothing by itself. Every call is recorded for the dump
// ("AdService.ShowRewardedVideo"), and the network's answers come from the
// input script's "ad EVENT" lines through deliver().
class ScriptedAds final : public AdService {
 public:
  explicit ScriptedAds(Game& game) : game_(game) {}

  void set_test_devices(const std::string& ids) override;
  void set_consent(int consent) override;
  void init_interstitial(const std::string& unit_id) override;
  void init_rewarded_video(const std::string& unit_id) override;
  void show_interstitial() override;
  int show_rewarded_video() override;

  // Posts the event as the network would and records it ("AdEvent NAME").
  // The rewarded-video events carry the id of the video shown last, so the
  // offer that started it takes them; before any video was shown they carry
  // -1 and no offer takes them. The script plays the network, including a
  // misbehaving one: a reward delivered twice is posted twice.
  void deliver(const std::string& event_name);

 private:
  Game& game_;
  int next_video_ = 1;
  int last_video_ = -1;
};

}  // namespace hopland
