#pragma once
#include <string>

#include "platform/game.hpp"
#include "services/ad_service.hpp"
#include "services/services_config.hpp"

namespace hopland {

// The desktop build's own advertising network, for playing it as a phone
// (--os ios|android): it serves house advertisements for the game itself as
// full-screen in-game panels and answers like a real network. A load takes
// the configured time (or fails, when so configured); a shown advertisement
// is replaced by a fresh load once it is closed. A rewarded video sends
// RewardedVideoCompleted only when it was watched to its end, and only once;
// closing it sends RewardedVideoEnded.
//
// Time is the game's: the ServicesHost object of every room advances it by
// one frame of the room speed per frame, so a run is the same every time.
class LocalAdNetwork final : public AdService {
 public:
  enum class Slot { Empty, Loading, Ready, Showing };

  LocalAdNetwork(Game& game, LocalAdSettings settings) : game_(game), settings_(settings) {}

  void set_test_devices(const std::string& ids) override { test_devices_ = ids; }
  void set_consent(int consent) override { consent_ = consent; }
  void init_interstitial(const std::string& unit_id) override;
  void init_rewarded_video(const std::string& unit_id) override;
  void show_interstitial() override;
  int show_rewarded_video() override;

  // One frame of game time.
  void advance(double seconds);

  [[nodiscard]] Slot interstitial() const { return interstitial_.slot; }
  [[nodiscard]] Slot video() const { return video_.slot; }
  [[nodiscard]] int consent() const { return consent_; }
  [[nodiscard]] const LocalAdSettings& settings() const { return settings_; }

 private:
  struct Format {
    Slot slot = Slot::Empty;
    double left = 0;  // seconds until a load answers
    std::string unit;
  };
  void load(Format& f, const std::string& unit);
  void closed(bool video);
  void post(std::string_view name, int id = -1);

  Game& game_;
  LocalAdSettings settings_;
  std::string test_devices_;
  int consent_ = -1;
  Format interstitial_;
  Format video_;
  int next_video_ = 1;
};

}  // namespace hopland
