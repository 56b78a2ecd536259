/*
 * Paints a landscape's two pictures from a Terrain: a grey height picture and a lit colour
 * picture. It takes the top surface (water or ground, whichever is higher), lights it with
 * lightSurface and derives a wetness grid from drainage area. Then, row by row in parallel, it
 * asks the style's groundColour for an albedo, lights it with sun and sky, and passes wet cells
 * through waterColour. Each row writes only its own pixels and reads shared grids that are already
 * finished, so the bytes do not depend on the thread count.
 */
#include "landscape_painter.h"

#include <cmath>

#include "drainage.h"
#include "lighting.h"
#include "parallel_rows.h"

namespace picturegen {
namespace {

constexpr Colour kSunColour{1.32F, 1.12F, 0.86F};
constexpr Colour kSkyColour{0.42F, 0.50F, 0.66F};
constexpr Colour kSkyReflection{0.62F, 0.70F, 0.80F};

// Uses the ground width for both sides, so the terrain is taken to be square; each cell holds the
// higher of water level and ground.
Grid<float> surfaceOf(const Terrain& terrain) {
  const int size = terrain.ground.width;
  Grid<float> surface(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x)
      surface.at(x, y) = terrain.surface(x, y);
  }
  return surface;
}

Grid<float> wetnessOf(const Grid<float>& surface) {
  // Depressions are filled before drainage is analysed, so flow can cross pits and lakes instead
  // of ending in them.
  const Drainage drainage = analyseDrainage(fillDepressions(surface, 0.01F));
  // The drainage area is counted in cells of this grid and is converted to kMapSize cells. At size
  // 512 the scale is 0.5, so an area of 100 cells counts as 400 map cells.
  const float scale = static_cast<float>(surface.width) / static_cast<float>(kMapSize);
  Grid<float> wetness(surface.width, surface.height);
  for (std::size_t i = 0; i < wetness.cells.size(); ++i) {
    // An area of 900 map cells gives sqrt 30, then 30/30 - 0.05 = 0.95. Wetness is zero below 2.25
    // map cells and reaches 1 at about 992.
    wetness.cells[i] = clamp01(std::sqrt(drainage.area[i] / (scale * scale)) / 30.0F - 0.05F);
  }
  return wetness;
}

Colour waterColour(const LandscapeStyle& style, Colour litBed, float depth, float sun, float sky) {
  // With clarity 14 and depth 7, seen is 0.5, bedVisible is 0.25, and the lit bed is blended in at
  // 0.2.
  const float seen = clamp01(depth / style.waterClarity);
  const float bedVisible = (1.0F - seen) * (1.0F - seen);
  const Colour body = style.shallowWater * (1.0F - seen) + style.deepWater * seen;
  // The water body takes a weaker share of the sun (0.55) than dry ground does, but more sky.
  const Colour lit = body * (kSunColour * (0.55F * sun) + kSkyColour * (0.9F * sky));
  const Colour seenThrough = mix(lit, litBed, bedVisible * 0.8F);
  // The sky reflection strengthens with direct sun, from 0.12 in shade up to 0.22.
  return seenThrough * 0.82F + kSkyReflection * (0.12F + 0.1F * sun);
}

}  // namespace

LandscapePictures paintLandscape(const Terrain& terrain, const LandscapeStyle& style) {
  const int size = terrain.ground.width;
  const Grid<float> surface = surfaceOf(terrain);
  const Lighting lighting = lightSurface(surface);
  const Grid<float> wetness = wetnessOf(surface);
  LandscapePictures pictures{RgbImage(size, size), RgbImage(size, size)};
  parallelForRows(size, [&](int y) {
    for (int x = 0; x < size; ++x) {
      const std::uint8_t h = heightByte(surface.at(x, y));
      pictures.heights.set(x, y, h, h, h);
      const float depth = terrain.waterDepth(x, y);
      const float sun = lighting.sun.at(x, y);
      const float sky = lighting.sky.at(x, y);
      const CellFacts facts{mapCoordinate(x, size),
                            mapCoordinate(y, size),
                            terrain.ground.at(x, y),
                            depth,
                            lighting.steepness.at(x, y),
                            wetness.at(x, y),
                            sun};
      const Colour albedo = style.groundColour(facts);
      const Colour lit = albedo * (kSunColour * sun + kSkyColour * sky);
      // Here lit is the bed lit as if it were dry; water cells then tint it and reflect the sky
      // over it.
      const Colour colour = depth > 0.0F ? waterColour(style, lit, depth, sun, sky) : lit;
      pictures.colours.set(x, y, toByte(colour.r), toByte(colour.g), toByte(colour.b));
    }
  });
  return pictures;
}

}  // namespace picturegen
