#include "app/room_warmup.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "support/scratch_dir.hpp"

namespace hopland {
namespace {

// A window loop that records the pages it is asked to load; pages listed in
// `loaded` are there already.
class FakeLoop final : public WindowLoop {
 public:
  bool pass() override { return true; }
  void leave() override {}
  void come_back() override {}
  long frames_run() const override { return 0; }
  bool warm_page(int atlas, double scale) override {
    asked.emplace_back(atlas, scale);
    return loaded.insert(atlas).second;
  }
  std::vector<std::pair<int, double>> asked;
  std::set<int> loaded;
};

class RoomWarmupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bank.atlas_files = {(dir / "art" / "blocks_0.png").string(),
                        (dir / "art" / "characters_0.png").string(),
                        (dir / "art" / "dialogs_0.png").string()};
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path room(const std::string& name, const std::string& pages) {
    std::ofstream(dir / (name + ".pages")) << pages;
    return dir / (name + ".tmj");
  }
  std::filesystem::path dir = test::fresh_temp_dir("hopland-warmup-");
  SpriteBank bank;
  FakeLoop loop;
  RoomWarmup warmup{bank};
};

// One page a call, the half-size copy where the room drew from it, pages
// already there passed over, and the room ready on a call that loaded none.
TEST_F(RoomWarmupTest, LoadsOnePageACallThenIsReady) {
  loop.loaded = {2};
  const auto layout = room("Level1",
                           "dialogs_0.png\ncharacters_0.half.png\nblocks_0.png\n"
                           "characters_0.png\nbackdrop_picture.png\n");
  EXPECT_FALSE(warmup.ready(layout, loop));
  EXPECT_FALSE(warmup.ready(layout, loop));
  EXPECT_TRUE(warmup.ready(layout, loop));
  EXPECT_EQ(loop.asked, (std::vector<std::pair<int, double>>{{0, 1.0}, {1, 0.5}, {2, 1.0}}));
  EXPECT_TRUE(warmup.ready(layout, loop)) << "once ready, it stays ready";
}

TEST_F(RoomWarmupTest, ARoomWithoutAListStartsAtOnceAndAnotherRoomStartsItsOwn) {
  EXPECT_TRUE(warmup.ready(dir / "Nowhere.tmj", loop));
  EXPECT_TRUE(loop.asked.empty());
  const auto first = room("Level1", "blocks_0.png\n");
  const auto second = room("Level2", "characters_0.png\n");
  EXPECT_FALSE(warmup.ready(first, loop));
  EXPECT_FALSE(warmup.ready(second, loop));
  EXPECT_TRUE(warmup.ready(second, loop));
  EXPECT_EQ(loop.asked.back(), (std::pair<int, double>{1, 1.0}));
}

}  // namespace
}  // namespace hopland
