/*
 * Holds pixels row by row with no padding, so pixel (x, y) is at y * width + x and Stride equals
 * width.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/graphics/color.h"

namespace fw {

// The pixels of a picture: one contiguous block of 32-bit colours, row after row.
struct PixelBuffer {
  PixelBuffer(std::int32_t w, std::int32_t h, Color fill)
      : width(w),
        height(h),
        pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

  bool Contains(std::int32_t x, std::int32_t y) const {
    // Casting to unsigned folds the negative test in: -1 becomes 4294967295, never below width.
    return static_cast<std::uint32_t>(x) < static_cast<std::uint32_t>(width) &&
           static_cast<std::uint32_t>(y) < static_cast<std::uint32_t>(height);
  }
  Color* Row(std::int32_t y) { return pixels.data() + static_cast<std::size_t>(y) * Stride(); }
  const Color* Row(std::int32_t y) const {
    return pixels.data() + static_cast<std::size_t>(y) * Stride();
  }
  std::size_t Stride() const { return static_cast<std::size_t>(width); }

  // Fills the part of the rectangle that lies inside the buffer.
  void Fill(std::int64_t left, std::int64_t top, std::int64_t w, std::int64_t h, Color color) {
    // Clipping is done in 64 bits so that left + w cannot overflow. Example: Fill(-5, 2, 10, 3) on
    // a buffer 8 wide and at least 5 high fills columns 0 to 4 of rows 2 to 4.
    const std::int64_t x0 = std::max<std::int64_t>(0, left);
    const std::int64_t x1 = std::min<std::int64_t>(width, left + w);
    const std::int64_t y0 = std::max<std::int64_t>(0, top);
    const std::int64_t y1 = std::min<std::int64_t>(height, top + h);
    if (x0 >= x1 || y0 >= y1) return;
    for (std::int64_t y = y0; y < y1; ++y) {
      Color* row = Row(static_cast<std::int32_t>(y));
      std::fill(row + x0, row + x1, color);
    }
  }

  std::int32_t width;
  std::int32_t height;
  std::vector<Color> pixels;
};

}  // namespace fw
