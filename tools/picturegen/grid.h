#pragma once

#include <cstddef>
#include <vector>

namespace picturegen {

// A rectangular field of values stored row by row, the layout every picture and height field
// of the generator shares.
template <typename T>
struct Grid {
  Grid(int gridWidth, int gridHeight, T initial = T{})
      : width(gridWidth),
        height(gridHeight),
        cells(static_cast<std::size_t>(gridWidth) * static_cast<std::size_t>(gridHeight), initial) {
  }

  T& at(int x, int y) { return cells[index(x, y)]; }
  const T& at(int x, int y) const { return cells[index(x, y)]; }

  // Reads outside the grid return the nearest edge cell, which keeps slopes and blurs free of
  // artificial cliffs along the border.
  const T& clamped(int x, int y) const {
    const int cx = x < 0 ? 0 : (x >= width ? width - 1 : x);
    const int cy = y < 0 ? 0 : (y >= height ? height - 1 : y);
    return at(cx, cy);
  }

  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
  }

  int width;
  int height;
  std::vector<T> cells;
};

}  // namespace picturegen
