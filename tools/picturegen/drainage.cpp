/*
 * Works out how water runs over a height grid in 8-neighbour steps, with diagonals 1.414 cells
 * long. fillDepressions floods inward from the map border, lowest first, so every cell gets a
 * descending path to the edge. analyseDrainage gives each cell its steepest downhill neighbour,
 * orders cells by height and sums drained area from the highest down. It relies on a surface
 * already filled by fillDepressions to route water past pits.
 */
#include "drainage.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <utility>

namespace picturegen {
namespace {

// The eight neighbour offsets; index n also selects the step length in neighbourDistance.
constexpr int kNeighbourDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kNeighbourDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr float kDiagonal = 1.41421356F;

float neighbourDistance(int n) {
  return (kNeighbourDx[n] != 0 && kNeighbourDy[n] != 0) ? kDiagonal : 1.0F;
}

// Orders by height, then by index, so that equal heights are always visited in the same order.
using QueueEntry = std::pair<float, std::int32_t>;

}  // namespace

// Example with slope 0.01: a pit cell of height 5 behind a rim popped at 10 becomes max(5, 10.01)
// = 10.01, so the pit drains over the rim.
Grid<float> fillDepressions(const Grid<float>& heights, float slope) {
  Grid<float> filled = heights;
  std::vector<std::uint8_t> done(heights.cells.size(), 0);
  std::priority_queue<QueueEntry, std::vector<QueueEntry>, std::greater<>> open;
  for (int y = 0; y < heights.height; ++y) {
    for (int x = 0; x < heights.width; ++x) {
      // Border cells start the flood at their own height, since water can leave the map there.
      if (x == 0 || y == 0 || x == heights.width - 1 || y == heights.height - 1) {
        const std::size_t i = heights.index(x, y);
        done[i] = 1;
        open.emplace(filled.cells[i], static_cast<std::int32_t>(i));
      }
    }
  }
  while (!open.empty()) {
    // std::greater makes the queue pop the lowest level first, and ties go to the smaller index.
    const auto [level, cell] = open.top();
    open.pop();
    const int x = cell % heights.width;
    const int y = cell / heights.width;
    for (int n = 0; n < 8; ++n) {
      const int nx = x + kNeighbourDx[n];
      const int ny = y + kNeighbourDy[n];
      if (nx < 0 || ny < 0 || nx >= heights.width || ny >= heights.height) continue;
      const std::size_t j = heights.index(nx, ny);
      if (done[j] != 0) continue;
      // Marking on push means each cell is raised once, by the first and lowest cell that reaches
      // it.
      done[j] = 1;
      filled.cells[j] = std::max(filled.cells[j], level + slope * neighbourDistance(n));
      open.emplace(filled.cells[j], static_cast<std::int32_t>(j));
    }
  }
  return filled;
}

Drainage analyseDrainage(const Grid<float>& surface) {
  const std::size_t count = surface.cells.size();
  Drainage drainage;
  drainage.receiver.resize(count);
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      const std::size_t i = surface.index(x, y);
      // steepest starts at 0, so only strictly lower neighbours count; a cell with none keeps
      // itself as receiver.
      float steepest = 0.0F;
      auto target = static_cast<std::int32_t>(i);
      for (int n = 0; n < 8; ++n) {
        const int nx = x + kNeighbourDx[n];
        const int ny = y + kNeighbourDy[n];
        if (nx < 0 || ny < 0 || nx >= surface.width || ny >= surface.height) continue;
        const std::size_t j = surface.index(nx, ny);
        // Dividing by step length ranks slopes fairly: a drop of 1.414 across a diagonal equals a
        // drop of 1 straight across.
        const float drop = (surface.cells[i] - surface.cells[j]) / neighbourDistance(n);
        if (drop > steepest) {
          steepest = drop;
          target = static_cast<std::int32_t>(j);
        }
      }
      drainage.receiver[i] = target;
    }
  }
  drainage.ascending.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    drainage.ascending[i] = static_cast<std::int32_t>(i);
  // Ties by index keep the order the same on every run.
  std::sort(drainage.ascending.begin(), drainage.ascending.end(),
            [&](std::int32_t a, std::int32_t b) {
              const float ha = surface.cells[static_cast<std::size_t>(a)];
              const float hb = surface.cells[static_cast<std::size_t>(b)];
              return ha < hb || (ha == hb && a < b);
            });
  drainage.area.assign(count, 1.0F);
  // Going from highest to lowest, a cell's area is complete before it is added to its strictly
  // lower receiver. A chain of three cells draining in turn gets areas 1, 2 and 3.
  for (std::size_t k = count; k-- > 0;) {
    const auto cell = static_cast<std::size_t>(drainage.ascending[k]);
    const auto target = static_cast<std::size_t>(drainage.receiver[cell]);
    if (target != cell) drainage.area[target] += drainage.area[cell];
  }
  return drainage;
}

}  // namespace picturegen
