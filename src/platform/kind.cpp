/*
 * Gives each kind its text name through a table indexed by the enum's numeric value, with no
 * search. The order of the names must therefore follow the order of the enumerators in the Kind
 * declaration. The returned views point at string literals, so they stay valid for the whole run
 * and nobody has to free them.
 */
#include "platform/kind.hpp"

#include <array>

namespace hopland {

namespace {
// The size comes from Kind::Count, so one name too many fails to compile. One too few does
// compile, and leaves an empty view at the end. Neither check notices two names swapped, so a kind
// added in the middle of the enum needs its name at the same position here, or every later kind is
// reported under its neighbour's name.
constexpr std::array<std::string_view, static_cast<int>(Kind::Count)> kNames = {"Solid",
                                                                                "OneWay",
                                                                                "Block",
                                                                                "EmptyBlock",
                                                                                "MovingPlatformH",
                                                                                "MovingPlatformV",
                                                                                "Enemy",
                                                                                "Piranha",
                                                                                "Controls",
                                                                                "Pause",
                                                                                "Checkpoint",
                                                                                "Turnaround",
                                                                                "Spring",
                                                                                "Player",
                                                                                "LevelControl",
                                                                                "FrameSkipGovernor",
                                                                                "Transition",
                                                                                "Fireball",
                                                                                "Coin",
                                                                                "Goal",
                                                                                "Hazard",
                                                                                "Pickup",
                                                                                "Button",
                                                                                "LevelTile",
                                                                                "ParentScrollRight",
                                                                                "Screen",
                                                                                "Companion"};
}

// Takes a single kind, not a KindMask, and its value must be below Kind::Count, since the index is
// used without a range check.
std::string_view kind_name(Kind k) { return kNames[static_cast<int>(k)]; }

}  // namespace hopland
