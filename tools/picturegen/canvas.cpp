/*
 * Rasterises shapes, each given as a signed distance function with a bounding box, onto a grid of
 * float colours, while a second grid records how much built structure covers each pixel. The shape
 * builders return a distance that is negative inside and zero on the edge, with a box padded by a
 * pixel. Canvas::cover turns distance into per-pixel coverage for paint, build and paintWith.
 * colours and viewMask convert the two grids to RGB images, and the mask is white where nothing
 * was built.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

#include "parallel_rows.h"

namespace picturegen {
namespace {

float length(float dx, float dy) {
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

Shape circle(float centreX, float centreY, float radius) {
  // The distance to the centre minus the radius; for example, a point 3 from the centre of a
  // radius-5 circle gives -2.
  return {[=](float x, float y) { return length(x - centreX, y - centreY) - radius; },
          centreX - radius - 1.0F, centreY - radius - 1.0F, centreX + radius + 1.0F,
          centreY + radius + 1.0F};
}

Shape ring(float centreX, float centreY, float radius, float halfWidth) {
  const float reach = radius + halfWidth + 1.0F;
  return {[=](float x, float y) {
            // The distance from the circle line minus the half width, so the band radius ±
            // halfWidth counts as inside.
            return std::fabs(length(x - centreX, y - centreY) - radius) - halfWidth;
          },
          centreX - reach, centreY - reach, centreX + reach, centreY + reach};
}

Shape stroke(float fromX, float fromY, float toX, float toY, float halfWidth) {
  const float reach = halfWidth + 1.0F;
  return {[=](float x, float y) {
            const float dx = toX - fromX;
            const float dy = toY - fromY;
            // Projects the point onto the segment and clamps the result to 0..1, so points past
            // either end measure to the nearest endpoint.
            const float along =
                std::clamp(((x - fromX) * dx + (y - fromY) * dy) / (dx * dx + dy * dy), 0.0F, 1.0F);
            return length(x - fromX - dx * along, y - fromY - dy * along) - halfWidth;
          },
          std::min(fromX, toX) - reach, std::min(fromY, toY) - reach, std::max(fromX, toX) + reach,
          std::max(fromY, toY) + reach};
}

Shape roundedBox(float left, float top, float right, float bottom, float cornerRadius) {
  return {[=](float x, float y) {
            // The box is shrunk by the corner radius, and subtracting that radius from the
            // distance to the inner box rounds the corners.
            const float halfW = (right - left) * 0.5F - cornerRadius;
            const float halfH = (bottom - top) * 0.5F - cornerRadius;
            const float qx = std::fabs(x - (left + right) * 0.5F) - halfW;
            const float qy = std::fabs(y - (top + bottom) * 0.5F) - halfH;
            const float outside = length(std::max(qx, 0.0F), std::max(qy, 0.0F));
            // outside is the distance beyond the inner box; inside it, the min term gives the
            // negative depth instead.
            return outside + std::min(std::max(qx, qy), 0.0F) - cornerRadius;
          },
          left - 1.0F, top - 1.0F, right + 1.0F, bottom + 1.0F};
}

Shape intersection(Shape a, Shape b) {
  // The box is the overlap of both boxes, and the larger of the two distances is negative only
  // where a point is inside both.
  const float left = std::max(a.left, b.left);
  const float top = std::max(a.top, b.top);
  const float right = std::min(a.right, b.right);
  const float bottom = std::min(a.bottom, b.bottom);
  return {[da = std::move(a.distance), db = std::move(b.distance)](float x, float y) {
            return std::max(da(x, y), db(x, y));
          },
          left, top, right, bottom};
}

Canvas::Canvas(int width, int height) : paint_(width, height), structure_(width, height) {}

void Canvas::cover(const Shape& shape,
                   const std::function<void(int x, int y, float coverage)>& action) {
  // Pixel bounds are clamped to the canvas; right and bottom are exclusive, so +1 keeps the pixel
  // under the box's ceiling.
  const int left = std::max(0, static_cast<int>(std::floor(shape.left)));
  const int top = std::max(0, static_cast<int>(std::floor(shape.top)));
  const int right = std::min(paint_.width, static_cast<int>(std::ceil(shape.right)) + 1);
  const int bottom = std::min(paint_.height, static_cast<int>(std::ceil(shape.bottom)) + 1);
  // A box lying wholly off the canvas, or an empty one, draws nothing.
  if (left >= right || top >= bottom) return;
  // Each row is handled by one task, and every action writes only the pixel it is given.
  parallelForRows(bottom - top, [&](int row) {
    const int y = top + row;
    for (int x = left; x < right; ++x) {
      // A pixel-wide ramp across the edge is what anti-aliases every shape.
      const float coverage = clamp01(
          0.5F - shape.distance(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F));
      if (coverage > 0.0F) action(x, y, coverage);
    }
  });
}

void Canvas::paint(const Shape& shape, Colour colour, float opacity) {
  cover(shape, [&](int x, int y, float coverage) {
    // Opacity scales coverage, so paint blends over whatever is already there.
    paint_.at(x, y) = mix(paint_.at(x, y), colour, coverage * opacity);
  });
}

void Canvas::build(const Shape& shape, Colour colour) {
  cover(shape, [&](int x, int y, float coverage) {
    // Where nothing was built yet the colour is taken whole, so that the edge pixels the mask
    // lets partly through carry the part's own colour and not a blend with empty paint.
    const float previous = structure_.at(x, y);
    paint_.at(x, y) = previous > 0.0F ? mix(paint_.at(x, y), colour, coverage) : colour;
    // Structure keeps the largest coverage seen so far, and later parts never lower it.
    structure_.at(x, y) = std::max(previous, coverage);
  });
}

void Canvas::paintWith(const Shape& shape,
                       const std::function<Colour(float x, float y)>& colourAt) {
  cover(shape, [&](int x, int y, float coverage) {
    paint_.at(x, y) =
        mix(paint_.at(x, y), colourAt(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F),
            coverage);
  });
}

RgbImage Canvas::colours() const {
  RgbImage image(paint_.width, paint_.height);
  for (int y = 0; y < paint_.height; ++y) {
    for (int x = 0; x < paint_.width; ++x) {
      const Colour& c = paint_.at(x, y);
      image.set(x, y, toByte(c.r), toByte(c.g), toByte(c.b));
    }
  }
  return image;
}

RgbImage Canvas::viewMask() const {
  RgbImage image(paint_.width, paint_.height);
  for (int y = 0; y < paint_.height; ++y) {
    for (int x = 0; x < paint_.width; ++x) {
      // The mask is the inverse of structure: fully built pixels become 0, unbuilt pixels 255 and
      // partly covered edges grey.
      const std::uint8_t open = toByte(1.0F - structure_.at(x, y));
      image.set(x, y, open, open, open);
    }
  }
  return image;
}

}  // namespace picturegen
