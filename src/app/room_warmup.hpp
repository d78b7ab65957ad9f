#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/sprite.hpp"
#include "platform/window_app.hpp"

namespace hopland {

// The art pages a room draws first, loaded one a frame before the room
// starts, where there is no thread to decode them on the side (a browser's
// page): all of them in the room's first frame made that frame last half a
// second. A room's list is rooms/<room>.pages beside its layout, one page
// file a line ("a_0.half.png" for the half-size copy); a room without one
// starts at once.
class RoomWarmup {
 public:
  explicit RoomWarmup(const SpriteBank& bank) : bank_(&bank) {}
  // True once every page the room with this layout lists is loaded; until
  // then each call loads one more.
  bool ready(const std::filesystem::path& layout_file, WindowLoop& loop);

 private:
  void read_list(const std::filesystem::path& list_file);
  const SpriteBank* bank_;
  std::filesystem::path room_;                // the layout of the room being warmed
  std::vector<std::pair<int, double>> todo_;  // atlas page, scale
  std::size_t next_ = 0;
};

}  // namespace hopland
