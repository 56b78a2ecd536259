#pragma once

#include <cstdint>

namespace picturegen {

// Linear-ish working colour with components nominally in 0..1; only turned into bytes at the
// very end so that blends and lighting never accumulate rounding.
struct Colour {
  float r = 0.0F;
  float g = 0.0F;
  float b = 0.0F;
};

inline Colour operator+(Colour a, Colour b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Colour operator*(Colour a, float s) {
  return {a.r * s, a.g * s, a.b * s};
}
inline Colour operator*(Colour a, Colour b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b};
}

inline Colour mix(Colour a, Colour b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline float clamp01(float v) {
  return v < 0.0F ? 0.0F : (v > 1.0F ? 1.0F : v);
}

inline float smoothstep(float edge0, float edge1, float v) {
  const float t = clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3.0F - 2.0F * t);
}

inline std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(clamp01(v) * 255.0F + 0.5F);
}

}  // namespace picturegen
