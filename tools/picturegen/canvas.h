#pragma once

#include <functional>

#include "colour.h"
#include "grid.h"
#include "rgb_image.h"

namespace picturegen {

// A signed distance in pixels, negative inside the shape, and the box beyond which the shape
// surely does not reach, so that small marks cost only their own pixels.
struct Shape {
  std::function<float(float x, float y)> distance;
  float left;
  float top;
  float right;
  float bottom;
};

Shape circle(float centreX, float centreY, float radius);
Shape ring(float centreX, float centreY, float radius, float halfWidth);
// A thick line with round ends.
Shape stroke(float fromX, float fromY, float toX, float toY, float halfWidth);
Shape roundedBox(float left, float top, float right, float bottom, float cornerRadius);
Shape intersection(Shape a, Shape b);

// Paints shapes with anti-aliased edges taken from their distance functions, and keeps
// separately how much of each pixel the cockpit's structure covers.
class Canvas {
 public:
  Canvas(int width, int height);

  // Paints over what is there, leaving the structure mask alone: markings, shading, glass.
  void paint(const Shape& shape, Colour colour, float opacity = 1.0F);
  // Paints a part of the cockpit that hides the view.
  void build(const Shape& shape, Colour colour);
  // Paints with a colour that varies over the shape, e.g. a gradient or texture.
  void paintWith(const Shape& shape, const std::function<Colour(float x, float y)>& colourAt);

  RgbImage colours() const;
  // White where the view shows through, black where the cockpit hides it.
  RgbImage viewMask() const;

 private:
  void cover(const Shape& shape, const std::function<void(int x, int y, float coverage)>& action);

  Grid<Colour> paint_;
  Grid<float> structure_;
};

}  // namespace picturegen
