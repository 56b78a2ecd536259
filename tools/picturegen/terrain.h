#pragma once

#include <cstdint>

#include "grid.h"

namespace picturegen {

// The side of the landscapes the program flies over; recipes place their features in these
// cells, whatever size they are actually generated at.
constexpr int kMapSize = 1024;

// Ground and the water lying on it, in height units (0..255 in the height picture).
struct Terrain {
  explicit Terrain(int size) : ground(size, size), waterLevel(size, size, -1.0F) {}

  float surface(int x, int y) const {
    const float g = ground.at(x, y);
    const float w = waterLevel.at(x, y);
    return w > g ? w : g;
  }
  float waterDepth(int x, int y) const {
    const float depth = waterLevel.at(x, y) - ground.at(x, y);
    return depth > 0.0F ? depth : 0.0F;
  }

  Grid<float> ground;
  Grid<float> waterLevel;  // below the ground where it is dry
};

// The map position, in kMapSize cells, of the centre of grid cell `index` of a `size` grid.
inline float mapCoordinate(int index, int size) {
  return (static_cast<float>(index) + 0.5F) * static_cast<float>(kMapSize) /
         static_cast<float>(size);
}

// Rounds to the nearest of the 256 heights the program reads.
inline std::uint8_t heightByte(float height) {
  const float clamped = height < 0.0F ? 0.0F : (height > 255.0F ? 255.0F : height);
  return static_cast<std::uint8_t>(clamped + 0.5F);
}

}  // namespace picturegen
