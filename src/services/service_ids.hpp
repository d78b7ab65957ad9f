#pragma once
#include <array>
#include <string>
#include <string_view>

namespace hopland {

// The names the game gives its achievements and leaderboards. The ids the
// platform knows them by are configuration (data/config/services.json); the
// game's code only ever names them.
namespace service_id {

inline constexpr std::string_view ach_coins_100 = "ACH_COINS_100";
inline constexpr std::string_view ach_coins_1000 = "ACH_COINS_1000";
inline constexpr std::string_view ach_coins_5000 = "ACH_COINS_5000";
inline constexpr std::string_view ach_coins_20000 = "ACH_COINS_20000";
inline constexpr std::string_view ach_jump_upgrade = "ACH_JUMP_UPGRADE";
inline constexpr std::string_view ach_run_upgrade = "ACH_RUN_UPGRADE";
inline constexpr std::string_view ach_max_upgrade = "ACH_MAX_UPGRADE";
inline constexpr std::string_view ach_world5_menu = "ACH_WORLD5_MENU";
inline constexpr std::string_view lb_coins = "LB_COINS";

// ACH_WORLD1 .. ACH_WORLD6 (world 5's is the one the goal posts) and
// LB_WORLD1 .. LB_WORLD6; a world outside 1..6 throws std::out_of_range.
[[nodiscard]] std::string_view world_achievement(int world);
[[nodiscard]] std::string_view world_leaderboard(int world);

// Every name, in the order the in-game screens list them.
inline constexpr std::array<std::string_view, 14> kAchievements = {
    "ACH_COINS_100",   "ACH_COINS_1000",  "ACH_COINS_5000",  "ACH_COINS_20000", "ACH_JUMP_UPGRADE",
    "ACH_RUN_UPGRADE", "ACH_MAX_UPGRADE", "ACH_WORLD1",      "ACH_WORLD2",      "ACH_WORLD3",
    "ACH_WORLD4",      "ACH_WORLD5",      "ACH_WORLD5_MENU", "ACH_WORLD6"};
inline constexpr std::array<std::string_view, 7> kLeaderboards = {
    "LB_COINS", "LB_WORLD1", "LB_WORLD2", "LB_WORLD3", "LB_WORLD4", "LB_WORLD5", "LB_WORLD6"};

}  // namespace service_id

// The answers that arrive between frames, by name.
namespace event_name {
inline constexpr std::string_view interstitial_loaded = "InterstitialLoaded";
inline constexpr std::string_view interstitial_shown = "InterstitialShown";
inline constexpr std::string_view interstitial_load_failed = "InterstitialLoadFailed";
inline constexpr std::string_view rewarded_video_loaded = "RewardedVideoLoaded";
inline constexpr std::string_view rewarded_video_shown = "RewardedVideoShown";
inline constexpr std::string_view rewarded_video_ended = "RewardedVideoEnded";
inline constexpr std::string_view rewarded_video_completed = "RewardedVideoCompleted";
inline constexpr std::string_view dialog_answered = "DialogAnswered";
}  // namespace event_name

}  // namespace hopland
