#include <cmath>

#include "erosion.h"
#include "landscapes.h"
#include "noise.h"
#include "terrain_shaping.h"

namespace picturegen {
namespace {

constexpr std::uint32_t kSeed = 0xa7a11eU;

float autumnHeight(float mapX, float mapY) {
  const float hills = 0.5F + 0.5F * fractalNoise(mapX / 150.0F, mapY / 150.0F, kSeed + 1, 7);
  const float farRange = smoothstep(640.0F, 330.0F, mapY);
  const float ridges = ridgedNoise(mapX / 200.0F, mapY / 200.0F, kSeed + 2, 6);
  // Scoured hollows between the hills, where the lakes gather.
  const float hollows = smoothstep(
      0.15F, 0.55F, 0.5F + 0.5F * fractalNoise(mapX / 90.0F, mapY / 90.0F, kSeed + 3, 3));
  return 30.0F + 70.0F * hills + farRange * (55.0F + 110.0F * ridges) - 12.0F * (1.0F - hollows);
}

}  // namespace

Terrain autumnTerrain(int size) {
  Terrain terrain(size);
  raiseGround(terrain, autumnHeight);
  erodeByRivers(terrain.ground, 0.004F, 6);
  erodeByThermal(terrain.ground, 2.0F, 0.04F, 10);
  carveBasin(terrain, 545.0F, 585.0F, 50.0F, 14.0F);
  lowerAroundStart(terrain, 46.0F, 60.0F);
  fillLakes(terrain, 3.0F);
  return terrain;
}

Colour autumnGround(const CellFacts& cell) {
  const Colour orange{0.74F, 0.36F, 0.09F};
  const Colour red{0.58F, 0.15F, 0.07F};
  const Colour yellow{0.80F, 0.62F, 0.16F};
  const Colour evergreen{0.13F, 0.22F, 0.11F};
  const Colour meadow{0.50F, 0.48F, 0.22F};
  const Colour rock{0.42F, 0.38F, 0.33F};
  const float canopy = fractalNoise(cell.mapX / 28.0F, cell.mapY / 28.0F, kSeed + 7, 5);
  const float species = fractalNoise(cell.mapX / 60.0F, cell.mapY / 60.0F, kSeed + 8, 4);
  const float grain = fractalNoise(cell.mapX / 4.0F, cell.mapY / 4.0F, kSeed + 9, 2);
  Colour trees = mix(orange, red, clamp01(0.5F + 1.5F * canopy));
  trees = mix(trees, yellow, clamp01(0.8F * species + 0.3F * grain));
  trees = mix(trees, evergreen, smoothstep(0.15F, 0.45F, -species + 0.2F * cell.ground / 100.0F));
  trees = trees * (0.85F + 0.3F * grain);
  // Clearings only on level ground, in patches, leaving the damp hollows to the trees.
  const float open = smoothstep(0.06F, 0.01F, cell.steepness) * smoothstep(0.1F, 0.4F, canopy) *
                     (1.0F - cell.wetness);
  Colour ground = mix(trees, meadow, open);
  return mix(ground, rock, smoothstep(0.45F, 0.7F, cell.steepness));
}

}  // namespace picturegen
