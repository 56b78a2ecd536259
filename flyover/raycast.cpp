#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "flyover/main_window.h"
#include "framework/runtime/conversions.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/math.h"

namespace Main {

namespace {

constexpr double kMapSize = 1024.0;
constexpr std::int32_t kMapCells = 1024;

bool InsideMap(double x, double y) {
  return x > 0 && y > 0 && x < kMapSize && y < kMapSize;
}

// True once the running position can never pass the map test again: it lies beyond one edge
// and its step does not lead back (repeated addition of that step never crosses the edge), or it
// is no longer a finite number. The march would skip every later sample anyway.
bool NeverEntersMap(double x, double y, double dx, double dy) {
  if (!std::isfinite(x) || !std::isfinite(y)) return true;
  return (x <= 0 && !(dx > 0)) || (y <= 0 && !(dy > 0)) || (x >= kMapSize && !(dx < 0)) ||
         (y >= kMapSize && !(dy < 0));
}

}  // namespace

// One ray, marched a cell at a time from the camera; each sample paints the rows of its column
// that nothing nearer has painted, so the column is built from the bottom up.
//
// The window's values are read once: nothing in a call changes them. Each object is still tested
// for nil at the step that first needs it, and the checked reads stay for objects too small to
// hold every cell of the map; the plain reads below are for indexes proven in range.
void Main::Raycast(std::int32_t column, double startX, double startY, double targetX,
                   double targetY, double cosFactor) {
  double dx = targetX - startX;
  double dy = targetY - startY;
  const double length = fw::Sqrt(dx * dx + dy * dy);
  dx = dx / length;
  dy = dy / length;
  double x = startX;
  double y = startY;

  const fw::Int32Array2D* const heights = VoxelHeight.get();
  const bool heightsCoverMap = heights && heights->Covers(kMapCells, kMapCells);
  const fw::RGBSurface* const colours = VoxelMapRGB.get();
  const fw::Color* colourCells = nullptr;
  std::size_t colourStride = 0;
  if (colours && colours->Width() >= kMapCells && colours->Height() >= kMapCells) {
    colourCells = colours->Pixels().Row(0);
    colourStride = colours->Pixels().Stride();
  }
  fw::RGBSurface* const target = mBuildBufferRGB.get();
  // The painted column: its top pixel, its stride and how many rows it has (0 when the column is
  // outside the target, where writes do nothing).
  fw::Color* columnTop = nullptr;
  std::size_t targetStride = 0;
  std::int32_t targetRows = 0;
  if (target && target->Pixels().Contains(column, 0)) {
    columnTop = target->Pixels().Row(0) + column;
    targetStride = target->Pixels().Stride();
    targetRows = target->Height();
  }
  const std::int32_t eyeLevel = fw::WrappingAdd(hp, 128);
  const double horizon = static_cast<double>(vp);
  const std::int32_t rows = VoxHeight;
  const double depthPerStep = fw::Abs(cosFactor);
  const double lastStep = length - 20.0;

  std::int32_t limit = 256;
  std::int32_t steps = 0;
  // One sample's effect: the first row it would paint, and its colour, read when it paints.
  auto paint = [&](std::int32_t row, std::int32_t ix, std::int32_t iy) {
    if (row < rows && row < limit) {
      if (!target) fw::NotNil(mBuildBufferRGB, "mBuildBufferRGB");
      const fw::Color color = colourCells
                                  ? colourCells[static_cast<std::size_t>(iy) * colourStride +
                                                static_cast<std::size_t>(ix)]
                                  : colours->Pixel(ix, iy);
      const std::int32_t end = std::min(limit, targetRows);
      for (std::int32_t j = row; j < end; ++j) {
        columnTop[static_cast<std::size_t>(j) * targetStride] = color;
      }
    }
    if (row < limit) limit = row;
  };
  auto project = [&](std::int32_t height) {
    const std::int32_t term = fw::WrappingSub(eyeLevel, height);
    const double depth = depthPerStep * static_cast<double>(steps);
    const std::int32_t row = fw::ToInt32((static_cast<double>(term) / depth) * 100.0 - horizon);
    return row < 0 ? 0 : row;
  };

  if (!heightsCoverMap || !colours) {
    // A missing object fails at the first sample inside the map, and a small height array
    // part-way along the ray, after the samples before it have painted: one sample at a time.
    while (static_cast<double>(steps) < lastStep &&
           steps != std::numeric_limits<std::int32_t>::max()) {
      steps = steps + 1;
      x = x + dx;
      y = y + dy;
      if (!InsideMap(x, y)) {
        if (NeverEntersMap(x, y, dx, dy)) return;
        continue;
      }
      const std::int32_t ix = fw::ToInt32(x);
      const std::int32_t iy = fw::ToInt32(y);
      const std::int32_t height = fw::NotNil(VoxelHeight, "VoxelHeight")(ix, iy);
      if (!colours) fw::NotNil(VoxelMapRGB, "VoxelMapRGB");
      paint(project(height), ix, iy);
    }
    return;
  }

  // Nothing here can fail before a sample paints, so the rows of a batch of samples are
  // projected first, without waiting on each other's divisions, and then painted in order. A
  // painted pixel can be a pixel of the colour map, so colours are read only as samples paint.
  constexpr int kBatch = 64;
  std::int32_t batchRows[kBatch], batchX[kBatch], batchY[kBatch];
  bool more = true;
  while (more) {
    int count = 0;
    while (count < kBatch) {
      if (!(static_cast<double>(steps) < lastStep &&
            steps != std::numeric_limits<std::int32_t>::max())) {
        more = false;
        break;
      }
      steps = steps + 1;
      x = x + dx;
      y = y + dy;
      if (!InsideMap(x, y)) {
        if (NeverEntersMap(x, y, dx, dy)) {
          more = false;
          break;
        }
        continue;
      }
      // Inside the map both lie in (0, 1024): the conversion is a plain truncation.
      const auto ix = static_cast<std::int32_t>(x);
      const auto iy = static_cast<std::int32_t>(y);
      batchRows[count] = project(heights->Unchecked(ix, iy));
      batchX[count] = ix;
      batchY[count] = iy;
      ++count;
    }
    for (int k = 0; k < count; ++k) {
      paint(batchRows[k], batchX[k], batchY[k]);
      // Every row is taken: later samples could neither paint nor fail.
      if (limit == 0) return;
    }
  }
}

}  // namespace Main
