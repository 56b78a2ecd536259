/*
 * Gives deterministic noise whose only randomness is the integer hash hashLattice. gradientNoise
 * picks one of sixteen fixed gradients at each lattice corner and blends them with a quintic fade.
 * fractalNoise and ridgedNoise sum octaves, rotating, scaling and offsetting the coordinates
 * between octaves, with a distinct seed per octave.
 */
#include "noise.h"

#include <cmath>

namespace picturegen {
namespace {

// Sixteen unit directions at 22.5 degree steps, written out so no library trigonometry decides
// the output.
constexpr float kGradients[16][2] = {{1.0F, 0.0F},
                                     {0.9238795F, 0.3826834F},
                                     {0.7071068F, 0.7071068F},
                                     {0.3826834F, 0.9238795F},
                                     {0.0F, 1.0F},
                                     {-0.3826834F, 0.9238795F},
                                     {-0.7071068F, 0.7071068F},
                                     {-0.9238795F, 0.3826834F},
                                     {-1.0F, 0.0F},
                                     {-0.9238795F, -0.3826834F},
                                     {-0.7071068F, -0.7071068F},
                                     {-0.3826834F, -0.9238795F},
                                     {0.0F, -1.0F},
                                     {0.3826834F, -0.9238795F},
                                     {0.7071068F, -0.7071068F},
                                     {0.9238795F, -0.3826834F}};

// Rotation by about 36.87 degrees (a 3-4-5 triangle) with a lacunarity of about 2.
constexpr float kOctaveCos = 0.8F * 1.99F;
// Both entries carry the lacunarity of 1.99, so each octave is about twice as fine as the last.
constexpr float kOctaveSin = 0.6F * 1.99F;

// 6t^5 - 15t^4 + 10t^3 has zero first and second derivatives at 0 and 1, so neighbouring cells
// join without creases.
float fade(float t) {
  return t * t * t * (t * (t * 6.0F - 15.0F) + 10.0F);
}

float cornerContribution(std::int32_t cx, std::int32_t cy, float dx, float dy, std::uint32_t seed) {
  // The low four bits of the hash select one of the sixteen gradients.
  const float* g = kGradients[hashLattice(cx, cy, seed) & 15U];
  return g[0] * dx + g[1] * dy;
}

}  // namespace

std::uint32_t hashLattice(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  // The arithmetic is unsigned and wraps modulo 2^32, so negative coordinates and large products
  // stay well defined.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343U ^
                    static_cast<std::uint32_t>(y) * 0xd8163841U ^ seed * 0xcb1ab31fU;
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

float hashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  // The top 24 bits times 2^-24 fit a float's mantissa exactly. The largest value is (2^24 - 1) /
  // 2^24, so 1 is never returned.
  return static_cast<float>(hashLattice(x, y, seed) >> 8) * (1.0F / 16777216.0F);
}

float gradientNoise(float x, float y, std::uint32_t seed) {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const auto ix = static_cast<std::int32_t>(fx);
  const auto iy = static_cast<std::int32_t>(fy);
  const float dx = x - fx;
  const float dy = y - fy;
  // Each corner's gradient is dotted with the offset from that corner to the point.
  const float n00 = cornerContribution(ix, iy, dx, dy, seed);
  const float n10 = cornerContribution(ix + 1, iy, dx - 1.0F, dy, seed);
  const float n01 = cornerContribution(ix, iy + 1, dx, dy - 1.0F, seed);
  const float n11 = cornerContribution(ix + 1, iy + 1, dx - 1.0F, dy - 1.0F, seed);
  const float u = fade(dx);
  const float v = fade(dy);
  const float top = n00 + (n10 - n00) * u;
  const float bottom = n01 + (n11 - n01) * u;
  // The factor 1.41 stretches the blended value towards the [-1, 1] range stated for it.
  return (top + (bottom - top) * v) * 1.41F;
}

float fractalNoise(float x, float y, std::uint32_t seed, int octaves, float gain) {
  float sum = 0.0F;
  float amplitude = 1.0F;
  float norm = 0.0F;
  for (int octave = 0; octave < octaves; ++octave) {
    // Octave seeds step by 101, so each octave draws from its own hash field.
    sum += amplitude * gradientNoise(x, y, seed + static_cast<std::uint32_t>(octave) * 101U);
    norm += amplitude;
    amplitude *= gain;
    const float rx = kOctaveCos * x - kOctaveSin * y;
    const float ry = kOctaveSin * x + kOctaveCos * y;
    x = rx + 17.3F;
    y = ry - 9.1F;
  }
  // Dividing by the summed amplitudes keeps the range independent of the octave count. With gain
  // 0.5 and three octaves, norm is 1.75.
  return sum / norm;
}

float ridgedNoise(float x, float y, std::uint32_t seed, int octaves) {
  float sum = 0.0F;
  float amplitude = 1.0F;
  float norm = 0.0F;
  float weight = 1.0F;
  for (int octave = 0; octave < octaves; ++octave) {
    const float n =
        1.0F - std::fabs(gradientNoise(x, y, seed + static_cast<std::uint32_t>(octave) * 131U));
    const float ridge = n * n * weight;
    // Fine octaves sit mostly on the upper ridges, as crags do, instead of roughening valleys.
    weight = ridge < 1.0F ? ridge : 1.0F;
    sum += amplitude * ridge;
    norm += amplitude;
    amplitude *= 0.5F;
    const float rx = kOctaveCos * x - kOctaveSin * y;
    const float ry = kOctaveSin * x + kOctaveCos * y;
    x = rx + 5.7F;
    y = ry + 11.9F;
  }
  // Amplitudes halve each octave, so for four octaves norm is 1.875.
  return sum / norm;
}

}  // namespace picturegen
