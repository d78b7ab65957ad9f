#pragma once
#include <array>
#include <vector>

#include "platform/geometry.hpp"

namespace hopland {

class Instance;

// Uniform grid of 128-unit cells over the room. Queries ask it for the
// instances filed near a box, so their cost depends on how crowded that
// place is, not on the size of the level. Instances outside the room are
// filed in the border cells.
class SpatialGrid {
 public:
  static constexpr double kCell = 128;
  static constexpr int kMaxSide = 1024;  // cells each way: 131072 units

  void reset(double room_w, double room_h);
  // Files the instance under the cells its box covers (again, if it moved).
  void file(Instance& inst, const Box& box, std::array<int, 4>& cells);
  void unfile(Instance& inst, std::array<int, 4>& cells);
  // Replaces one instance by another in the cells it is filed under.
  void replace(Instance& old_inst, Instance& new_inst, const std::array<int, 4>& cells);

  // Calls fn(Instance*) for every instance filed in a cell touched by the box
  // grown by the margin; an instance may be seen more than once.
  template <class F>
  void visit(const Box& box, double margin, F&& fn) const {
    const auto r = range(box.moved(0, 0), margin);
    for (int row = r[1]; row <= r[3]; ++row)
      for (int col = r[0]; col <= r[2]; ++col)
        for (Instance* inst : cells_[cell_index(row, col)]) fn(inst);
  }

 private:
  // Rows and columns are never negative: range() clamps them to the grid.
  [[nodiscard]] std::size_t cell_index(int row, int col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
           static_cast<std::size_t>(col);
  }
  [[nodiscard]] std::array<int, 4> range(const Box& box, double margin) const;
  int cols_ = 1, rows_ = 1;
  std::vector<std::vector<Instance*>> cells_{1};
};

}  // namespace hopland
