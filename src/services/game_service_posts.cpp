/*
 * Turns values in the opened save into leaderboard scores and achievement posts. Nothing is
 * remembered between calls, so each call posts again whatever the save has earned so far. The
 * achievement functions ask is_available() before every post, while the highscores go out unasked
 * and the service may turn them away. The two open_ functions sign in before posting, because both
 * the posts and the screen depend on that state.
 */
#include "services/game_service_posts.hpp"

#include <algorithm>
#include <array>

#include "core/save_keys.hpp"
#include "services/service_ids.hpp"

namespace hopland {

namespace {
struct CoinRow {
  std::string_view id;
  double threshold;
};
constexpr std::array<CoinRow, 4> kCoinRows = {{{service_id::ach_coins_100, 100},
                                               {service_id::ach_coins_1000, 1000},
                                               {service_id::ach_coins_5000, 5000},
                                               {service_id::ach_coins_20000, 20000}}};
constexpr double kMaxUpgrade = 6;
constexpr double kWorldFinished = 2;  // the last level's star key: finished with one star or more
constexpr int kWorlds = 6;
constexpr int kLevelsPerWorld = 5;
constexpr int kTutorials = 5;

// The achievement the menu posts for a world: world 5 has one of its own.
std::string_view menu_world_achievement(int world) {
  return world == 5 ? service_id::ach_world5_menu : service_id::world_achievement(world);
}

// Level number of a world's last level (world 1's is Level5, number 10).
int last_level_number(int world) { return kTutorials + world * kLevelsPerWorld; }
}  // namespace

void post_coin_balance(GameServices& services, const SaveStore::Opening& save) {
  if (!services.is_available()) return;
  services.post_score(service_id::lb_coins, save.read_number(save_key::money, 0));
}

void post_world_highscores(GameServices& services, const SaveStore::Opening& save) {
  for (int w = 1; w <= kWorlds; ++w)
    services.post_score(service_id::world_leaderboard(w),
                        save.read_number(save_key::world_highscore(w), 0));
}

void post_world_achievements(GameServices& services, const SaveStore::Opening& save) {
  for (int w = 1; w <= kWorlds; ++w) {
    // World 1 reads the star key of level 5 + 1 * 5 = 10, world 6 that of level 35. An unplayed
    // level reads as 0 and is skipped.
    if (save.read_number(save_key::star_key(last_level_number(w)), 0) < kWorldFinished) continue;
    if (services.is_available()) services.post_achievement(menu_world_achievement(w), 100);
  }
}

void post_menu_achievements(GameServices& services, const SaveStore::Opening& save) {
  const double money = save.read_number(save_key::money, 0);
  // Once a threshold is met the percentage is at least 100, so min() makes it exactly 100. With
  // 2500 coins the rows for 100 and 1000 are posted as 100, and the row for 5000 is not posted at
  // all.
  for (const CoinRow& row : kCoinRows)
    if (money >= row.threshold && services.is_available())
      services.post_achievement(row.id, std::min(100.0, money / row.threshold * 100));
  const double jump = save.read_number(save_key::jump_upgrade, 0);
  const double run = save.read_number(save_key::run_upgrade, 0);
  if (jump >= 1 && services.is_available())
    services.post_achievement(service_id::ach_jump_upgrade, 100);
  if (run >= 1 && services.is_available())
    services.post_achievement(service_id::ach_run_upgrade, 100);
  // One upgrade at exactly 6 is enough: jump 6 with run 0 posts it, jump 5 with run 5 does not.
  if ((jump == kMaxUpgrade || run == kMaxUpgrade) && services.is_available())
    services.post_achievement(service_id::ach_max_upgrade, 100);
  post_world_achievements(services, save);
}

void open_leaderboards(GameServices& services, const SaveStore::Opening& save) {
  if (!services.is_signed_in()) services.sign_in();
  post_world_highscores(services, save);
  // Signing in returns at once, so its outcome is asked for here instead of being assumed.
  if (services.is_available()) services.show_leaderboards();
}

void open_achievements(GameServices& services, const SaveStore::Opening& save) {
  if (!services.is_signed_in()) services.sign_in();
  post_world_achievements(services, save);
  if (services.is_available()) services.show_achievements();
}

}  // namespace hopland
