/*
 * Builds and colours desert terrain. desertHeight mixes noise plateaus, a rise toward low mapY,
 * narrow canyon lines and small dunes, then terraces the massifs into benches; desertTerrain
 * raises the ground from it, erodes it by rivers and thermal slides and fills hollows.
 * desertGround picks each cell's colour from height bands, steepness and noise. Each noise call
 * uses its own offset of kSeed, so the layers differ.
 */
#include <cmath>

#include "erosion.h"
#include "landscapes.h"
#include "noise.h"
#include "terrain_shaping.h"

namespace picturegen {
namespace {

constexpr std::uint32_t kSeed = 0xde5e47U;
constexpr float kBenchHeight = 38.0F;

// Hard sandstone caps erode into flat benches broken by cliffs.
float terraced(float height) {
  // Example with height 100: level 2.63, bench 2, within 0.63; smoothstep gives 0.104, so the
  // result is (2 + 0.088 + 0.095) × 38 ≈ 83. Each step stays nearly flat and rises mostly in its
  // top 40%, and within 0 to 1 maps continuously onto 0 to 1.
  const float level = height / kBenchHeight;
  const float bench = std::floor(level);
  const float within = level - bench;
  return (bench + smoothstep(0.55F, 0.95F, within) * 0.85F + within * 0.15F) * kBenchHeight;
}

float desertHeight(float mapX, float mapY) {
  const float plateau = 0.5F + 0.5F * fractalNoise(mapX / 210.0F, mapY / 210.0F, kSeed + 1, 6);
  // Edges are given in reverse, so this is 0 for mapY ≥ 760 and 0.32 for mapY ≤ 420.
  const float northRise = smoothstep(760.0F, 420.0F, mapY) * 0.32F;
  const float lines = 1.0F - std::fabs(gradientNoise(mapX / 170.0F, mapY / 170.0F, kSeed + 2));
  const float canyon = lines * lines * lines * lines * lines * lines;
  const float mass = smoothstep(0.45F, 0.75F, plateau + northRise) * (1.0F - 0.9F * canyon);
  const float dunes = 6.0F * fractalNoise(mapX / 30.0F, mapY / 45.0F, kSeed + 3, 3);
  // Wavering the bench levels keeps the cliffs of neighbouring mesas from lining up.
  const float waver = 9.0F * fractalNoise(mapX / 140.0F, mapY / 140.0F, kSeed + 4, 3);
  const float raw = mass * (120.0F + 70.0F * northRise * 3.0F);
  // Low ground (raw ≤ 1) skips terracing. Adding waver before and removing it after shifts where
  // the bench edges fall without raising the land.
  return 28.0F + dunes + (raw > 1.0F ? terraced(raw + waver) - waver : raw);
}

float strata(float height, float mapX, float mapY) {
  const float level =
      height / 7.0F + 0.6F * fractalNoise(mapX / 120.0F, mapY / 120.0F, kSeed + 6, 2);
  const float within = level - std::floor(level);
  // A triangle wave rising from 0 to 1 and back every 7 height units, with bands bent by noise.
  return within < 0.5F ? within * 2.0F : 2.0F - within * 2.0F;
}

}  // namespace

Terrain desertTerrain(int size) {
  Terrain terrain(size);
  raiseGround(terrain, desertHeight);
  // Rivers cut valleys first; the thermal passes then move material wherever a neighbour differs
  // by more than 3.4.
  erodeByRivers(terrain.ground, 0.003F, 5);
  erodeByThermal(terrain.ground, 3.4F, 0.03F, 6);
  lowerAroundStart(terrain, 46.0F, 60.0F);
  // Desert hollows hold sand, not water.
  fillLakes(terrain, 1000.0F);
  return terrain;
}

Colour desertGround(const CellFacts& cell) {
  const Colour sand{0.78F, 0.50F, 0.30F};
  const Colour redRock{0.66F, 0.27F, 0.13F};
  const Colour paleRock{0.80F, 0.58F, 0.40F};
  const Colour darkRock{0.42F, 0.17F, 0.09F};
  const Colour scrub{0.36F, 0.34F, 0.18F};
  const float grain = fractalNoise(cell.mapX / 5.0F, cell.mapY / 5.0F, kSeed + 7, 3);
  const float patches = fractalNoise(cell.mapX / 50.0F, cell.mapY / 50.0F, kSeed + 8, 4);
  const Colour rock = mix(mix(redRock, paleRock, strata(cell.ground, cell.mapX, cell.mapY)),
                          darkRock, clamp01(0.3F * grain + 0.2F));
  Colour ground = mix(sand, redRock, clamp01(0.35F + 0.4F * patches));
  // Rock takes over as steepness rises through 0.25 to 0.5, with the edge roughened by grain.
  ground = mix(ground, rock, smoothstep(0.25F, 0.5F, cell.steepness + 0.05F * grain));
  // Scrub grows in loose patches on the level sand, away from the cliffs.
  const float bushes =
      smoothstep(0.3F, 0.7F, patches + 0.3F * grain) * smoothstep(0.2F, 0.08F, cell.steepness);
  // Scrub covers at most 45% of a cell's colour.
  return mix(ground, scrub, bushes * 0.45F);
}

}  // namespace picturegen
