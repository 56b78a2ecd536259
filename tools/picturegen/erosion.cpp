#include "erosion.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "drainage.h"
#include "parallel_rows.h"

namespace picturegen {

void erodeByRivers(Grid<float>& heights, float strength, int iterations) {
  for (int iteration = 0; iteration < iterations; ++iteration) {
    // Water is routed over the filled surface so that it crosses pits, but only the real ground
    // is cut: filling it would leave flat plains wherever the relief enclosed a hollow.
    const Drainage drainage = analyseDrainage(fillDepressions(heights, 0.01F));
    for (const std::int32_t cell : drainage.ascending) {
      const auto i = static_cast<std::size_t>(cell);
      const auto target = static_cast<std::size_t>(drainage.receiver[i]);
      if (target == i || heights.cells[target] >= heights.cells[i]) continue;
      const int dx = std::abs(static_cast<int>(i % static_cast<std::size_t>(heights.width)) -
                              static_cast<int>(target % static_cast<std::size_t>(heights.width)));
      const float distance = dx != 0 && (i / static_cast<std::size_t>(heights.width)) !=
                                            (target / static_cast<std::size_t>(heights.width))
                                 ? 1.41421356F
                                 : 1.0F;
      const float factor = strength * std::sqrt(drainage.area[i]) / distance;
      heights.cells[i] = (heights.cells[i] + factor * heights.cells[target]) / (1.0F + factor);
    }
  }
}

void erodeByThermal(Grid<float>& heights, float talus, float rate, int passes) {
  Grid<float> next = heights;
  for (int pass = 0; pass < passes; ++pass) {
    parallelForRows(heights.height, [&](int y) {
      for (int x = 0; x < heights.width; ++x) {
        const float here = heights.at(x, y);
        float change = 0.0F;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const float difference = heights.clamped(x + dx, y + dy) - here;
            const float excess = std::fabs(difference) - talus;
            if (excess > 0.0F) change += difference > 0.0F ? excess : -excess;
          }
        }
        // Pairwise exchanges are symmetric, so the ground keeps its volume.
        next.at(x, y) = here + rate * change;
      }
    });
    std::swap(heights.cells, next.cells);
  }
}

}  // namespace picturegen
