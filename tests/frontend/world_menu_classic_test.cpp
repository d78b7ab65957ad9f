// The world menus and the classic button: which worlds open, what starting
// a run writes, where the arrows and the classic button lead, and the
// highscore and stars the world panel shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <variant>

#include "core/level_numbers.hpp"
#include "core/register_core_types.hpp"
#include "core/save_keys.hpp"
#include "core/transition.hpp"
#include "frontend/classic_button.hpp"
#include "frontend/register_frontend_types.hpp"
#include "frontend/register_world_menu_types.hpp"
#include "frontend/world_menu.hpp"
#include "platform/room.hpp"
#include "support/test_game.hpp"

namespace hopland {
namespace {

// Checks the world menus and the classic button by running them in a real test game. Each test
// builds a MenuWorld, which seeds a save, starts one room with a few placed objects and lets it
// settle. The test then reads the objects directly, or taps and looks at the Transition that
// appears and the keys left in the save. Pure rules such as target_world, stars_of and target_room
// are called without a room, as tables of cases.
class MenuWorld {
 public:
  // The save is filled before the room starts, so objects that read it as they are created already
  // see these values. The inner block ends the Opening before the game runs.
  MenuWorld(const std::string& room, std::vector<PlacedObject> objects,
            const std::map<std::string, double>& save = {})
      : game_([](TypeRegistry& t) {
          register_core_types(t);
          register_frontend_types(t);
          register_world_menu_types(t);
        }) {
    {
      SaveStore::Opening o(game_.save());
      for (const auto& [k, v] : save) o.write_number(k, v);
    }
    RoomLayout l = test::layout(960, 540, std::move(objects));
    l.name = room;
    game_.start(l);
    game_.frames(2);
  }
  // The room must hold a T, since the result is dereferenced unchecked. With several, as with the
  // two arrows, the first placed is returned.
  template <class T>
  T& first() {
    return *game_.room().first_of<T>();
  }
  // Press and release each get a frame of their own, so the game sees two separate steps rather
  // than both at once.
  void tap(double x, double y) {
    game_.input().pointer_event(1, x, y, true, false);
    game_.frames(1);
    game_.input().pointer_event(1, x, y, false, true);
    game_.frames(1);
  }
  // An empty string means that no Transition exists, which is how the tests say that a tap led
  // nowhere.
  std::string transition_target() {
    auto* t = game_.room().first_of<Transition>();
    return t ? t->rm : "";
  }
  // The fallback of -99 is a value no test writes, so it tells a key that was never written from
  // one written as 0.
  double key(std::string_view k, double fallback = -99) {
    SaveStore::Opening o(game_.save());
    return o.read_number(k, fallback);
  }
  test::TestGame& game() { return game_; }

