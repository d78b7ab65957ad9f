#pragma once
#include <string>

namespace hopland {

// The outside advertising component: full-screen interstitials and rewarded
// videos. Every operation returns at once; what happens later arrives as
// events between frames (InterstitialLoaded, RewardedVideoCompleted, ...;
// see service_ids.hpp), delivered to every object of the room live then.
//
// The game reaches it with game.find<AdService>() (none in a bare test
// game). Callers decide by platform whether to call at all: on machines that
// are neither iOS nor Android the offers call nothing.
class AdService {
 public:
  virtual ~AdService() = default;
  // Test device ids joined by commas.
  virtual void set_test_devices(const std::string& ids) = 0;
  // 0 refused, 1 given.
  virtual void set_consent(int consent) = 0;
  virtual void init_interstitial(const std::string& unit_id) = 0;
  virtual void init_rewarded_video(const std::string& unit_id) = 0;
  virtual void show_interstitial() = 0;
  // The id of the video it starts; that video's RewardedVideoShown,
  // RewardedVideoCompleted and RewardedVideoEnded carry it in AsyncEvent::id,
  // so only the offer that started it takes its reward. -1 when no video is
  // ready (nothing will follow).
  virtual int show_rewarded_video() = 0;
};

// For desktop machines, where no advertising network exists: nothing loads,
// nothing is shown, nothing ever answers.
class NoAdService final : public AdService {
 public:
  void set_test_devices(const std::string&) override {}
  void set_consent(int) override {}
  void init_interstitial(const std::string&) override {}
  void init_rewarded_video(const std::string&) override {}
  void show_interstitial() override {}
  int show_rewarded_video() override { return -1; }
};

}  // namespace hopland
