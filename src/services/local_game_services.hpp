#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/file_system.hpp"
#include "platform/game.hpp"
#include "services/game_services.hpp"
#include "services/services_config.hpp"

namespace hopland {

// The game-services client of the desktop build and of the headless runner:
// achievements and leaderboards kept on this machine, in their own small file
// beside the save ("gameservices.ini", never the save itself). An
// achievement keeps its highest progress, a leaderboard its best score, as
// the platforms' own services do. Signing in succeeds at once; posting and
// showing work while signed in (and while the configuration leaves the
// service available). ShowAchievements and ShowLeaderboards open an in-game
// screen listing them.
//
// Each change is written at once, through a temporary file and a rename, so
// the file on disk is always whole. A file that cannot be read is used as
// far as it reads, and its faults are reported naming the file and line.
class LocalGameServices final : public GameServices {
 public:
  static constexpr std::string_view kFileName = "gameservices.ini";

  struct Options {
    // Every operation is recorded for the headless dump
    // ("GameServices.PostScore LB_COINS 250").
    bool log_calls = false;
    // A player already signed in, as on a machine where they signed in before.
    bool signed_in = false;
  };
  LocalGameServices(Game& game, const ServicesConfig& config, std::filesystem::path dir,
                    Options options, std::unique_ptr<FileSystem> files = nullptr);

  [[nodiscard]] bool is_available() const override;
  [[nodiscard]] bool is_signed_in() const override { return signed_in_; }
  void sign_in() override;
  void post_achievement(std::string_view name, double percent) override;
  void post_score(std::string_view leaderboard, double value) override;
  void show_achievements() override;
  void show_leaderboards() override;

  // What is kept, by name (absent: never posted).
  [[nodiscard]] const std::map<std::string, double>& achievements() const { return achievements_; }
  [[nodiscard]] const std::map<std::string, double>& scores() const { return scores_; }

 private:
  void read_file();
  void write_file();
  void log(const std::string& call);

  Game& game_;
  ServicesConfig config_;
  std::filesystem::path file_;
  bool log_calls_;
  std::unique_ptr<FileSystem> files_;
  bool signed_in_ = false;
  std::map<std::string, double> achievements_;
  std::map<std::string, double> scores_;
};

}  // namespace hopland
