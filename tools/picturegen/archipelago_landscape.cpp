/*
 * Builds the island landscape. archipelagoHeight takes, at each point, the highest of eight island
 * rises and shapes it with coast and ridge noise over a noisy seabed. archipelagoTerrain samples
 * that height, erodes, lowers the start and sets every cell's water level to kSeaLevel.
 * archipelagoGround colours water-covered cells as sand and dry cells from grass, jungle, rock and
 * beach.
 */
#include <cmath>

#include "erosion.h"
#include "landscapes.h"
#include "noise.h"
#include "terrain_shaping.h"

namespace picturegen {
namespace {

constexpr std::uint32_t kSeed = 0xa5c4e1U;
// The same level is used both for the terrain's water and for placing the beach band.
constexpr float kSeaLevel = 44.0F;

struct Island {
  float x;
  float y;
  float radius;
  float height;
};

// The big volcanic island lies straight ahead of the start, the smaller ones around it.
constexpr Island kIslands[] = {{512.0F, 470.0F, 170.0F, 175.0F}, {330.0F, 610.0F, 90.0F, 90.0F},
                               {700.0F, 620.0F, 80.0F, 80.0F},   {640.0F, 330.0F, 110.0F, 110.0F},
                               {250.0F, 360.0F, 120.0F, 100.0F}, {820.0F, 420.0F, 100.0F, 95.0F},
                               {180.0F, 820.0F, 110.0F, 70.0F},  {860.0F, 860.0F, 120.0F, 80.0F}};

float archipelagoHeight(float mapX, float mapY) {
  float land = 0.0F;
  for (const Island& island : kIslands) {
    const float dx = mapX - island.x;
    const float dy = mapY - island.y;
    const float r = std::sqrt(dx * dx + dy * dy) / island.radius;
    // The rise falls from the island's full height at its centre to 0 at its radius; at r 0.5,
    // smoothstep gives 0.5, so half the height.
    const float rise = island.height * (1.0F - smoothstep(0.0F, 1.0F, r));
    // Taking the larger rise rather than the sum keeps overlapping islands from stacking.
    land = land > rise ? land : rise;
  }
  const float coast = fractalNoise(mapX / 120.0F, mapY / 120.0F, kSeed + 1, 7);
  const float ridges = ridgedNoise(mapX / 150.0F, mapY / 150.0F, kSeed + 2, 6);
  const float seabed = 24.0F + 10.0F * fractalNoise(mapX / 200.0F, mapY / 200.0F, kSeed + 3, 4);
  // Coast noise both scales the land and adds up to 18 everywhere, so shorelines wander even where
  // no island rises.
  return seabed + land * (0.75F + 0.5F * coast) + land * 0.3F * ridges + 18.0F * coast;
}

}  // namespace

Terrain archipelagoTerrain(int size) {
  Terrain terrain(size);
  raiseGround(terrain, archipelagoHeight);
  erodeByRivers(terrain.ground, 0.005F, 6);
  erodeByThermal(terrain.ground, 2.2F, 0.04F, 10);
  lowerAroundStart(terrain, 36.0F, 70.0F);
  // Every cell gets the one level, kSeaLevel, instead of the fillLakes step the other landscapes
  // use.
  for (float& level : terrain.waterLevel.cells)
    level = kSeaLevel;
  return terrain;
}

Colour archipelagoGround(const CellFacts& cell) {
  const Colour seabedSand{0.86F, 0.80F, 0.60F};
  const Colour beach{0.90F, 0.82F, 0.60F};
  const Colour jungle{0.14F, 0.32F, 0.10F};
  const Colour grass{0.38F, 0.50F, 0.18F};
  const Colour rock{0.36F, 0.31F, 0.28F};
  const float patches = fractalNoise(cell.mapX / 35.0F, cell.mapY / 35.0F, kSeed + 7, 5);
  const float grain = fractalNoise(cell.mapX / 5.0F, cell.mapY / 5.0F, kSeed + 8, 3);
  // Water-covered cells stop here, varied only in brightness by grain.
  if (cell.waterDepth > 0.0F) return seabedSand * (0.85F + 0.1F * grain);
  Colour ground = mix(grass, jungle, clamp01(0.5F + patches + cell.wetness));
  // Rock comes in either on steep cells or on ground from 140 upward.
  ground = mix(ground, rock,
               smoothstep(0.35F, 0.6F, cell.steepness + 0.08F * grain) +
                   smoothstep(140.0F, 170.0F, cell.ground));
  // The weights run from high to low, so the beach is full at about sea level + 1 and gone above
  // sea level + 4 + 2*patches.
  return mix(ground, beach,
             smoothstep(kSeaLevel + 4.0F + 2.0F * patches, kSeaLevel + 1.0F, cell.ground));
}

}  // namespace picturegen
