#include "core/level_numbers.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace hopland {
namespace {

// One row per room that shows a rule: the first and last tutorial, the
// first, a middle and the last level of a world, the last level of all.
struct RoomRow {
  const char* room;
  int number;
  std::optional<int> world;
  const char* star_key;
  const char* best_score_key;
  int next_current_level;
  std::optional<int> next_classic_level;
};

class LevelRooms : public ::testing::TestWithParam<RoomRow> {};

TEST_P(LevelRooms, NumberWorldAndKeys) {
  const RoomRow& row = GetParam();
  EXPECT_TRUE(is_level_room(row.room));
  EXPECT_EQ(level_number_of_room(row.room), row.number);
  EXPECT_EQ(room_of_level_number(row.number), std::string(row.room));
  EXPECT_EQ(world_of_room(row.room), row.world);
  EXPECT_EQ(world_of_level_number(row.number), row.world);
  const auto keys = room_keys(row.room);
  ASSERT_TRUE(keys);
  EXPECT_EQ(keys->star_key, row.star_key);
  EXPECT_EQ(keys->best_score_key, row.best_score_key);
  EXPECT_EQ(keys->world, row.world);
  EXPECT_EQ(keys->next_current_level, row.next_current_level);
  EXPECT_EQ(keys->next_classic_level, row.next_classic_level);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, LevelRooms,
    ::testing::Values(
        RoomRow{"Tutorial1", 1, std::nullopt, "1", "tutorial 1 best score", 2, std::nullopt},
        RoomRow{"Tutorial5", 5, std::nullopt, "5", "tutorial 5 best score", 6, std::nullopt},
        RoomRow{"Level1", 6, 1, "6", "level 1 best score", 7, 2},
        RoomRow{"Level2", 7, 1, "7", "level 2 best score", 8, 3},
        RoomRow{"Level5", 10, 1, "10", "level 5 best score", 11, std::nullopt},
        RoomRow{"Level6", 11, 2, "11", "level 6 best score", 12, 7},
        RoomRow{"Level24", 29, 5, "29", "level 24 best score", 30, 25},
        RoomRow{"Level26", 31, 6, "31", "level 26 best score", 32, 27},
        RoomRow{"Level30", 35, 6, "35", "level 30 best score", 36, std::nullopt}),
    [](const auto& info) { return std::string(info.param.room); });

TEST(LevelNumbers, EveryLevelNumberNamesOneRoomAndBack) {
  for (int n = 1; n <= kLastLevelNumber; ++n) {
    const auto room = room_of_level_number(n);
    ASSERT_TRUE(room) << n;
    EXPECT_EQ(level_number_of_room(*room), n);
  }
  EXPECT_FALSE(room_of_level_number(0));
  EXPECT_FALSE(room_of_level_number(kPlaceholderLevelNumber));
}

TEST(LevelNumbers, OtherRoomsAreNotLevels) {
  for (const char* room : {"MenuRoom", "StartRoom", "LevelSelectRoom", "World1MenuRoom", "Level0",
                           "Level31", "Level07", "Level+7", "Level", "Tutorial6", "Tutorial0",
                           "level1", "Level1 ", "Level5x", ""}) {
    EXPECT_FALSE(is_level_room(room)) << room;
    EXPECT_FALSE(level_number_of_room(room)) << room;
    EXPECT_FALSE(room_keys(room)) << room;
  }
}

TEST(LevelNumbers, WorldsSpanFiveLevels) {
  for (int w = 1; w <= kWorldCount; ++w) {
    EXPECT_EQ(first_level_of_world(w), 5 * w - 4);
    EXPECT_EQ(last_level_of_world(w), 5 * w);
    for (int k = first_level_of_world(w); k <= last_level_of_world(w); ++k) {
      EXPECT_EQ(world_of_level(k), w) << k;
      EXPECT_EQ(is_last_level_of_world(k), k == last_level_of_world(w)) << k;
    }
  }
  EXPECT_FALSE(world_of_level(0));
  EXPECT_FALSE(world_of_level(31));
  EXPECT_FALSE(world_of_level_number(36));
  EXPECT_THROW((void)first_level_of_world(7), std::out_of_range);
  EXPECT_EQ(world_menu_room(6), "World6MenuRoom");
  EXPECT_THROW((void)level_room(31), std::out_of_range);
}

}  // namespace
}  // namespace hopland
