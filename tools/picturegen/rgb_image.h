#pragma once

#include <cstdint>
#include <vector>

namespace picturegen {

// An opaque 8-bit RGB picture, three bytes per pixel, rows top to bottom: the layout the PNG
// encoder takes directly.
struct RgbImage {
  RgbImage(int imageWidth, int imageHeight)
      : width(imageWidth),
        height(imageHeight),
        bytes(static_cast<std::size_t>(imageWidth) * static_cast<std::size_t>(imageHeight) * 3U,
              0) {}

  void set(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) *
                               3U;
    bytes[offset] = red;
    bytes[offset + 1] = green;
    bytes[offset + 2] = blue;
  }

  int width;
  int height;
  std::vector<std::uint8_t> bytes;
};

}  // namespace picturegen
