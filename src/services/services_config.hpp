#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform_info.hpp"

namespace hopland {

// The advertising units of one platform.
struct AdUnits {
  std::string interstitial;
  std::string rewarded_video;
};

// How the desktop build's own ad network behaves when it plays a phone.
struct LocalAdSettings {
  double load_delay_seconds = 2;    // from Init... to ...Loaded
  bool fail = false;                // every load fails instead
  double interstitial_seconds = 5;  // before the interstitial can be closed
  double video_seconds = 15;        // a rewarded video watched to its end
};

// An achievement or leaderboard: the game's name, the platform's id, and
// the title the in-game screens show; for a leaderboard also the score
// that fills its bar on the leaderboards screen (0: no bar).
struct ServiceEntry {
  std::string name;
  std::string id;
  std::string title;
  double full = 0;
};

// The addresses the game opens (the game's store page, the maker's social
// pages, another game of the maker). Nothing else is ever opened.
struct Links {
  std::string store;
  std::string facebook;
  std::string twitter;
  std::string promo;
};

// Everything data/config/services.json configures.
struct ServicesConfig {
  std::vector<std::string> test_devices;
  AdUnits android;
  AdUnits ios;
  LocalAdSettings local_ads;
  bool game_services_available = true;
  // In the order of service_id::kAchievements and kLeaderboards.
  std::vector<ServiceEntry> achievements;
  std::vector<ServiceEntry> leaderboards;
  Links links;

  // Test devices joined by commas, as SetTestDevices takes them.
  [[nodiscard]] std::string test_devices_joined() const;
  // The running platform's units; nullptr on a machine that is neither.
  [[nodiscard]] const AdUnits* units_for(OsKind os) const;
  [[nodiscard]] const ServiceEntry* achievement(std::string_view name) const;
  [[nodiscard]] const ServiceEntry* leaderboard(std::string_view name) const;
  [[nodiscard]] bool is_configured_url(std::string_view url) const;
};

// A configuration that cannot be used; the message names the file and the
// fault ("services.json: ads.android.interstitial: expected a text").
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every name of service_id with itself as id and title, no units, no links:
// what the game runs on when its configuration cannot be read.
ServicesConfig default_services_config();

// Throws ConfigError. `file` names the source in messages.
ServicesConfig parse_services_config(const std::string& text, const std::string& file);
ServicesConfig load_services_config(const std::filesystem::path& file);

}  // namespace hopland
