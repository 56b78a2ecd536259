/*
 * Builds the alpine landscape. alpineHeight gives a height for any map point from noise fields
 * shaped around a winding valley and a massif at low y. alpineTerrain samples that height, then
 * erodes, carves a basin, lowers the start area and fills lakes, in that order. alpineGround picks
 * each cell's colour from its height, steepness and wetness. Every noise field is seeded from
 * kSeed plus its own offset, so the result repeats from run to run.
 */
#include <cmath>

#include "erosion.h"
#include "landscapes.h"
#include "noise.h"
#include "terrain_shaping.h"

namespace picturegen {
namespace {

constexpr std::uint32_t kSeed = 0xa1b0e5U;

// The valley the pilot starts in winds north and ends under the high massif.
float valleyCentre(float mapY) {
  // The noise is sampled along y only, with x fixed at 3.7, so the valley's centre line shifts
  // sideways as y changes.
  return 512.0F + 70.0F * fractalNoise(mapY / 300.0F, 3.7F, kSeed + 1, 3);
}

float valleyHalfWidth(float mapY) {
  // The valley widens as y grows: the half width is 70 at y 400, 130 at y 900 and 22 at y 0.
  return 70.0F + 0.12F * (mapY - 400.0F);
}

float alpineHeight(float mapX, float mapY) {
  // across is the distance from the centre line in half widths: 0 on the line and 1 at the
  // valley's edge.
  const float across = std::fabs(mapX - valleyCentre(mapY)) / valleyHalfWidth(mapY);
  const float valleySides = smoothstep(0.35F, 1.6F, across);
  // The edges are given from high to low, so this weight is largest at small y, where the massif
  // stands.
  const float massif = smoothstep(470.0F, 300.0F, mapY);
  // Taking the larger weight keeps whichever effect is stronger instead of adding the two.
  const float mountainous = valleySides > massif ? valleySides : massif;
  const float ridges = ridgedNoise(mapX / 260.0F, mapY / 260.0F, kSeed + 2, 8);
  const float relief = 0.5F + 0.5F * fractalNoise(mapX / 180.0F, mapY / 180.0F, kSeed + 3, 7);
  // The base height rises by 0.03 per unit as y falls below 600; for example, y 300 adds 9.
  const float floor = 24.0F + 10.0F * fractalNoise(mapX / 90.0F, mapY / 90.0F, kSeed + 4, 4) +
                      0.03F * (mapY > 600.0F ? 0.0F : 600.0F - mapY);
  // The ground climbs steadily away from the valley so that its hollows stay small and the
  // rivers find their way down to it.
  const float raw = floor + mountainous * (30.0F + 12.0F * (across < 3.0F ? across : 3.0F) +
                                           70.0F * relief + 115.0F * ridges);
  // Peaks bend towards the top of the height range instead of being cut off by it.
  return raw < 200.0F ? raw : 200.0F + 50.0F * (raw - 200.0F) / (50.0F + (raw - 200.0F));
}

}  // namespace

Terrain alpineTerrain(int size) {
  Terrain terrain(size);
  raiseGround(terrain, alpineHeight);
  // Both erosions run before the basin and the lowering of the start, so those later shapes are
  // not worn away.
  erodeByRivers(terrain.ground, 0.006F, 8);
  erodeByThermal(terrain.ground, 2.6F, 0.04F, 12);
  carveBasin(terrain, 505.0F, 575.0F, 50.0F, 16.0F);
  lowerAroundStart(terrain, 50.0F, 60.0F);
  // Lakes are filled last, over the final ground.
  fillLakes(terrain, 8.0F);
  return terrain;
}

Colour alpineGround(const CellFacts& cell) {
  const Colour meadow{0.34F, 0.46F, 0.17F};
  const Colour wetMeadow{0.22F, 0.36F, 0.14F};
  const Colour forest{0.11F, 0.20F, 0.10F};
  const Colour rock{0.40F, 0.37F, 0.34F};
  const Colour darkRock{0.26F, 0.24F, 0.23F};
  const Colour snow{0.80F, 0.83F, 0.88F};
  const float patches = fractalNoise(cell.mapX / 40.0F, cell.mapY / 40.0F, kSeed + 9, 5);
  const float grain = fractalNoise(cell.mapX / 6.0F, cell.mapY / 6.0F, kSeed + 10, 3);
  Colour ground = mix(meadow, wetMeadow, clamp01(cell.wetness * 1.5F));
  // The tree line wanders 20 per unit of patch noise around 120.
  const float treeLine = 120.0F + 20.0F * patches;
  // The three factors multiply: forest needs enough patch noise after wetness is taken off, ground
  // below the tree line and a gentle slope, and any one of them can clear it.
  const float forested = smoothstep(0.1F, 0.35F, patches + 0.25F - cell.wetness * 0.3F) *
                         smoothstep(treeLine, treeLine - 25.0F, cell.ground) *
                         smoothstep(0.3F, 0.18F, cell.steepness);
  ground = mix(ground, forest, forested);
  const float rocky = smoothstep(0.16F, 0.32F, cell.steepness + 0.05F * grain) +
                      smoothstep(treeLine + 10.0F, treeLine + 50.0F, cell.ground) * 0.6F;
  ground = mix(ground, mix(rock, darkRock, clamp01(0.5F + grain)), clamp01(rocky));
  const float snowLine = 152.0F + 18.0F * patches;
  // Grain moves the snow line by 10 per noise unit to give it a ragged edge, and the steepness
  // factor keeps snow off steep cells.
  const float snowy = smoothstep(snowLine, snowLine + 25.0F, cell.ground + 10.0F * grain) *
                      smoothstep(0.42F, 0.26F, cell.steepness);
  return mix(ground, snow, snowy);
}

}  // namespace picturegen