 private:
  test::TestGame game_;
};

// The tests tap at this same position, so the two must change together.
std::vector<PlacedObject> go_button() { return {test::place("GoButton", 480, 456)}; }

TEST(WorldMenu, FreshSaveOpensOnlyWorld1) {
  for (int w = 1; w <= 6; ++w) {
    SCOPED_TRACE(w);
    MenuWorld m(world_menu_room(w), go_button());
    EXPECT_EQ(m.first<GoButton>().open, w == 1 ? 1 : 0);
    EXPECT_EQ(m.first<GoButton>().frame, w == 1 ? GoButton::kOpenFrame : GoButton::kLockedFrame);
  }
}

TEST(WorldMenu, EachWorldLooksOnlyAtItsPredecessor) {
  // World 4 opens on world 3 alone, although world 2 is unfinished. World 3 stays locked even
  // though its own completed key is set.
  const std::map<std::string, double> save = {{"world 3 completed", 1}, {"world 2 completed", 0}};
  MenuWorld four("World4MenuRoom", go_button(), save);
  EXPECT_EQ(four.first<GoButton>().open, 1);
  MenuWorld three("World3MenuRoom", go_button(), save);
  EXPECT_EQ(three.first<GoButton>().open, 0);
}

TEST(WorldMenu, GoStartsTheClassicRunInOneOpening) {
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "Level1"}, {2, "Level6"}, {3, "Level11"}, {4, "Level16"}, {5, "Level21"}, {6, "Level26"}};
  for (const auto& [w, room] : cases) {
    SCOPED_TRACE(w);
    // what an earlier run of the world left behind
    std::map<std::string, double> save = {{"easy", 1},
                                          {"classic", 0},
                                          {"lives", 0},
                                          {save_key::world_score(w), 1234},
                                          {save_key::world_coins(w), 56}};
    // World 1 has no predecessor. For the others the button would stay locked without this key,
    // and the tap would write nothing.
    if (w > 1) save[save_key::world_completed(w - 1)] = 1;
    MenuWorld m(world_menu_room(w), go_button(), save);
    m.tap(480, 456);
    EXPECT_EQ(m.transition_target(), room);
    EXPECT_EQ(m.key(save_key::easy), 0);
    EXPECT_EQ(m.key(save_key::classic), 1);
    EXPECT_EQ(m.key(save_key::lives), 2);
    // The first level of the world, with five levels to each: world 3 gives 5 * 3 - 4 = 11,
    // matching "Level11".
    EXPECT_EQ(m.key(save_key::classic_level), 5 * w - 4);
    // a new run starts from nothing
    EXPECT_EQ(m.key(save_key::world_score(w)), 0);
    EXPECT_EQ(m.key(save_key::world_coins(w)), 0);
  }
}

TEST(WorldMenu, StartingARunWritesItsKeysTogether) {
  // No types are registered, because start_classic_run needs only the save store and no room.
  test::TestGame g([](TypeRegistry&) {});
  SaveStore::Opening o(g.save());
  start_classic_run(g.save(), 4);
  // all stand in the same opening, before it closes
  EXPECT_TRUE(g.save().has_unsaved_changes());
  EXPECT_EQ(o.read_number(save_key::easy, -1), 0);
  EXPECT_EQ(o.read_number(save_key::classic, -1), 1);
  EXPECT_EQ(o.read_number(save_key::lives, -1), 2);
  EXPECT_EQ(o.read_number(save_key::classic_level, -1), 16);
  EXPECT_EQ(o.read_number(save_key::world_score(4), -1), 0);
  EXPECT_EQ(o.read_number(save_key::world_coins(4), -1), 0);
}

TEST(WorldMenu, ALockedGoButtonDoesNothing) {
  // World 1 is not completed here, so world 2 is locked. The seeded easy key must survive the tap.
  MenuWorld m("World2MenuRoom", go_button(), {{"easy", 1}});
  m.tap(480, 456);
  EXPECT_EQ(m.transition_target(), "");
  EXPECT_EQ(m.key(save_key::easy), 1);
  EXPECT_EQ(m.key(save_key::classic), -99);
}

TEST(WorldMenu, ArrowsGoRoundTheSixWorlds) {
  // The second argument chooses the direction, true being backwards. Both ends wrap: 6 forwards
  // gives 1, and 1 backwards gives 6.
  EXPECT_EQ(NextPreviousButton::target_world(6, false), 1);
  EXPECT_EQ(NextPreviousButton::target_world(1, true), 6);
  EXPECT_EQ(NextPreviousButton::target_world(3, false), 4);
  EXPECT_EQ(NextPreviousButton::target_world(3, true), 2);

  std::vector<PlacedObject> arrows = {test::place("NextPreviousButton", 192, 456),
                                      test::place("NextPreviousButton", 768, 456)};
  MenuWorld six("World6MenuRoom", arrows);
  EXPECT_EQ(six.first<NextPreviousButton>().previous, 1);  // the one at x = 192
  EXPECT_DOUBLE_EQ(six.first<NextPreviousButton>().xscale, 1.5);
  six.tap(768, 456);
  EXPECT_EQ(six.transition_target(), "World1MenuRoom");
  MenuWorld one("World1MenuRoom", arrows);
  one.tap(192, 456);
  EXPECT_EQ(one.transition_target(), "World6MenuRoom");
}

