#pragma once
#include <string_view>

namespace hopland {

class Instance;
class Room;

// Sent when a level ends (the goal, the player's death): the heads-up
// display, the on-screen controls and the pause icon fade away.
inline constexpr std::string_view kDisappear = "Disappear";

// The room's controller as the level's end sees it: which mode is played.
// Every type of the LevelControl kind is one.
class PlayMode {
 public:
  // Classic mode (a world played level after level) rather than a single
  // level from the level select.
  [[nodiscard]] virtual bool classic() const = 0;

 protected:
  PlayMode() = default;
  PlayMode(const PlayMode&) = default;
  PlayMode& operator=(const PlayMode&) = default;
  ~PlayMode() = default;
};

[[nodiscard]] PlayMode* as_play_mode(Instance& inst);

// The mode the room's controller holds; without one, single-level mode, as
// a fresh save has it.
[[nodiscard]] bool classic_mode(const Room& room);

}  // namespace hopland
