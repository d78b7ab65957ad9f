#pragma once
#include <string_view>

namespace hopland {

// The platform's game-services client: achievements and leaderboards.
// Achievements and leaderboards are named as in service_ids.hpp; the client
// turns a name into the platform's id from the configuration. Nothing waits
// for it: posting and signing in return at once.
//
// The game reaches it with game.find<GameServices>() (none in a bare test
// game).
class GameServices {
 public:
  virtual ~GameServices() = default;
  // True when posting and showing work now.
  [[nodiscard]] virtual bool is_available() const = 0;
  [[nodiscard]] virtual bool is_signed_in() const = 0;
  // Starts a sign-in.
  virtual void sign_in() = 0;
  // Progress of an achievement, 0 to 100.
  virtual void post_achievement(std::string_view name, double percent) = 0;
  virtual void post_score(std::string_view leaderboard, double value) = 0;
  // Open the client's own screens.
  virtual void show_achievements() = 0;
  virtual void show_leaderboards() = 0;
};

}  // namespace hopland
