// The settings screen as a player uses it: fingers on a phone's display in
// one run of the game, then the next start of the game with the same save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/temp_dir.hpp"
#include "core/save_keys.hpp"
#include "core/save_store.hpp"
#include "support/headless_run.hpp"
#include "support/test_paths.hpp"

namespace hopland {
namespace {

using nlohmann::json;

constexpr const char* kPhone = "--os android --display 2400x1080";
// The settings screen is laid out 960 wide; the phone's view is 1200 wide
// with the layout in its middle.
constexpr double kDx = 120;

// A run of the game on one save folder that outlives the run.
std::vector<json> run(const std::filesystem::path& save, const std::string& room, long frames,
                      const std::string& script) {
  const auto input = save / "input.txt";
  const auto dump = save / "dump.jsonl";
  std::ofstream(input) << script;
  const std::string cmd = "'" + test::game_exe().string() + "' --headless --room " + room +
                          " --frames " + std::to_string(frames) + " " + kPhone + " --save-dir '" +
                          save.string() + "' --input '" + input.string() + "' --dump '" +
                          dump.string() + "' --dump-every 1 > /dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::vector<json> out;
  std::ifstream in(dump);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(json::parse(line));
  return out;
}

// Taps at layout positions of the settings screen, one every eight frames
// from frame 10 on.
struct Taps {
  std::string script;
  long frame = 10;
  Taps& tap(double x, double y, int times = 1) {
    for (int i = 0; i < times; ++i) {
      script += std::to_string(frame) + " pointer " + std::to_string(x + kDx) + " " +
                std::to_string(y) + " down\n";
      script += std::to_string(frame + 2) + " pointer " + std::to_string(x + kDx) + " " +
                std::to_string(y) + " up\n";
      frame += 8;
    }
    return *this;
  }
  Taps& line(const std::string& what) {  // an event of its own, after the taps so far
    script += std::to_string(frame) + " " + what + "\n";
    frame += 8;
    return *this;
  }
};

// Where the buttons stand on the laid-out screen.
constexpr double kOptionY[] = {176, 248, 320, 392, 464};
constexpr double kMinus = 460, kPlus = 760, kToggle = 610;
constexpr double kControlsTab[] = {480, 104};
constexpr double kBindingY[] = {192, 248, 304, 360, 416};
constexpr double kKeyCell = 470, kPadCell = 690;
constexpr double kRestore[] = {480, 480};

double saved(const std::filesystem::path& dir, std::string_view key) {
  SaveStore store(dir);
  SaveStore::Opening o(store);
  return o.read_number(key, -99);
}

const json* first(const json& frame, const std::string& type) { return test::dumped(frame, type); }

// A save where the consent question was answered, so nothing covers the screen.
void answered_consent(const std::filesystem::path& dir) {
  std::ofstream(dir / "gamedata.ini") << "[save1]\ngdpr=1\n";
}

// Level1 on the phone: how far the player went with `script` held.
double player_moved(const std::filesystem::path& dir, const std::string& script, long frames) {
  const auto dump = run(dir, "Level1", frames, script);
  const json* start = first(dump.front(), "Player");
  const json* end = first(dump.back(), "Player");
  if (!start || !end) return 0;
  return end->at("x").get<double>() - start->at("x").get<double>();
}

struct OptionCase {
  const char* name;
  std::function<void(Taps&)> change;
  std::string_view key;
  double value;
  // What the next start shows of it: the last frame of the settings screen's
  // run and Level1's run with `level_script`.
  std::function<void(const json& menu, const std::vector<json>& level)> applied;
  std::string level_script = {};
};

TEST(SettingsScreen, EachOptionIsSavedReadBackAtTheNextStartAndApplied) {
  // the controls as a fresh save shows them on this phone
  TempDir fresh;
  answered_consent(fresh.path());
  const auto base = run(fresh.path(), "Level1", 3, "");
  const json* jump = first(base.back(), "ButtonJump");
  ASSERT_NE(jump, nullptr);
  const double base_scale = jump->at("fields").at("scale");
  const double base_alpha = jump->at("fields").at("opacity");

  const std::vector<OptionCase> cases = {
      {"music volume", [](Taps& t) { t.tap(kMinus, kOptionY[0], 3); }, save_key::music_volume, 0.7,
       [](const json& menu, const std::vector<json>&) {
         EXPECT_NEAR(menu["audio"]["music"].get<double>(), 0.7, 1e-9);
         EXPECT_NEAR(menu["audio"]["effects"].get<double>(), 1, 1e-9);
       }},
      {"effects volume", [](Taps& t) { t.tap(kMinus, kOptionY[1], 5); }, save_key::effects_volume,
       0.5,
       [](const json& menu, const std::vector<json>&) {
         EXPECT_NEAR(menu["audio"]["effects"].get<double>(), 0.5, 1e-9);
         EXPECT_NEAR(menu["audio"]["music"].get<double>(), 1, 1e-9);
       }},
      {"touch size", [](Taps& t) { t.tap(kPlus, kOptionY[2], 2); }, save_key::touch_size, 1.2,
       [&](const json&, const std::vector<json>& run) {
         const json& level = run.back();
         EXPECT_NEAR(first(level, "ButtonJump")->at("fields").at("scale").get<double>(),
                     base_scale * 1.2, 1e-9);
       }},
      {"touch opacity", [](Taps& t) { t.tap(kMinus, kOptionY[3], 4); }, save_key::touch_opacity,
       0.6,
       [&](const json&, const std::vector<json>& run) {
         const json& level = run.back();
         EXPECT_NEAR(first(level, "ButtonJump")->at("fields").at("opacity").get<double>(),
                     base_alpha * 0.6, 1e-9);
       }},
      {"reduce flashing", [](Taps& t) { t.tap(kToggle, kOptionY[4]); }, save_key::reduce_flashing,
       1,
       [](const json&, const std::vector<json>& run) {
         const json& level = run.back();
         EXPECT_EQ(first(level, "Player")->at("fields").at("reduce_flashing").get<double>(), 1);
       }},
      {"jump's pad button",
       [](Taps& t) {
         t.line("pad 0 connect").tap(kControlsTab[0], kControlsTab[1]);
         t.tap(kPadCell, kBindingY[2]).line("pad 0 button 3 down").line("pad 0 button 3 up");
       },
       save_key::pad_binding(PlayAction::Jump), 3,
       [](const json&, const std::vector<json>& run) {
         // the player leaves the ground once button 3 goes down
         double highest = 1e9, start = first(run.front(), "Player")->at("y");
         for (const json& f : run)
           highest = std::min(highest, first(f, "Player")->at("y").get<double>());
         EXPECT_LT(highest, start - 20);
       },
       "0 pad 0 connect\n30 pad 0 button 3 down\n"},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    answered_consent(dir.path());
    Taps taps;
    c.change(taps);
    run(dir.path(), "SettingsRoom", taps.frame + 10, taps.script);
    EXPECT_NEAR(saved(dir.path(), c.key), c.value, 1e-9);
    if (!c.applied) continue;
    const auto menu = run(dir.path(), "SettingsRoom", 2, "");
    const auto level = run(dir.path(), "Level1", 60, c.level_script);
    c.applied(menu.back(), level);
  }
}

TEST(SettingsScreen, ARemappedKeyDrivesThePlayerAndRestoringGivesTheArrowsBack) {
  TempDir dir;
  answered_consent(dir.path());
  Taps taps;
  taps.tap(kControlsTab[0], kControlsTab[1]).tap(kKeyCell, kBindingY[1]);
  taps.line("key d down").line("key d up");
  run(dir.path(), "SettingsRoom", taps.frame + 10, taps.script);
  EXPECT_EQ(saved(dir.path(), save_key::key_binding(PlayAction::Right)),
            static_cast<int>(KeyCode::D));

  // The next start: D runs right, the right arrow no longer does.
  EXPECT_GT(player_moved(dir.path(), "20 key d down\n", 80), 40);
  EXPECT_NEAR(player_moved(dir.path(), "20 key right down\n", 80), 0, 1e-9);

  Taps restore;
  restore.tap(kControlsTab[0], kControlsTab[1]).tap(kRestore[0], kRestore[1]);
  run(dir.path(), "SettingsRoom", restore.frame + 10, restore.script);
  for (PlayAction a : kPlayActions) {
    EXPECT_EQ(saved(dir.path(), save_key::key_binding(a)),
              static_cast<int>(ControlBindings{}.key(a)));
    EXPECT_EQ(saved(dir.path(), save_key::pad_binding(a)), ControlBindings{}.pad_button(a));
  }
  EXPECT_GT(player_moved(dir.path(), "20 key right down\n", 80), 40);
}

}  // namespace
}  // namespace hopland
