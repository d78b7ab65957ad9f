// What only the mine's levels (world 5 of tests/levels/level_table.hpp) must
// be: deeper rooms than the surface, torches along a gallery that do not all
// flicker in step (a few start on their second frame), and moles placed
// where their surfacing test finds ground, so none vanishes at its first
// surfacing.
#include <gtest/gtest.h>

#include "level/level_world.hpp"
#include "levels/level_table.hpp"
#include "platform/tiled_loader.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {
namespace {

std::vector<LevelRow> mine_rows() {
  std::vector<LevelRow> out;
  for (const LevelRow& r : level_rows())
    if (r.world == 5) out.push_back(r);
  return out;
}

std::string room_name(const ::testing::TestParamInfo<LevelRow>& info) { return info.param.room; }

std::filesystem::path mine_room(const std::string& room) {
  return source_dir().parent_path() / "data" / "rooms" / (room + ".tmj");
}

class MineLevel : public ::testing::TestWithParam<LevelRow> {};

TEST_P(MineLevel, IsDeepAndItsTorchesFlickerOutOfStep) {
  const RoomLayout layout = load_tiled_room(mine_room(GetParam().room), GetParam().room);
  EXPECT_EQ(layout.height, 20 * 64) << "five rows deeper than a surface level";
  int torches = 0, second_frame = 0;
  for (const PlacedObject& o : layout.objects) {
    if (o.type != "Torch") continue;
    ++torches;
    if (auto f = o.properties.find("frame"); f != o.properties.end()) {
      EXPECT_EQ(std::get<double>(f->second), 1) << "torch at " << o.x;
      ++second_frame;
    }
  }
  EXPECT_GE(second_frame, 1);
  EXPECT_LT(second_frame, torches) << "a few, not all";

  LevelWorld world;
  world.game().set_room_file(GetParam().room, mine_room(GetParam().room));
  ASSERT_TRUE(world.game().start_room(GetParam().room));
  int started_second = 0;
  for (Instance* t : world.all("Torch")) started_second += t->frame == 1 ? 1 : 0;
  EXPECT_EQ(started_second, second_frame) << "the frame survives the torch's creation";
  for (Instance* m : world.all("MoleAppear"))
    EXPECT_TRUE(world.room().overlaps(*m, Kind::Solid, -160, 1)) << "mole at " << m->x;
}

INSTANTIATE_TEST_SUITE_P(World5, MineLevel, ::testing::ValuesIn(mine_rows()), room_name);

}  // namespace
}  // namespace hopland::test
