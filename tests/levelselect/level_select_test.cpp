// The level select: the tiles' locks and stars, the first visit's
// conversion of an older save, the scroller's opening, drag and glide, and
// the tap that plays a level.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/register_core_types.hpp"
#include "core/save_keys.hpp"
#include "core/transition.hpp"
#include "frontend/register_frontend_types.hpp"
#include "levelselect/level_tile.hpp"
#include "levelselect/register_levelselect_types.hpp"
#include "levelselect/scroll_right.hpp"
#include "platform/room.hpp"
#include "support/headless_run.hpp"
#include "support/test_game.hpp"

namespace hopland {
namespace {

constexpr double kColumn0 = 130, kRowTop = 200, kRowBottom = 380;

double tile_x(int level) { return kColumn0 + 200 * ((level - 1) / 2); }
double tile_y(int level) { return level % 2 == 1 ? kRowTop : kRowBottom; }

// The level select as the game lays it out: 36 tiles two to a column in a
// room one 960-unit screen wide, and the scroller.
class SelectWorld {
 public:
  explicit SelectWorld(const std::map<std::string, double>& save = {})
      : game_([](TypeRegistry& t) {
          register_core_types(t);
          register_frontend_types(t);
          register_levelselect_types(t);
        }) {
    {
      SaveStore::Opening o(game_.save());
      for (const auto& [k, v] : save) o.write_number(k, v);
    }
    std::vector<PlacedObject> objects;
    for (int level = 1; level <= 36; ++level)
      objects.push_back(test::place("LevelTile", tile_x(level), tile_y(level), 0, 0,
                                    {{"level", static_cast<double>(level)}}));
    objects.push_back(test::place("ScrollRight", 0, 0));
    RoomLayout l = test::layout(960, 540, std::move(objects));
    l.view = {0, 0, 960, 540};
    game_.start(l);
  }

  LevelTile& tile(int level) {
    for (Instance* i : game_.room().all(Kind::LevelTile)) {
      auto& t = static_cast<LevelTile&>(*i);
      if (t.level == level) return t;
    }
    throw std::runtime_error("no tile");
  }
  ScrollRight& scroller() { return *game_.room().first_of<ScrollRight>(); }
  // The star indicator standing under a tile, or null.
  TileStars* stars_of(int level) {
    const LevelTile& t = tile(level);
    for (Instance* i : game_.room().all(Kind::ParentScrollRight))
      if (i->x == t.x && i->y == t.y + LevelTile::kStarsBelow) return static_cast<TileStars*>(i);
    return nullptr;
  }
  double key(std::string_view k, double fallback = -99) {
    SaveStore::Opening o(game_.save());
    return o.read_number(k, fallback);
  }
  std::string transition_target() {
    auto* t = game_.room().first_of<Transition>();
    return t ? t->rm : "";
  }
  void finger(double x, double y, bool down, bool up) {
    game_.input().pointer_event(1, x, y, down, up);
    game_.frames(1);
  }
  test::TestGame& game() { return game_; }

