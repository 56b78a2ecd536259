#pragma once

#include <cstdint>

namespace picturegen {

// Integer hash of a lattice point: the only source of randomness, so every picture is fixed by
// its seeds alone.
std::uint32_t hashLattice(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Hash mapped to [0, 1).
float hashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Smooth gradient noise in about [-1, 1] with unit lattice spacing.
float gradientNoise(float x, float y, std::uint32_t seed);

// Sum of octaves of gradient noise, each rotated against the last so that no lattice axis
// shows; roughly in [-1, 1].
float fractalNoise(float x, float y, std::uint32_t seed, int octaves, float gain = 0.5F);

// Octaves of folded noise whose sharp crests read as mountain ridges; in about [0, 1].
float ridgedNoise(float x, float y, std::uint32_t seed, int octaves);

}  // namespace picturegen
