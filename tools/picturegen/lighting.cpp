/*
 * Works out per-cell direct sun, sky light and steepness for a height surface whose heights are
 * scaled by kVerticalScale. Direct sun is how much a cell faces the sun, times a soft shadow found
 * by marching toward the sun through bilinear samples. Sky light is the openness of the slope
 * times two occlusion factors taken from blurs of radius 4 and 20. Rows run in parallel and read
 * only the surface and its blurs.
 */
#include "lighting.h"

#include <algorithm>
#include <cmath>

#include "blur.h"
#include "parallel_rows.h"

namespace picturegen {
namespace {

// A height unit looks about half a cell tall from the cockpit.
constexpr float kVerticalScale = 0.5F;

// Sun in the south-west, behind the pilot's left shoulder at the start, 24.6 degrees high:
// fronts facing the start camera are lit and shadows fall away from it.
constexpr float kSunX = -0.7798F;
constexpr float kSunY = 0.4679F;
constexpr float kSunZ = 0.4159F;
// The planar direction is (kSunX, kSunY) normalised, with length 0.9094. The rise per cell is
// kSunZ / 0.9094 = 0.4573.
constexpr float kSunPlanarX = -0.8575F;
constexpr float kSunPlanarY = 0.5145F;
constexpr float kSunRisePerCell = 0.4573F;

// How fast a shadow's edge softens with the distance to what casts it.
constexpr float kPenumbraSharpness = 9.0F;

// Edge reads are clamped. At (2.25, 3.5) columns 2 and 3 are weighted 0.75 and 0.25, and rows 3
// and 4 are weighted equally.
float sampleBilinear(const Grid<float>& field, float x, float y) {
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(ix);
  const float fy = y - static_cast<float>(iy);
  const float top =
      field.clamped(ix, iy) + (field.clamped(ix + 1, iy) - field.clamped(ix, iy)) * fx;
  const float bottom =
      field.clamped(ix, iy + 1) + (field.clamped(ix + 1, iy + 1) - field.clamped(ix, iy + 1)) * fx;
  return top + (bottom - top) * fy;
}

float castShadow(const Grid<float>& surface, int x, int y, float highest) {
  const float startHeight = surface.at(x, y) * kVerticalScale;
  float visible = 1.0F;
  // Steps are one cell until t passes about 16.7; after that they grow by 6% of t, so long rays
  // take fewer samples.
  for (float t = 1.0F;; t += std::max(1.0F, t * 0.06F)) {
    const float sx = static_cast<float>(x) + kSunPlanarX * t;
    const float sy = static_cast<float>(y) + kSunPlanarY * t;
    const float rayHeight = startHeight + kSunRisePerCell * t;
    // The march stops once the ray is above the highest point, since nothing further can block it,
    // or once it leaves the grid. Cells near the sunward edge therefore count as unshadowed.
    if (rayHeight > highest || sx < 0.0F || sy < 0.0F ||
        sx > static_cast<float>(surface.width - 1) || sy > static_cast<float>(surface.height - 1)) {
      break;
    }
    const float clearance = rayHeight - sampleBilinear(surface, sx, sy) * kVerticalScale;
    // The penumbra term keeps the smallest clearance-to-distance ratio. A clearance of 0.5 at t =
    // 9 gives 9 * 0.5 / 9 = 0.5 light.
    visible = std::min(visible, kPenumbraSharpness * clearance / t);
    if (visible <= 0.0F) return 0.0F;
  }
  return visible;
}

// A hollow is positive where the surroundings are higher. Ten height units give 5 scaled, so 1 -
// 0.175 = 0.825; the floor of 0.35 is reached at about 18.6 scaled.
float occlusion(float height, float around) {
  const float hollow = (around - height) * kVerticalScale;
  return std::clamp(1.0F - hollow * 0.035F, 0.35F, 1.0F);
}

}  // namespace

Lighting lightSurface(const Grid<float>& surface) {
  const int w = surface.width;
  const int h = surface.height;
  Lighting lighting{Grid<float>(w, h), Grid<float>(w, h), Grid<float>(w, h)};
  const Grid<float> nearAverage = blur(surface, 4);
  const Grid<float> wideAverage = blur(surface, 20);
  const float highest =
      *std::max_element(surface.cells.begin(), surface.cells.end()) * kVerticalScale + 1.0F;
  parallelForRows(h, [&](int y) {
    for (int x = 0; x < w; ++x) {
      const float gx =
          (surface.clamped(x + 1, y) - surface.clamped(x - 1, y)) * 0.5F * kVerticalScale;
      const float gy =
          (surface.clamped(x, y + 1) - surface.clamped(x, y - 1)) * 0.5F * kVerticalScale;
      const float length = std::sqrt(gx * gx + gy * gy + 1.0F);
      // The unnormalised normal is (-gx, -gy, 1); dotting it with the unit sun vector and dividing
      // by length gives the cosine of the incidence angle.
      const float facing = (-gx * kSunX - gy * kSunY + kSunZ) / length;
      const float direct = std::max(0.0F, facing);
      lighting.sun.at(x, y) = direct > 0.0F ? direct * castShadow(surface, x, y, highest) : 0.0F;
      const float height = surface.at(x, y);
      // Flat ground (length 1) sees the full sky; a vertical wall tends towards 0.5.
      const float openSky = 0.5F + 0.5F / length;
      lighting.sky.at(x, y) = openSky * occlusion(height, nearAverage.at(x, y)) *
                              occlusion(height, wideAverage.at(x, y) * 0.5F + height * 0.5F);
      // This is 1 minus the cosine of the slope angle: 0 when flat and 0.29 at 45 degrees.
      lighting.steepness.at(x, y) = 1.0F - 1.0F / length;
    }
  });
  return lighting;
}

}  // namespace picturegen
