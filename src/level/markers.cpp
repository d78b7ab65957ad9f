#include "level/markers.hpp"

namespace hopland {

namespace {
constexpr double kTile = 64;
}

// A rectangle drawn in the layout replaces this box after creation.
void Marker::create() { local_box = Box{0, 0, kTile, kTile}; }

}  // namespace hopland
