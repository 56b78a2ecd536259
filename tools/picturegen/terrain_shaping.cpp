/*
 * Edits a Terrain in place. raiseGround fills the ground from a height function in parallel,
 * fillLakes floods pits to their spill level, and carveBasin and lowerAroundStart reshape the
 * ground. fillLakes sees only the depressions present when it is called, so ground changed after
 * it can leave lakes that no longer fit.
 */
#include "terrain_shaping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "colour.h"
#include "drainage.h"
#include "parallel_rows.h"

namespace picturegen {
namespace {

// The start position, in map cells.
constexpr float kStartX = 512.0F;
constexpr float kStartY = 800.0F;

// The distance is in map cells, whatever the grid size.
float distanceInMap(const Terrain& terrain, int x, int y, float toX, float toY) {
  const int size = terrain.ground.width;
  const float dx = mapCoordinate(x, size) - toX;
  const float dy = mapCoordinate(y, size) - toY;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void raiseGround(Terrain& terrain, const std::function<float(float, float)>& heightAt) {
  const int size = terrain.ground.width;
  parallelForRows(size, [&](int y) {
    const float mapY = mapCoordinate(y, size);
    for (int x = 0; x < size; ++x)
      terrain.ground.at(x, y) = heightAt(mapCoordinate(x, size), mapY);
  });
}

void fillLakes(Terrain& terrain, float minimumDepth) {
  // spill is the ground with every depression raised to its spill level; cells where it exceeds
  // the ground are flooded.
  const Grid<float> spill = fillDepressions(terrain.ground, 0.0F);
  const int size = terrain.ground.width;
  std::vector<std::uint8_t> visited(spill.cells.size(), 0);
  std::vector<std::size_t> pond;
  for (std::size_t seed = 0; seed < spill.cells.size(); ++seed) {
    // Seeds skip cells already gathered and cells that are dry.
    if (visited[seed] != 0 || spill.cells[seed] <= terrain.ground.cells[seed]) continue;
    // Gathers one flooded hollow, to judge it by its deepest point.
    pond.assign(1, seed);
    visited[seed] = 1;
    float deepest = 0.0F;
    for (std::size_t k = 0; k < pond.size(); ++k) {
      const std::size_t i = pond[k];
      deepest = std::max(deepest, spill.cells[i] - terrain.ground.cells[i]);
      const int x = static_cast<int>(i % static_cast<std::size_t>(size));
      const int y = static_cast<int>(i / static_cast<std::size_t>(size));
      for (const auto& [dx, dy] :
           {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        const int nx = x + dx;
        const int ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= size || ny >= size) continue;
        const std::size_t j = spill.index(nx, ny);
        if (visited[j] != 0 || spill.cells[j] <= terrain.ground.cells[j]) continue;
        visited[j] = 1;
        pond.push_back(j);
      }
    }
    // Shallow puddles would speckle the map with water; they silt up instead.
    for (const std::size_t i : pond) {
      // The whole pond is judged by its deepest point. With minimumDepth 2 and deepest 1.5, the
      // ground is raised flat to the spill level instead.
      if (deepest > minimumDepth) {
        terrain.waterLevel.cells[i] = spill.cells[i];
      } else {
        terrain.ground.cells[i] = spill.cells[i];
      }
    }
  }
}

void carveBasin(Terrain& terrain, float centreX, float centreY, float radius, float depth) {
  const int size = terrain.ground.width;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float r = distanceInMap(terrain, x, y, centreX, centreY) / radius;
      // Cut depth goes from full at the centre to zero at the radius, with a smooth edge.
      if (r < 1.0F) terrain.ground.at(x, y) -= depth * (1.0F - smoothstep(0.0F, 1.0F, r));
    }
  }
}

void lowerAroundStart(Terrain& terrain, float level, float radius) {
  const int size = terrain.ground.width;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Behind the start the low ground runs on to the map edge, so that it drains away
      // instead of holding a lake around the camera.
      const float behind = mapCoordinate(y, size) > kStartY ? mapCoordinate(y, size) : kStartY;
      const float r = distanceInMap(terrain, x, y, kStartX, behind);
      // The ceiling rises 1.5 per map cell beyond the radius.
      const float ceiling = level + (r > radius ? (r - radius) * 1.5F : 0.0F);
      float& ground = terrain.ground.at(x, y);
      // A soft minimum: the ground bends down towards the ceiling instead of being cut flat.
      if (ground > ceiling - 8.0F) {
        const float over = ground - (ceiling - 8.0F);
        // With ceiling 40 and ground 52, over is 20 and the ground becomes 32 + 8*20/28, about
        // 37.7. The result stays below the ceiling.
        ground = ceiling - 8.0F + 8.0F * over / (8.0F + over);
      }
    }
  }
}

}  // namespace picturegen
