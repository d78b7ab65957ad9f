#pragma once
#include <vector>

namespace hopland::artc {

struct PackItem {
  int width = 0, height = 0;
};

// Where an item's pixels go: page and top-left corner (inside its border).
struct Placement {
  int page = 0, x = 0, y = 0;
};

struct PageSize {
  int width = 0, height = 0;
};

struct PackResult {
  std::vector<Placement> placements;  // one per item, in the items' order
  std::vector<PageSize> pages;        // each trimmed to what it holds
};

// Shelf packing, tallest items first, into pages of at most max_side pixels.
// Every item keeps `border` pixels around it for the edge extrusion that stops
// neighbours bleeding in when the GPU filters. Deterministic for equal input.
// Items too large for a page must be rejected by the caller beforehand.
PackResult pack(const std::vector<PackItem>& items, int max_side, int border);

}  // namespace hopland::artc
