/*
 * Kills the player in a level and follows what the death does to the save, the display and the
 * screen over the next frames. Tests fill the save, start a room built by level() and call die(),
 * which swaps the player for a PlayerDeath body within one frame. From then on the body's frame
 * count sets the order of events: the revive position one frame later, the failure panel and the
 * fade at kFailureDelay, and the classic run's losses at kLifeLossDelay. Starting a room again in
 * the same LookWorld keeps the save, which the retry and repeated-death tests rely on.
 */
#include "player/player_death.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/level_numbers.hpp"
#include "look_world.hpp"
#include "player/star_sound.hpp"
#include "services/game_services.hpp"

namespace hopland::test {
namespace {

constexpr double kFloor = 1000;
constexpr double kPlayerX = 300;

// A level room in world 1, with its controller and the things that fade
// with the display.
std::vector<PlacedObject> level(std::vector<PlacedObject> more = {}) {
  // The player stays last in this list, because the revive test moves it through objs.back() when
  // nothing is added.
  std::vector<PlacedObject> objs{floor_at(kFloor),
                                 place("LevelControl", 0, 0),
                                 place("ControlsStandIn", 0, 0),
                                 place("PauseStandIn", 0, 0),
                                 place("Bystander", 0, 0),
                                 place("Player", kPlayerX, kFloor)};
  objs.insert(objs.end(), more.begin(), more.end());
  return objs;
}

// A run in progress: big, able to throw, with the given lives.
void run_with(LookWorld& w, double easy, double lives) {
  // With easy at 0 a death costs the classic run a life; with 1 the level is played on its own and
  // the run's values stay as they are.
  w.save(save_key::easy, easy);
  w.save(save_key::lives, lives);
  w.save(save_key::hp, 1);
  w.save(save_key::shoot, 1);
}

// Kills the player in the next frame; afterwards the body is there and the
// frame it appeared in has run.
PlayerDeath& die(LookWorld& w) {
  // Setting the flag does nothing until a frame runs. That frame already includes the body's first
  // move, so the delays in the tests count from the frame after it.
  w.p().death = 1;
  w.frames(1);
  EXPECT_EQ(w.player(), nullptr);
  PlayerDeath* body = w.room().first_of<PlayerDeath>();
  // Throws because a reference cannot stand for a missing body, and an EXPECT alone would let the
  // test go on.
  if (!body) throw std::runtime_error("no dead body");
  return *body;
}

// Needs a LevelControl in the room, as level() provides, since the result of the lookup is used
// without a null check.
std::string hud_left(LookWorld& w) { return w.room().first_of<LevelControl>()->hud_texts().left; }

TEST(ClassicDeath, WithTwoLivesTheSaveHasOneAtOnceAndTheDisplayFollowsAtFrame150) {
  LookWorld w;
  run_with(w, 0, 2);
  w.start(level(), "Level3");
  w.frames(5);
  die(w);
  EXPECT_EQ(w.saved(save_key::lives), 1);
  EXPECT_EQ(hud_left(w), "Lives: 2");
  // Stops one frame short of the delay, so the single frame run further down is the one that must
  // change the display, the size and the throwing.
  w.frames(PlayerDeath::kLifeLossDelay - 1);
  EXPECT_EQ(hud_left(w), "Lives: 2");
  EXPECT_EQ(w.saved(save_key::hp), 1);
  EXPECT_EQ(w.saved(save_key::shoot), 1);
  w.frames(1);
  EXPECT_EQ(hud_left(w), "Lives: 1");
  EXPECT_EQ(game_state().lives, 1);
  // the next attempt starts small and unable to throw
  EXPECT_EQ(w.saved(save_key::hp), 0);
  EXPECT_EQ(w.saved(save_key::shoot), 0);
  EXPECT_EQ(w.saved(save_key::lives), 1) << "stored once only";
}

TEST(ClassicDeath, WithNoLivesLeftTheSaveHoldsMinusOneAndTheRunStaysAtZero) {
  LookWorld w;
  run_with(w, 0, 0);
  w.start(level(), "Level3");
  w.frames(5);
  die(w);
  // The stored count goes below zero, while both the running game and read_carried_lives give 0
  // for it.
  EXPECT_EQ(w.saved(save_key::lives), -1);
  w.frames(PlayerDeath::kLifeLossDelay);
  EXPECT_EQ(game_state().lives, 0);
  SaveStore::Opening save(w.game().get<SaveStore>());
  EXPECT_EQ(read_carried_lives(save.store()), 0) << "what the next level starts with";
}

TEST(ClassicDeath, ARetryBeforeFrame150SkipsTheClassicWrites) {
  LookWorld w;
  run_with(w, 0, 2);
  w.start(level(), "Level3");
  w.frames(5);
  die(w);
  w.frames(100);
  // the failure panel's retry: the level starts again
  w.start(level(), "Level3");
  // Only 50 frames were left before the classic writes when the level restarted, so 200 would show
  // them if they had outlived the old room.
  w.frames(200);
  EXPECT_EQ(w.saved(save_key::hp), 1);
  EXPECT_EQ(w.saved(save_key::shoot), 1);
  EXPECT_EQ(w.saved(save_key::lives), 1) << "lowered at the death already";
  EXPECT_EQ(game_state().lives, 1) << "the retry takes the stored lives";
  EXPECT_EQ(w.p().hp, 1);
}

// Levels played from the level select while a classic run waits: their
// deaths are not the run's, so the run resumes with the lives it had.
TEST(SingleLevelDeath, LeavesASuspendedClassicRunsLivesSizeAndThrowingAlone) {
  LookWorld w;
  run_with(w, 1, 2);
  w.save(save_key::classic, 1);
  for (int death = 0; death < 3; ++death) {
    w.start(level(), "Level3");
    w.frames(5);
    die(w);
    // Ten frames past the moment when a classic death would write its losses. The three deaths
    // share one save, so a loss in any round would still show in the next.
    w.frames(PlayerDeath::kLifeLossDelay + 10);
    EXPECT_EQ(w.saved(save_key::lives), 2) << "death " << death + 1;
  }
  EXPECT_EQ(w.saved(save_key::hp), 1);
  EXPECT_EQ(w.saved(save_key::shoot), 1);
  SaveStore::Opening save(w.game().get<SaveStore>());
  EXPECT_EQ(read_carried_lives(save.store()), 2) << "what the resumed run starts with";
}

TEST(Death, TheRevivePositionIsTheBodyOneFrameIntoItsHopAfterEveryDeath) {
  LookWorld w;
  run_with(w, 1, 2);
  // The second death happens elsewhere in the same save, so it must replace the position the first
  // one left.
  for (double x : {300.0, 900.0}) {
    std::vector<PlacedObject> objs = level();
    objs.back().x = x;
    w.start(objs, "Level3");
    w.frames(5);
    // a revive reward was taken before this death
    w.save(save_key::revive, 1);
    const double death_y = w.p().y;
    const PlayerDeath& body = die(w);
    EXPECT_EQ(w.saved(save_key::revive), 1) << "not in the frame of the death";
    // The position is stored before this frame's move: the body is then 17 units up, and by the
    // end of the frame 17 + 16 = 33.
    w.frames(1);
    EXPECT_EQ(w.saved(save_key::revive), 0);
    EXPECT_EQ(w.saved(save_key::deathxpos), x);
    // the hop's first frame: speed -18, gravity 1
    EXPECT_EQ(w.saved(save_key::deathypos), death_y - 17);
    EXPECT_LT(body.y, w.saved(save_key::deathypos)) << "the body has moved on since";
  }
}

TEST(Death, AtSixtyFramesTheDisplayFadesAndTheFailurePanelOpensWhereTheBodyIs) {
  LookWorld w(/*with_failure_panel=*/true);
  run_with(w, 1, 2);
  w.start(level(), "Level3");
  w.frames(5);
  const PlayerDeath& body = die(w);
  auto told = [&](const char* type) { return w.field(*w.first(type), "told"); };
  w.frames(PlayerDeath::kFailureDelay - 1);
  EXPECT_EQ(w.first("LevelFailed"), nullptr);
  EXPECT_EQ(w.room().first_of<LevelControl>()->dissapear, 0);
  // Read before the last frame, because the panel opens where the body stood before that frame
  // moved it.
  const double x = body.x, y = body.y;
  w.frames(1);
  Instance* panel = w.first("LevelFailed");
  ASSERT_NE(panel, nullptr);
  EXPECT_DOUBLE_EQ(panel->x, x);
  EXPECT_DOUBLE_EQ(panel->y, y);
  EXPECT_EQ(w.room().first_of<LevelControl>()->dissapear, 1);
  EXPECT_EQ(told("ControlsStandIn"), 1);
  EXPECT_EQ(told("PauseStandIn"), 1);
  EXPECT_EQ(told("Bystander"), 0) << "only the display's parts are told";
  w.frames(200);
  EXPECT_EQ(w.all("LevelFailed").size(), 1u) << "opened once";
}

// The LevelFailed type is not registered here, so the fade must not depend on a panel being
// created.
TEST(Death, WithoutAFailurePanelTheDisplayStillFades) {
  LookWorld w;
  w.start(level(), "Level3");
  w.frames(5);
  die(w);
  w.frames(PlayerDeath::kFailureDelay);
  EXPECT_EQ(w.room().first_of<LevelControl>()->dissapear, 1);
}

TEST(Death, TheBodyHopsAndFallsThroughEverythingInThePlayersSizeFacingAndOutfit) {
  LookWorld w;
  w.wear(3, 2, 1);
  w.save(save_key::hp, 0);
  w.start(level(), "Level3");
  w.frames(5);
  w.p().dir = 0;
  // Gives the star sound a raised pitch, so the 1 expected after the death shows that dying resets
  // it.
  w.audio().set_pitch(kStarSoundCue, 1.1);
  w.audio().take_started();
  const double death_y = w.p().y;
  PlayerDeath& body = die(w);
  // The sign of xscale carries the facing, and the player was turned left with dir 0; the small
  // size comes from the saved hp of 0.
  EXPECT_DOUBLE_EQ(body.xscale, -Player::kSmallScale);
  EXPECT_DOUBLE_EQ(body.yscale, Player::kSmallScale);
  EXPECT_DOUBLE_EQ(body.frame_speed, 1);
  EXPECT_EQ(w.audio().pitch(kStarSoundCue), 1);
  auto sounds = w.audio().take_started();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sfx_death"), sounds.end());

  // The order matters as much as the names: later layers cover earlier ones, so the suit lies over
  // the body and the hat over the head. The numbers follow wear(3, 2, 1): character, hat, suit.
  EXPECT_EQ(w.drawn_sprites(), (std::vector<std::string>{"char3_body_dead", "suit1_dead",
                                                         "char3_head_dead", "hat2_dead"}));
  for (const auto& c : w.drawn_commands()) {
    EXPECT_DOUBLE_EQ(c.x, body.x);
    EXPECT_DOUBLE_EQ(c.y, body.y);
    EXPECT_DOUBLE_EQ(c.xscale, -Player::kSmallScale);
  }

  double top = body.y;
  // Starts at 1 because die() has already run the first frame of the hop.
  int frames = 1;
  while (body.y <= death_y && frames < 100) {
    top = std::min(top, body.y);
    w.frames(1);
    ++frames;
  }
  // 17 + 16 + ... + 1 units up, then down again in as many frames
  EXPECT_DOUBLE_EQ(death_y - top, 153);
  // After 35 frames the body is back at exactly death_y, which the loop condition still accepts;
  // frame 36 takes it 18 units below and ends the loop.
  EXPECT_EQ(frames, 36);
  w.frames(60);
  EXPECT_GT(body.y, kFloor + 500) << "no floor stops it";
  EXPECT_FALSE(body.removed());
}

// Stands in for the platform's game services and keeps the posted scores in order. One flag
// answers both for being available and for being signed in; the other calls are accepted and
// dropped.
class FakeServices final : public GameServices {
 public:
  bool available = true;
  std::vector<std::pair<std::string, double>> scores;
  [[nodiscard]] bool is_available() const override { return available; }
  [[nodiscard]] bool is_signed_in() const override { return available; }
  void sign_in() override {}
  void post_achievement(std::string_view, double) override {}
  void post_score(std::string_view board, double value) override {
    scores.emplace_back(std::string(board), value);
  }
  void show_achievements() override {}
  void show_leaderboards() override {}
};

TEST(Death, PostsTheCoinBalanceToTheCoinsLeaderboardWhenTheServiceIsThere) {
  for (bool available : {true, false}) {
    LookWorld w;
    auto services = std::make_shared<FakeServices>();
    services->available = available;
    // The game and the test share the object, so the test can read the posts afterwards.
    w.game().provide<GameServices>(services);
    w.save(save_key::money, 345);
    w.start(level(), "Level3");
    w.frames(5);
    die(w);
    w.frames(200);
    using Posts = std::vector<std::pair<std::string, double>>;
    // Comparing the whole list also catches a second post during the 200 frames, or one to another
    // board.
    const Posts expected = available ? Posts{{"LB_COINS", 345}} : Posts{};
    EXPECT_EQ(services->scores, expected);
  }
}

// A death leaves the level select open at the level that was lost, by the
// same level numbers its tiles and the goal use.
class CurrentLevel : public ::testing::TestWithParam<std::pair<const char*, double>> {};

TEST_P(CurrentLevel, IsTheLevelLost) {
  const auto [room, expected] = GetParam();
  LookWorld w;
  // Starts from 12, so a room without a level number can be seen to leave the value alone, as
  // TestRoom does.
  w.save(save_key::current_level, 12);
  w.start(level(), room);
  w.frames(5);
  die(w);
  EXPECT_EQ(w.saved(save_key::current_level), expected);
}

// Numbered levels count on after the tutorials, five higher than their names: Level1 is 6 and
// Level30 is 35, while Tutorial2 keeps its 2.
INSTANTIATE_TEST_SUITE_P(Rooms, CurrentLevel,
                         ::testing::Values(std::pair{"Tutorial2", 2.0}, std::pair{"Level1", 6.0},
                                           std::pair{"Level3", 8.0}, std::pair{"Level30", 35.0},
                                           std::pair{"TestRoom", 12.0}));

}  // namespace
}  // namespace hopland::test
