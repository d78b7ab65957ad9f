// Every star and every secret of a world can be had. Each level has a second
// recorded session, tests/levels/stars/<Room>.txt, found by
// tools/rooms/collect_replay.py: it strikes every star brick of the level,
// catches every star they let out and takes what its secrets hold (written
// down in tests/levels/secrets/<Room>.json), and still reaches the goal
// alive, on the desktop's view and on a phone's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "levels/level_table.hpp"
#include "levels/replay_check.hpp"

namespace hopland::test {
namespace {

// The frame its header says the goal is touched in.
long goal_frame(const std::filesystem::path& session) {
  std::ifstream in(session);
  std::string line;
  const std::regex touched(R"(the goal is touched in frame (\d+))");
  std::smatch m;
  while (std::getline(in, line))
    if (std::regex_search(line, m, touched)) return std::stol(m[1]);
  ADD_FAILURE() << session << " does not say when it touches the goal";
  return 0;
}

struct StarsSeen {
  int bricks_at_start = 0, bricks_left = 0, stars_out = 0, stars_taken = 0;
};

// A star is taken when it goes in a frame that gave the 1000 points a star
// is worth; one that goes otherwise fell out of the room.
StarsSeen stars_of(const std::vector<nlohmann::json>& frames) {
  StarsSeen s;
  auto count = [](const nlohmann::json& f, const char* type) {
    int n = 0;
    for (const auto& i : f["instances"]) n += i["type"] == type;
    return n;
  };
  s.bricks_at_start = count(frames.front(), "StarBrick");
  s.bricks_left = count(frames.back(), "StarBrick");
  std::set<long> before;
  double score_before = 0;
  for (const auto& f : frames) {
    std::set<long> now;
    for (const auto& i : f["instances"])
      if (i["type"] == "Star") now.insert(i["id"].get<long>());
    const double score = f.value("score", 0.0);
    for (long id : before)
      if (!now.count(id) && score - score_before >= 1000) ++s.stars_taken;
    for (long id : now) s.stars_out += !before.count(id);
    before = std::move(now);
    score_before = score;
  }
  return s;
}

// The levels of the six worlds, one test each, so that a slow build (the
// sanitizers) spreads them over its cores and none runs into the time limit.
std::vector<LevelRow> world_levels() {
  std::vector<LevelRow> out;
  for (const LevelRow& level : level_rows())
    if (level.world >= 1) out.push_back(level);
  return out;
}

std::string room_of(const ::testing::TestParamInfo<LevelRow>& info) { return info.param.room; }

TEST(WorldStars, EveryWorldHasFiveLevels) {
  std::map<int, int> levels;
  for (const LevelRow& level : world_levels()) ++levels[level.world];
  for (int world = 1; world <= 6; ++world) EXPECT_EQ(levels[world], 5) << "world " << world;
}

class LevelStars : public ::testing::TestWithParam<LevelRow> {};

TEST_P(LevelStars, EveryStarBrickIsStruckAndEveryStarTakenOnTheWayToTheGoal) {
  const LevelRow& level = GetParam();
  const auto session = fixture(std::string("levels/stars/") + level.room + ".txt");
  const long frames = goal_frame(session) + 100;
  for (const SessionDisplay& display : {kDesktop, kPhone}) {
    SCOPED_TRACE(std::string(level.room) + " on the " + display.name);
    const auto seen = play_session_frames(level.room, session, frames, display, true,
                                          "Player,Goal,PlayerDeath,StarBrick,Star");
    ASSERT_GT(seen.size(), 1u);
    expect_ends_alive_at_the_goal(seen.back(), level.room);
    const StarsSeen s = stars_of(seen);
    EXPECT_GE(s.bricks_at_start, 1) << "the level has its star";
    EXPECT_EQ(s.bricks_left, 0) << "every star brick struck";
    EXPECT_EQ(s.stars_out, s.bricks_at_start) << "each let its star out";
    EXPECT_EQ(s.stars_taken, s.stars_out) << "and every star was caught";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStars, ::testing::ValuesIn(world_levels()), room_of);

// What a secret can hold: the things a player takes or strikes. A struck
// block changes its type, so it leaves this list too.
const char* const kTakeable =
    "Coin,CoinBlock,PowerUpBrick,PowerUpCoinBlock,StarBrick,Star,ExtraLife";

// A place off the goal's route, in room units, and what the player finds there.
struct Secret {
  std::string what;
  double x0, y0, x1, y1;
};

// The level's secrets file: {"secrets": [{"what": "...", "area": [x0, y0, x1, y1]}]}.
std::vector<Secret> secrets_in(const std::filesystem::path& file) {
  std::vector<Secret> out;
  std::ifstream in(file);
  const auto doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object() || !doc.contains("secrets") || !doc["secrets"].is_array() ||
      doc["secrets"].empty()) {
    ADD_FAILURE() << file << ": expected {\"secrets\": [...]} with at least one secret";
    return out;
  }
  for (const auto& s : doc["secrets"]) {
    const auto& area = s.value("area", nlohmann::json());
    const bool numbers =
        area.is_array() && area.size() == 4 &&
        std::all_of(area.begin(), area.end(), [](const auto& v) { return v.is_number(); });
    if (!s.value("what", nlohmann::json()).is_string() || !numbers ||
        area[0].get<double>() >= area[2].get<double>() ||
        area[1].get<double>() >= area[3].get<double>()) {
      ADD_FAILURE()
          << file << ": " << s.dump()
          << ": a secret is a \"what\" and an \"area\" [x0, y0, x1, y1] with x0 < x1, y0 < y1";
      continue;
    }
    out.push_back({s["what"], area[0], area[1], area[2], area[3]});
  }
  return out;
}

// The takeable things whose place lies in the secret's area: id to type.
std::map<long, std::string> held_by(const Secret& s, const nlohmann::json& frame) {
  std::map<long, std::string> out;
  for (const auto& i : frame["instances"]) {
    const double x = i["x"], y = i["y"];
    if (x >= s.x0 && x <= s.x1 && y >= s.y0 && y <= s.y1) out[i["id"].get<long>()] = i["type"];
  }
  return out;
}

// Of what the area held, the things still there (not taken, not struck).
std::map<long, std::string> left_of(const std::map<long, std::string>& held,
                                    const nlohmann::json& frame) {
  std::map<long, std::string> out;
  for (const auto& i : frame["instances"]) {
    const auto it = held.find(i["id"].get<long>());
    if (it != held.end() && it->second == i["type"]) out.insert(*it);
  }
  return out;
}

std::string listed(const std::map<long, std::string>& things) {
  std::string out;
  for (const auto& [id, type] : things) out += " " + type + "#" + std::to_string(id);
  return out;
}

class LevelSecrets : public ::testing::TestWithParam<LevelRow> {};

// Each secret holds something at the start that the level's own session
// passes by, and its stars session has taken all of it by the goal's touch.
TEST_P(LevelSecrets, EverySecretIsOffTheGoalsRouteAndTakenByTheStarsSession) {
  const LevelRow& level = GetParam();
  const auto file = fixture(std::string("levels/secrets/") + level.room + ".json");
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  const auto stars = fixture(std::string("levels/stars/") + level.room + ".txt");
  ASSERT_TRUE(std::filesystem::exists(stars)) << "a secret needs the stars session that takes it";
  const auto own = fixture(std::string("levels/replays/") + level.room + ".txt");
  const auto secrets = secrets_in(file);
  const auto start = play_session_frames(level.room, stars, 1, kDesktop, false, kTakeable).back();
  const auto own_end =
      play_session_frames(level.room, own, goal_frame(own) + 1, kDesktop, false, kTakeable).back();
  for (const Secret& s : secrets) {
    SCOPED_TRACE(s.what);
    const auto held = held_by(s, start);
    EXPECT_FALSE(held.empty()) << "the area holds something to take";
    EXPECT_FALSE(left_of(held, own_end).empty()) << "the level's own session takes it all";
  }
  for (const SessionDisplay& display : {kDesktop, kPhone}) {
    SCOPED_TRACE(display.name);
    const auto end =
        play_session_frames(level.room, stars, goal_frame(stars) + 1, display, false, kTakeable)
            .back();
    for (const Secret& s : secrets)
      EXPECT_EQ(listed(left_of(held_by(s, start), end)), "") << s.what << ": left untaken";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSecrets, ::testing::ValuesIn(world_levels()), room_of);

}  // namespace
}  // namespace hopland::test
