#include "blur.h"

#include "parallel_rows.h"

namespace picturegen {
namespace {

// Sums along each line in double precision, in a fixed order, so that the result never
// depends on how rows are spread over threads.
void boxAlongRows(const Grid<float>& source, Grid<float>& target, int radius) {
  parallelForRows(source.height, [&](int y) {
    double sum = 0.0;
    for (int x = -radius - 1; x < radius; ++x)
      sum += source.clamped(x, y);
    const double scale = 1.0 / (2.0 * radius + 1.0);
    for (int x = 0; x < source.width; ++x) {
      sum += source.clamped(x + radius, y) - source.clamped(x - radius - 1, y);
      target.at(x, y) = static_cast<float>(sum * scale);
    }
  });
}

Grid<float> transposed(const Grid<float>& field) {
  Grid<float> result(field.height, field.width);
  parallelForRows(field.width, [&](int x) {
    for (int y = 0; y < field.height; ++y)
      result.at(y, x) = field.at(x, y);
  });
  return result;
}

Grid<float> boxTwiceAlongRows(const Grid<float>& field, int radius) {
  Grid<float> once(field.width, field.height);
  Grid<float> twice(field.width, field.height);
  boxAlongRows(field, once, radius);
  boxAlongRows(once, twice, radius);
  return twice;
}

}  // namespace

Grid<float> blur(const Grid<float>& field, int radius) {
  const Grid<float> rowsDone = boxTwiceAlongRows(field, radius);
  return transposed(boxTwiceAlongRows(transposed(rowsDone), radius));
}

}  // namespace picturegen
