// The shell end to end, through the headless runner and the game's own rooms.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_assembly.hpp"
#include "app/headless_audio.hpp"
#include "core/dev_room_link.hpp"
#include "core/level_numbers.hpp"
#include "core/room_catalogue.hpp"
#include "platform/room.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland {
namespace {

using nlohmann::json;

class ShellRunner : public ::testing::Test {
 protected:
  std::filesystem::path dir = test::fresh_temp_dir("hopland-shell-runner-");
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Runs the game headless and returns its dump lines.
  std::vector<json> run(const std::string& args) {
    const auto dump = dir / "dump.jsonl";
    const std::string cmd = test::game_exe().string() + " --headless " + args + " --dump " +
                            dump.string() + " 2>/dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(dump);
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
  }
};

TEST_F(ShellRunner, StartsInStartRoomAndIsInTheMainMenuAfterOneFrame) {
  const auto d = run("--frames 1");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["frame"], 1);
  EXPECT_EQ(d[0]["room"], "MenuRoom");
  EXPECT_EQ(d[0]["errors"], json::array());
  EXPECT_EQ(d[0]["sounds"], json::array({"menu_loop"}));
}

TEST_F(ShellRunner, ATappedLinkChangesRoomOnThe24thFrame) {
  std::ofstream(dir / "tap.txt") << "0 pointer 320 100 down 1\n1 pointer 320 100 up 1\n";
  const auto d = run("--room-file " + test::fixture("core/rooms/link_to_menu.tmj").string() +
                     " --input " + (dir / "tap.txt").string() + " --frames 30 --dump-every 1");
  ASSERT_EQ(d.size(), 30u);
  EXPECT_EQ(d[22]["room"], "link_to_menu");  // after frame 23
  EXPECT_EQ(d[23]["room"], "MenuRoom");      // after frame 24
}

// A level room takes the phone's shape at a fixed 640-unit width (the menu
// rooms widen it again for their larger layouts).
TEST_F(ShellRunner, PhoneDisplayFromTheCommandLine) {
  const auto d = run("--room Level10 --os android --display 1920x1080 --frames 1");
  ASSERT_EQ(d.size(), 1u);
  const json& view = d[0]["view"];
  EXPECT_EQ(view["w"], 640);
  EXPECT_EQ(view["h"], 360);
  EXPECT_EQ(view["port_w"], 1920);
  EXPECT_EQ(view["port_h"], 1080);
  EXPECT_EQ(d[0]["calls"], json::array({"device.double_tap_as_double_click(false)",
                                        "device.keep_screen_awake(true)"}));
}

// Every room of the catalogue builds with the game's own types, plays the
// right music object, and its links lead to rooms that exist.
TEST_F(ShellRunner, EveryCatalogueRoomBuildsWithItsMusicAndLinks) {
  const auto data_dir = test::game_exe().parent_path() / "data";
  HeadlessAudio audio(data_dir);
  ManualClock clock;
  ScriptedDialogs dialogs;
  CommandLine cl;
  auto game = assemble_game(cl, data_dir, dir / "save", {&audio, &clock, &dialogs});
  const auto& rooms = room_catalogue();
  for (const std::string& name : rooms) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(game->start_room(name));
    EXPECT_TRUE(game->errors().empty()) << game->errors().front();
    Room& room = game->room();
    auto count = [&](const char* type) {
      auto t = game->types().find(type);
      return t ? room.all_of_type(*t).size() : 0u;
    };
    if (is_level_room(name)) {
      EXPECT_EQ(count("LevelMusic"), 1u);
    } else if (name != "StartRoom") {
      EXPECT_EQ(count("MenuMusic"), 1u);
    }
    for (Instance* link : room.all_of_type(*game->types().find("DevRoomLink"))) {
      const std::string& rm = static_cast<DevRoomLink*>(link)->rm;
      EXPECT_NE(std::find(rooms.begin(), rooms.end(), rm), rooms.end()) << rm;
    }
  }
}

}  // namespace
}  // namespace hopland
