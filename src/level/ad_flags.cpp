/*
 * Looks an advertising event's name up in a table and sets the matching ready flag of the game
 * state; an unlisted name changes nothing and returns false.
 */
#include "level/ad_flags.hpp"

#include <array>

namespace hopland {

namespace {
struct AdFlagRule {
  std::string_view event;
  // A pointer to member: the rule names the flag, and apply_ad_event supplies the state.
  double GameState::*flag;
  double value;
};

constexpr std::array<AdFlagRule, 6> kRules{{
    {"InterstitialShown", &GameState::interstitial_loaded, 0},
    {"InterstitialLoadFailed", &GameState::interstitial_loaded, 0},
    {"InterstitialLoaded", &GameState::interstitial_loaded, 1},
    {"RewardedVideoShown", &GameState::video_loaded, 0},
    {"RewardedVideoLoaded", &GameState::video_loaded, 1},
    {"RewardedVideoEnded", &GameState::video_loaded, 0},
}};
}  // namespace

bool apply_ad_event(GameState& state, std::string_view event) {
  for (const AdFlagRule& rule : kRules)
    if (rule.event == event) {
      state.*rule.flag = rule.value;
      return true;
    }
  return false;
}

}  // namespace hopland
