/*
 * Keeps achievement progress and scores in two maps, filled from a text file by the constructor
 * and written back whole after each post that changes them. A post is logged, dropped when the
 * service is not available, reported when the configuration lacks its name, and stored only if it
 * beats the kept value. The show functions walk the configuration's entries, look each one up in
 * the maps and hand the rows to a panel. File trouble is reported, and the maps in memory stay in
 * use.
 */
#include "services/local_game_services.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "services/call_text.hpp"
#include "services/modal_stack.hpp"
#include "services/service_ids.hpp"
#include "services/services_screen_panel.hpp"

namespace hopland {

namespace {
constexpr std::string_view kAchievementSection = "achievements";
constexpr std::string_view kLeaderboardSection = "leaderboards";

// Carriage returns are trimmed too, because getline() leaves them at the end of lines in files
// with Windows line endings.
std::string trim(std::string_view s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  const auto b = s.find_last_not_of(" \t\r");
  return std::string(s.substr(a, b - a + 1));
}

// Accepts the text only if all of it is one finite number: "12abc" stops short of the end, "1e999"
// sets errno, and "inf" fails isfinite(). errno is cleared first because strtod() never resets it.
// On failure out keeps its value.
bool parse_value(const std::string& text, double& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}
}  // namespace

LocalGameServices::LocalGameServices(Game& game, const ServicesConfig& config,
                                     std::filesystem::path dir, Options options,
                                     std::unique_ptr<FileSystem> files)
    : game_(game),
      config_(config),
      file_(dir / kFileName),
      log_calls_(options.log_calls),
      files_(files ? std::move(files) : std::make_unique<PosixFileSystem>()),
      signed_in_(options.signed_in && config.game_services_available) {
  // Comes last because reading needs the path and the file system, and may report faults through
  // the game.
  read_file();
}

void LocalGameServices::log(const std::string& call) {
  if (log_calls_) game_.log_call("GameServices." + call);
}

bool LocalGameServices::is_available() const {
  return config_.game_services_available && signed_in_;
}

void LocalGameServices::sign_in() {
  log("SignIn");
  if (config_.game_services_available) signed_in_ = true;
}

void LocalGameServices::post_achievement(std::string_view name, double percent) {
  // Logged ahead of every check, so the record also holds posts that are refused or change
  // nothing.
  log("PostAchievement " + std::string(name) + " " + call_number(percent));
  if (!is_available()) return;
  if (!config_.achievement(name)) {
    game_.report_error("PostAchievement: '" + std::string(name) +
                       "' is not an achievement of the configuration");
    return;
  }
  const double p = std::clamp(percent, 0.0, 100.0);
  // emplace() leaves an existing entry alone and says so in added. A first post is therefore
  // written even at 0; after 60, a post of 40 returns below and one of 80 is stored.
  auto [it, added] = achievements_.emplace(std::string(name), p);
  // progress never goes back
  if (!added && p <= it->second) return;
  it->second = p;
  write_file();
}

void LocalGameServices::post_score(std::string_view leaderboard, double value) {
  log("PostScore " + std::string(leaderboard) + " " + call_number(value));
  if (!is_available()) return;
  if (!config_.leaderboard(leaderboard)) {
    game_.report_error("PostScore: '" + std::string(leaderboard) +
                       "' is not a leaderboard of the configuration");
    return;
  }
  // NaN compares false with everything, so it would slip past the best-score test below and
  // replace a real score.
  if (!std::isfinite(value)) return;
  auto [it, added] = scores_.emplace(std::string(leaderboard), value);
  // a leaderboard keeps the best score
  if (!added && value <= it->second) return;
  it->second = value;
  write_file();
}

void LocalGameServices::show_achievements() {
  log("ShowAchievements");
  ModalStack* stack = game_.find<ModalStack>();
  if (!is_available() || !stack) return;
  std::vector<ServicesScreenPanel::Row> rows;
  for (const ServiceEntry& e : config_.achievements) {
    auto it = achievements_.find(e.name);
    // Rounding down keeps 99.6 from reading as 100% while the achievement is still locked. A
    // posted 0 shows as a percentage; "Locked" is for names never posted.
    const double p = it == achievements_.end() ? 0 : it->second;
    rows.push_back({e.title,
                    p >= 100                    ? "Unlocked"
                    : it == achievements_.end() ? "Locked"
                                                : call_number(std::floor(p)) + "%",
                    p / 100});
  }
  stack->open(std::make_unique<ServicesScreenPanel>("Achievements", std::move(rows)));
}

void LocalGameServices::show_leaderboards() {
  log("ShowLeaderboards");
  ModalStack* stack = game_.find<ModalStack>();
  if (!is_available() || !stack) return;
  std::vector<ServicesScreenPanel::Row> rows;
  for (const ServiceEntry& e : config_.leaderboards) {
    // A best of 250 against a full mark of 1000 fills a quarter of the bar. A full mark of 0 or
    // less gives an empty bar instead of a division by zero.
    auto it = scores_.find(e.name);
    // the bar measures the best score against the board's full mark
    if (it == scores_.end())
      rows.push_back({e.title, "No score yet", 0});
    else
      rows.push_back({e.title, "Best: " + call_number(it->second),
                      e.full > 0 ? std::clamp(it->second / e.full, 0.0, 1.0) : 0.0});
  }
  stack->open(std::make_unique<ServicesScreenPanel>("Leaderboards", std::move(rows)));
}

void LocalGameServices::read_file() {
  const FileRead r = files_->read_whole(file_);
  // No file simply means nothing has been kept yet, so the maps stay empty and nothing is
  // reported.
  if (r.status == FileRead::Status::Missing) return;
  if (r.status == FileRead::Status::Error) {
    game_.report_error(file_.string() + ": cannot be read (" + r.error + ")");
    return;
  }
  std::istringstream in(r.contents);
  std::string line;
  std::string section;
  int number = 0;
  auto fault = [&](const std::string& what) {
    game_.report_error(file_.string() + ":" + std::to_string(number) + ": " + what);
  };
  while (std::getline(in, line)) {
    ++number;
    const std::string t = trim(line);
    if (t.empty() || t[0] == '#' || t[0] == ';') continue;
    if (t.front() == '[') {
      // A lone "[" is caught here too, so the size minus 2 below cannot wrap around. Clearing the
      // section makes the entries that follow count as faults instead of landing in the previous
      // section.
      if (t.back() != ']') {
        fault("a section name must end with ']'");
        section.clear();
        continue;
      }
      section = trim(std::string_view(t).substr(1, t.size() - 2));
      if (section != kAchievementSection && section != kLeaderboardSection) {
        fault("unknown section '" + section + "'");
        section.clear();
      }
      continue;
    }
    const auto eq = t.find('=');
    if (eq == std::string::npos) {
      fault("expected NAME=VALUE");
      continue;
    }
    const std::string name = trim(std::string_view(t).substr(0, eq));
    double value = 0;
    if (!parse_value(trim(std::string_view(t).substr(eq + 1)), value)) {
      fault("'" + name + "' has no number");
      continue;
    }
    // A repeated name takes its last value. Names are not checked against the configuration here,
    // so an entry it no longer lists is kept and written out again.
    if (section == kAchievementSection)
      achievements_[name] = std::clamp(value, 0.0, 100.0);
    else if (section == kLeaderboardSection)
      scores_[name] = value;
    else
      fault("'" + name + "' stands outside [achievements] and [leaderboards]");
  }
}

// The text is built from the maps alone, so comments and rejected lines in the old file do not
// survive a write.
void LocalGameServices::write_file() {
  std::string text = "# Achievements and best scores of Hopland's game services on this machine.\n";
  text += "[" + std::string(kAchievementSection) + "]\n";
  for (const auto& [name, p] : achievements_) text += name + "=" + call_number(p) + "\n";
  text += "[" + std::string(kLeaderboardSection) + "]\n";
  for (const auto& [name, v] : scores_) text += name + "=" + call_number(v) + "\n";

  // the old file or the new one, whole, whatever happens on the way
  const auto dir = file_.parent_path();
  // The temporary file stands in the same folder because a rename replaces its target in one step
  // only within one file system.
  auto temp = file_;
  temp += ".tmp";
  auto fail = [&](const char* step) {
    game_.report_error(file_.string() + ": cannot be written (" + step + ")");
  };
  // The order matters: the content is written, flushed and closed before the rename puts it in
  // place. A failure at any step up to the rename reports that step and leaves the old file as it
  // was.
  if (!files_->create_directories(dir)) return fail("folder");
  auto out = files_->create(temp);
  if (!out) return fail("create");
  if (!out->write(text)) return fail("write");
  if (!out->flush()) return fail("flush");
  if (!out->close()) return fail("close");
  if (!files_->rename(temp, file_)) return fail("rename");
  // The rename itself is a change to the folder, which has to be flushed separately to outlast a
  // power cut.
  files_->flush_directory(dir);
}

}  // namespace hopland