 private:
  test::TestGame game_;
};

// Tiles wear their world's colours: the tutorials one look, each world its own.
TEST(LevelSelect, EachWorldsTilesShareTheirOwnPictures) {
  EXPECT_EQ(LevelTile::frame_for(5, true), LevelTile::kUnlockedFrame);
  EXPECT_EQ(LevelTile::frame_for(36, false), LevelTile::kLockedFrame);
  EXPECT_EQ(LevelTile::frame_for(6, true), LevelTile::frame_for(10, true));
  EXPECT_NE(LevelTile::frame_for(10, true), LevelTile::frame_for(11, true));
  EXPECT_NE(LevelTile::frame_for(11, true), LevelTile::frame_for(11, false));
  EXPECT_EQ(LevelTile::frame_for(35, false), 13) << "world 6 locked, the last picture";
}

TEST(LevelSelect, FreshSaveOpensTheTutorialsAndLevel1WithoutStars) {
  SelectWorld w;
  w.game().frames(2);
  for (int level = 1; level <= 36; ++level) {
    SCOPED_TRACE(level);
    const bool open = level <= 6;
    EXPECT_EQ(w.tile(level).unlocked, open ? 1 : 0);
    EXPECT_EQ(w.tile(level).frame, LevelTile::frame_for(level, open));
    TileStars* s = w.stars_of(level);
    ASSERT_EQ(s != nullptr, open);
    if (s) {
      EXPECT_EQ(s->frame, 0);  // no star yet
    }
    EXPECT_EQ(w.scroller().offset, 0);
  }
  EXPECT_EQ(w.key(save_key::star_key(1)), 1);  // written back
  EXPECT_EQ(w.key(save_key::first_play_update), 0);
}

TEST(LevelSelect, TilesMapTheirLevelToRoomAndKey) {
  SelectWorld w;
  w.game().frames(1);
  EXPECT_EQ(w.tile(1).rm, "Tutorial1");
  EXPECT_EQ(w.tile(5).rm, "Tutorial5");
  EXPECT_EQ(w.tile(6).rm, "Level1");
  EXPECT_EQ(w.tile(35).rm, "Level30");
  EXPECT_EQ(w.tile(36).rm, "");
  EXPECT_EQ(w.tile(7).nivel, "7");
  EXPECT_EQ(w.tile(36).nivel, "36");
}

TEST(LevelSelect, StarsShowTheKeyLessOneAndLevel36StaysLocked) {
  SelectWorld w({{"first play update", 0}, {"7", 2}, {"8", 3}, {"9", 4}, {"36", 1}});
  w.game().frames(2);
  EXPECT_EQ(w.stars_of(7)->frame, 1);
  EXPECT_EQ(w.stars_of(8)->frame, 2);
  EXPECT_EQ(w.stars_of(9)->frame, 3);
  EXPECT_EQ(w.tile(36).unlocked, 0);
  EXPECT_EQ(w.stars_of(36), nullptr);
}

TEST(LevelSelect, OldSaveIsConvertedOnceBeforeAnyTileReads) {
  SelectWorld w({{"level 1", 1}, {"level 2", 1}, {"level 3", 1}, {"stars", 5}});
  w.game().frames(1);
  for (int level = 1; level <= 8; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(w.key(save_key::star_key(level)), 4);
    EXPECT_EQ(w.stars_of(level)->frame, 3);
  }
  EXPECT_EQ(w.tile(9).unlocked, 1);
  EXPECT_EQ(w.stars_of(9)->frame, 0);
  EXPECT_EQ(w.tile(10).unlocked, 0);
  EXPECT_EQ(w.key(save_key::stars), 5 + 24);
  EXPECT_EQ(w.key(save_key::current_level), 9);
  // the flag falls one frame later, and the conversion never runs again
  EXPECT_EQ(w.key(save_key::first_play_update, 1), 1);
  w.game().frames(1);
  EXPECT_EQ(w.key(save_key::first_play_update), 0);
  // the scroller opened at the "current level" stored before the visit
  EXPECT_EQ(w.scroller().offset, 0);

  SelectWorld again({{"level 1", 1}, {"first play update", 0}, {"stars", 7}});
  again.game().frames(3);
  EXPECT_EQ(again.key(save_key::stars), 7);
  EXPECT_EQ(again.tile(7).unlocked, 0);
}

TEST(LevelSelect, ConversionKeepsProgressMadeBeforeTheFirstVisit) {
  // Level1 finished in classic mode with three stars, and Level2 opened
  SelectWorld w({{"6", 4}, {"7", 3}, {"level 1", 1}});
  w.game().frames(2);
  EXPECT_EQ(w.key("6"), 4);
  EXPECT_EQ(w.key("7"), 3);  // the unlock never lowers a key
}

TEST(LevelSelect, ScrollerOpensAtTheColumnOfTheCurrentLevel) {
  const std::vector<std::pair<double, double>> cases = {
      {1, 0},      {2, 0},      {3, -200},   {4, -200},   {5, -400},
      {6, -400},   {13, -1200}, {28, -2600}, {29, -2800}, {30, -2800},
      {36, -2800}, {0, 0},      {37, 0},     {-3, 0},     {4.5, 0}};
  for (const auto& [level, offset] : cases) {
    SCOPED_TRACE(level);
    EXPECT_EQ(ScrollRight::opening_offset(level), offset);
  }
  SelectWorld w({{"current level", 13}, {"first play update", 0}});
  w.game().frames(2);
  EXPECT_EQ(w.scroller().offset, -1200);
  EXPECT_EQ(w.tile(13).x, kColumn0);  // level 13 stands where level 1 stood
  EXPECT_EQ(w.tile(1).x, kColumn0 - 1200);
  // stars made after the opening stand under their moved tile
  EXPECT_EQ(w.stars_of(1)->x, kColumn0 - 1200);
}

TEST(LevelSelect, DragFollowsTheFingerAndStaysWithinBounds) {
  SelectWorld w({{"current level", 7}, {"first play update", 0}});
  w.game().frames(2);
  ASSERT_EQ(w.scroller().offset, -600);
  const double stars_x = w.stars_of(1)->x;
  w.finger(500, 300, true, false);  // press: the drag starts
  EXPECT_EQ(w.scroller().scroll, 1);
  w.finger(470, 300, true, false);
  EXPECT_EQ(w.scroller().offset, -630);
  EXPECT_EQ(w.scroller().momentum, 15);
  EXPECT_EQ(w.scroller().scrolldir, 0);
  EXPECT_EQ(w.stars_of(1)->x, stars_x - 30);
  w.finger(475, 300, true, false);
  EXPECT_EQ(w.scroller().scrolldir, 1);
  EXPECT_EQ(w.scroller().momentum, 3);  // |5 / 2| rounded
  // dragging right past the start stops at 0 (the room is one screen wide)
  w.finger(1400, 300, true, false);
  EXPECT_EQ(w.scroller().offset, 0);
  EXPECT_EQ(w.tile(1).x, kColumn0);
  w.finger(1400, 300, false, true);
  EXPECT_EQ(w.scroller().scroll, 0);
  EXPECT_EQ(w.scroller().prevx, 0);

  SelectWorld far({{"current level", 30}, {"first play update", 0}});
  far.game().frames(2);
  far.finger(800, 300, true, false);
  far.finger(100, 300, true, false);
  EXPECT_EQ(far.scroller().offset, -2800);
}

// The scroller moves every tile far in one go; a query made at once finds
// each where it now stands.
TEST(LevelSelect, TilesMovedFarAreFoundWhereTheyStand) {
  SelectWorld w;
  w.game().frames(2);
  const LevelTile& tile = w.tile(11);
  const double from = tile.x;
  w.scroller().move_to(w.scroller().offset - 800);
  ASSERT_EQ(tile.x, from - 800);
  const Box b = tile.box();
  EXPECT_EQ(
      w.game().room().at_point(Kind::LevelTile, (b.left + b.right) / 2, (b.top + b.bottom) / 2),
      &tile);
}

// On a phone, in the game's own runner: the tiles move exactly as far as
// the finger.
TEST(LevelSelect, OnAPhoneTheTilesFollowTheFingerUnitForUnit) {
  std::string script = "30 pointer 600 300 down 1\n";
  for (int i = 1; i <= 5; ++i)
    script += std::to_string(30 + i) + " pointer " + std::to_string(600 - 40 * i) + " 300 move 1\n";
  const auto frames =
      test::run_headless("LevelSelectRoom", 40, script, "--os android --display 2400x1080");
  ASSERT_EQ(frames.size(), 40u);
  const auto tile_x = [&](int frame) {
    return (*test::dumped(frames[frame], "LevelTile"))["x"].get<double>();
  };
  EXPECT_EQ((*test::dumped(frames[37], "ScrollRight"))["fields"]["offset"], -200);
  EXPECT_EQ(tile_x(37), tile_x(28) - 200);
}

TEST(LevelSelect, ReleaseGlidesAndSlowsByOneAFrame) {
  SelectWorld w({{"current level", 13}, {"first play update", 0}});
  w.game().frames(2);
  w.finger(500, 300, true, false);
  w.finger(480, 300, true, false);  // momentum 10 toward smaller x
  const double after_drag = w.scroller().offset;
  w.finger(480, 300, false, true);
  EXPECT_EQ(w.scroller().momentum, 10);
  w.game().frames(1);
  EXPECT_EQ(w.scroller().offset, after_drag - 10);
  EXPECT_EQ(w.scroller().momentum, 9);
  w.game().frames(20);
  EXPECT_EQ(w.scroller().offset, after_drag - 55);  // 10 + 9 + ... + 1
  EXPECT_EQ(w.scroller().momentum, 0);

  // a glide toward the end stops there at once
  SelectWorld end({{"current level", 29}, {"first play update", 0}});
  end.game().frames(2);
  end.finger(300, 300, true, false);
  end.finger(340, 300, true, false);
  end.finger(300, 300, true, false);  // back left by 40: momentum 20
  end.finger(300, 300, false, true);
  end.game().frames(1);
  EXPECT_EQ(end.scroller().offset, -2800);
  EXPECT_EQ(end.scroller().momentum, 0);
}

TEST(LevelSelect, LettingGoWithoutMovingLeavesNoGlide) {
  SelectWorld w({{"current level", 13}, {"first play update", 0}});
  w.game().frames(2);
  w.finger(500, 300, true, false);
  w.finger(470, 300, true, false);
  w.finger(470, 300, true, false);  // still in the last frame
  w.finger(470, 300, false, true);
  const double at = w.scroller().offset;
  w.game().frames(5);
  EXPECT_EQ(w.scroller().offset, at);
}

TEST(LevelSelect, ATapOnAnOpenTilePlaysItInSingleLevelMode) {
  SelectWorld w({{"easy", 0}, {"first play update", 0}, {"7", 1}});
  w.game().frames(2);
  w.finger(tile_x(7), tile_y(7), true, false);
  w.finger(tile_x(7) + 2, tile_y(7), true, false);  // a wobble of 2 units
  w.finger(tile_x(7) + 2, tile_y(7), false, true);
  EXPECT_EQ(w.transition_target(), "Level2");
  EXPECT_EQ(w.key(save_key::easy), 1);
}

TEST(LevelSelect, ADragThatEndsOnATileDoesNotPlayIt) {
  SelectWorld w({{"easy", 0}, {"first play update", 0}, {"3", 1}});
  w.game().frames(2);
  ASSERT_EQ(w.tile(3).unlocked, 1);
  // the tile follows the finger, so the finger comes up over it
  w.finger(tile_x(3), tile_y(3), true, false);
  w.finger(tile_x(3) - 20, tile_y(3), true, false);
  w.finger(tile_x(3) - 20, tile_y(3), false, true);
  EXPECT_EQ(w.transition_target(), "");
  EXPECT_EQ(w.key(save_key::easy), 0);
}

TEST(LevelSelect, TapsOnLockedTilesAndOnLevel36DoNothing) {
  SelectWorld w({{"easy", 0}, {"first play update", 0}, {"36", 1}});
  w.game().frames(2);
  w.finger(tile_x(9), tile_y(9), true, false);
  w.finger(tile_x(9), tile_y(9), false, true);
  EXPECT_EQ(w.transition_target(), "");

  SelectWorld end({{"easy", 0}, {"first play update", 0}, {"current level", 36}, {"36", 1}});
  end.game().frames(2);
  const double x = end.tile(36).x, y = end.tile(36).y;
  end.finger(x, y, true, false);
  end.finger(x, y, false, true);
  EXPECT_EQ(end.transition_target(), "");
  EXPECT_EQ(end.key(save_key::easy), 0);
}

}  // namespace
}  // namespace hopland
