/*
 * Places rectangles on shelves: rows as tall as their first item, filled left to right and stacked
 * down a page. Because items come tallest first, a later item's height fits each shelf already
 * open, so only the free width decides. New shelves go on the last page.
 */
#include "atlas_packer.hpp"

#include <algorithm>
#include <numeric>

namespace hopland::artc {

PackResult pack(const std::vector<PackItem>& items, int max_side, int border) {
  struct Shelf {
    int page, y, height, used;
  };
  std::vector<int> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (items[a].height != items[b].height) return items[a].height > items[b].height;
    return items[a].width > items[b].width;
  });

  PackResult result;
  result.placements.resize(items.size());
  std::vector<Shelf> shelves;
  std::vector<int> page_bottom;  // first free row of each page
  for (int index : order) {
    const int w = items[index].width + 2 * border, h = items[index].height + 2 * border;
    Shelf* fit = nullptr;
    for (auto& shelf : shelves)
      if (h <= shelf.height && shelf.used + w <= max_side) {
        fit = &shelf;
        break;
      }
    if (!fit) {
      if (page_bottom.empty() || page_bottom.back() + h > max_side) {
        page_bottom.push_back(0);
        result.pages.push_back({});
      }
      const int page = static_cast<int>(page_bottom.size()) - 1;
      shelves.push_back({page, page_bottom.back(), h, 0});
      page_bottom.back() += h;
      fit = &shelves.back();
    }
    // Stored under the item's own index, so the sorting doesn't show in the result. With border 1
    // a 20x10 item takes 22x12 and lands at (1, 1); the next on that shelf starts at x = 23.
    result.placements[index] = {fit->page, fit->used + border, fit->y + border};
    fit->used += w;
    auto& size = result.pages[fit->page];
    size.width = std::max(size.width, fit->used);
    size.height = std::max(size.height, fit->y + h);
  }
  return result;
}

}  // namespace hopland::artc
