#include <cmath>

#include "erosion.h"
#include "landscapes.h"
#include "noise.h"
#include "terrain_shaping.h"

namespace picturegen {
namespace {

constexpr std::uint32_t kSeed = 0xa7a11eU;

float autumnHeight(float mapX, float mapY) {
  // Few octaves: finer bumps would light the magnified near ground cell by cell.
  const float hills = 0.5F + 0.5F * fractalNoise(mapX / 150.0F, mapY / 150.0F, kSeed + 1, 5);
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

// Seen from a low helicopter every near cell is a block a few dozen pixels wide, so the
// colours change only over whole groves: the fields below vary over ten cells or more, their
// blends are soft, and the finest field mostly nudges the brightness.
Colour autumnGround(const CellFacts& cell) {
  const Colour crimson{0.56F, 0.14F, 0.07F};
  const Colour orange{0.68F, 0.33F, 0.10F};
  const Colour gold{0.74F, 0.54F, 0.16F};
  const Colour paleBirch{0.66F, 0.60F, 0.26F};
  const Colour evergreen{0.13F, 0.22F, 0.11F};
  const Colour meadow{0.50F, 0.48F, 0.22F};
  const Colour rock{0.42F, 0.38F, 0.33F};
  const float groves = fractalNoise(cell.mapX / 90.0F, cell.mapY / 90.0F, kSeed + 7, 3);
  const float species = fractalNoise(cell.mapX / 55.0F, cell.mapY / 55.0F, kSeed + 8, 3);
  const float conifers = fractalNoise(cell.mapX / 70.0F, cell.mapY / 70.0F, kSeed + 10, 3);
  const float stands = fractalNoise(cell.mapX / 24.0F, cell.mapY / 24.0F, kSeed + 11, 2);
  const float dapple = fractalNoise(cell.mapX / 10.0F, cell.mapY / 10.0F, kSeed + 9, 1);
  // One hue scale, red through orange and gold to the paling birches, so that neighbouring
  // groves blend through the colours between them instead of meeting at a seam.
  const float hue =
      clamp01(0.4F + 0.6F * species + 0.2F * groves + 0.45F * stands + 0.05F * dapple);
  Colour trees = hue < 0.35F   ? mix(crimson, orange, smoothstep(0.0F, 0.35F, hue))
                 : hue < 0.75F ? mix(orange, gold, smoothstep(0.35F, 0.75F, hue))
                               : mix(gold, paleBirch, smoothstep(0.75F, 1.0F, hue));
  // Conifers hold the higher, colder ground.
  const float evergreenShare =
      smoothstep(-0.2F, 0.45F, conifers + 0.2F * stands + 0.25F * (cell.ground - 80.0F) / 80.0F);
  trees = mix(trees, evergreen, evergreenShare);
  trees = trees * (0.9F + 0.12F * dapple);
  // Clearings lie on broad level ground between the groves; the damp valley floors stay wooded.
  const float open = smoothstep(0.2F, 0.06F, cell.steepness) *
                     smoothstep(0.0F, 0.45F, groves - 0.25F * stands) *
                     (1.0F - 0.6F * cell.wetness);
  const Colour ground = mix(trees, meadow, open);
  return mix(ground, rock, smoothstep(0.45F, 0.75F, cell.steepness));
}

}  // namespace picturegen
