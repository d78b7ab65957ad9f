#include "platform/spatial_grid.hpp"

#include <algorithm>
#include <cmath>

namespace hopland {

void SpatialGrid::reset(double room_w, double room_h) {
  // A room larger than the grid files what lies beyond it in the border
  // cells: slower there, never a grid too big to allocate.
  cols_ = floor_to_int(std::ceil(room_w / kCell), 1, kMaxSide);
  rows_ = floor_to_int(std::ceil(room_h / kCell), 1, kMaxSide);
  cells_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), {});
}

std::array<int, 4> SpatialGrid::range(const Box& box, double margin) const {
  // positions may be anywhere, even NaN: they clamp to the border cells
  auto col = [&](double v) { return floor_to_int(v / kCell, 0, cols_ - 1); };
  auto row = [&](double v) { return floor_to_int(v / kCell, 0, rows_ - 1); };
  return {col(box.left - margin), row(box.top - margin), col(box.right + margin),
          row(box.bottom + margin)};
}

void SpatialGrid::file(Instance& inst, const Box& box, std::array<int, 4>& cells) {
  const auto r = range(box, 0);
  if (r == cells) return;
  unfile(inst, cells);
  for (int row = r[1]; row <= r[3]; ++row)
    for (int c = r[0]; c <= r[2]; ++c) cells_[cell_index(row, c)].push_back(&inst);
  cells = r;
}

void SpatialGrid::unfile(Instance& inst, std::array<int, 4>& cells) {
  for (int row = cells[1]; row <= cells[3]; ++row)
    for (int c = cells[0]; c <= cells[2]; ++c) {
      auto& v = cells_[cell_index(row, c)];
      auto it = std::find(v.begin(), v.end(), &inst);
      if (it != v.end()) {
        *it = v.back();
        v.pop_back();
      }
    }
  cells = {0, 0, -1, -1};
}

void SpatialGrid::replace(Instance& old_inst, Instance& new_inst, const std::array<int, 4>& cells) {
  for (int row = cells[1]; row <= cells[3]; ++row)
    for (int c = cells[0]; c <= cells[2]; ++c)
      for (auto& p : cells_[cell_index(row, c)])
        if (p == &old_inst) p = &new_inst;
}

}  // namespace hopland