TEST(WorldMenu, PanelShowsTheWorldsHighscoreAndStars) {
  struct Case {
    double completed, highscore;
    int stars;
  };
  // Completion gives the first star, and 40000 and 80000 add the second and third, both limits
  // inclusive. Without completion even 90000 earns none.
  const std::vector<Case> cases = {{0, 0, 0},     {1, 0, 1},     {1, 39999, 1}, {1, 40000, 2},
                                   {1, 79999, 2}, {1, 80000, 3}, {0, 90000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highscore);
    EXPECT_EQ(WorldButton::stars_of(c.completed, c.highscore), c.stars);
  }

  // The highscore of world 1 is a decoy: the panel must show the value of its own room's world.
  MenuWorld m("World3MenuRoom", {test::place("WorldButton", 480, 214)},
              {{"world 3 completed", 1}, {"world 3 highscore", 43450}, {"world 1 highscore", 9}});
  EXPECT_EQ(m.first<WorldButton>().frame, 2);  // the third world's picture
  const Frame& f = m.game().game().frame();
  std::vector<std::string> texts;
  // The room's draw list mixes kinds of command, so only the text ones are collected.
  for (const DrawCmd& cmd : f.room)
    if (const auto* t = std::get_if<DrawTextCmd>(&cmd)) texts.push_back(t->text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Highscore:43450"), texts.end());
}

TEST(ClassicButton, LeadsToTheLastWorldOrResumesTheRun) {
  struct Case {
    double classic, last_world, level;
    std::string room;
  };
  // With classic 0 the last world picks the menu and the level is ignored. With classic 1 the
  // level decides: 11 is the first of world 3 and leads to that world's menu, while 12 leads
  // straight into the level. Numbers out of range give an empty room name.
  const std::vector<Case> cases = {{0, 1, 1, "World1MenuRoom"},
                                   {0, 4, 17, "World4MenuRoom"},
                                   {0, 7, 1, ""},
                                   {1, 1, 11, "World3MenuRoom"},
                                   {1, 1, 12, "Level12"},
                                   {1, 1, 1, "World1MenuRoom"},
                                   {1, 1, 30, "Level30"},
                                   {1, 1, 26, "World6MenuRoom"},
                                   {1, 1, 31, ""},
                                   {1, 1, 0, ""}};
  for (const Case& c : cases) {
    // Several cases expect an empty room, so the level is added to tell them apart.
    SCOPED_TRACE(c.room + " " + std::to_string(c.level));
    EXPECT_EQ(ClassicButton::target_room(c.classic, c.last_world, c.level), c.room);
  }
}

TEST(ClassicButton, ResumingWritesClassicModeAndGoesToTheLevel) {
  MenuWorld m("MenuRoom", {test::place("ClassicButton", 330, 396)},
              {{"classic", 1}, {"classic level", 12}, {"easy", 1}});
  m.tap(330, 396);
  EXPECT_EQ(m.transition_target(), "Level12");
  EXPECT_EQ(m.key(save_key::easy), 0);

  // With an empty save the button falls back to the menu of world 1.
  MenuWorld fresh("MenuRoom", {test::place("ClassicButton", 330, 396)});
  fresh.tap(330, 396);
  EXPECT_EQ(fresh.transition_target(), "World1MenuRoom");
  EXPECT_EQ(fresh.key(save_key::easy), -99);  // no run to resume: nothing written

  // a run outside 1..30 goes nowhere, but the mode is still written
  MenuWorld odd("MenuRoom", {test::place("ClassicButton", 330, 396)},
                {{"classic", 1}, {"classic level", 40}, {"easy", 1}});
  odd.tap(330, 396);
  EXPECT_EQ(odd.transition_target(), "");
  EXPECT_EQ(odd.key(save_key::easy), 0);
}

}  // namespace
}  // namespace hopland
