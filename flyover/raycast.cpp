#include <cmath>
#include <cstdint>
#include <limits>

#include "flyover/main_window.h"
#include "framework/runtime/conversions.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/math.h"

namespace Main {

namespace {

constexpr double kMapSize = 1024.0;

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
void Main::Raycast(std::int32_t column, double startX, double startY, double targetX,
                   double targetY, double cosFactor) {
  double dx = targetX - startX;
  double dy = targetY - startY;
  const double length = fw::Sqrt(dx * dx + dy * dy);
  dx = dx / length;
  dy = dy / length;
  double x = startX;
  double y = startY;

  std::int32_t limit = 256;
  std::int32_t steps = 0;
  // The step count is an Int32; a ray too long to count ends where the count would wrap.
  while (static_cast<double>(steps) < length - 20.0 &&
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
    const fw::Color color = fw::NotNil(VoxelMapRGB, "VoxelMapRGB").Pixel(ix, iy);
    const std::int32_t term = fw::WrappingSub(fw::WrappingAdd(hp, 128), height);
    const double depth = fw::Abs(cosFactor) * static_cast<double>(steps);
    std::int32_t row =
        fw::ToInt32((static_cast<double>(term) / depth) * 100.0 - static_cast<double>(vp));
    if (row < 0) row = 0;
    if (row < VoxHeight) {
      for (std::int32_t j = row; j < limit; ++j) {
        fw::NotNil(mBuildBufferRGB, "mBuildBufferRGB").Pixel(column, j, color);
      }
    }
    if (row < limit) limit = row;
  }
}

}  // namespace Main
