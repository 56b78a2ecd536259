#pragma once

#include <cstdint>

#include "framework/graphics/pixel_buffer.h"

namespace fw {

// One drawing of a source area onto a target, with the sizes already resolved (no kNaturalSize).
struct Blit {
  const PixelBuffer* source = nullptr;
  const PixelBuffer* mask = nullptr;  // nil: every pixel shows
  std::int64_t x = 0, y = 0;          // wide, so that a context's offset never overflows
  std::int32_t destWidth = 0, destHeight = 0;
  std::int32_t sourceX = 0, sourceY = 0;
  std::int32_t sourceWidth = 0, sourceHeight = 0;
  // The part of the target that may be drawn into, [left, right) × [top, bottom).
  std::int64_t clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
};

// Every frame takes the same few drawings (a natural-size copy, an exact 2x enlargement, a
// masked overlay), so they have fast paths; BlitGeneral is the rule that they must match pixel
// for pixel. Blit picks the fast path when there is one.
void BlitGeneral(PixelBuffer& target, const Blit& blit);
void BlitFast(PixelBuffer& target, const Blit& blit);

// Mask rule for one pixel: black shows the source, white keeps the target, grey blends.
inline std::uint32_t BlendThroughMask(std::uint32_t source, std::uint32_t target,
                                      std::uint32_t mask) {
  if (mask == 0) return source;
  if (mask == 0xFFFFFF) return target;
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t m = (mask >> shift) & 0xFFu;
    const std::uint32_t s = (source >> shift) & 0xFFu;
    const std::uint32_t t = (target >> shift) & 0xFFu;
    out |= ((s * (255u - m) + t * m + 127u) / 255u) << shift;
  }
  return out;
}

}  // namespace fw
