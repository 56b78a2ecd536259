#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/graphics/color.h"

namespace testing_support {

// A picture to write: width × height colours, row after row.
struct Image {
  std::int32_t width = 0, height = 0;
  std::vector<fw::Color> pixels;

  Image(std::int32_t w, std::int32_t h, fw::Color fill = 0)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
  fw::Color& at(std::int32_t x, std::int32_t y) {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
  fw::Color at(std::int32_t x, std::int32_t y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
};

// The PNG forms a picture file can take.
enum class PngForm { kRgb8, kRgba8, kRgb16, kGrey8, kGrey16, kGreyAlpha8, kPalette8 };

// Encodes `image` as a PNG of the given form (grey forms keep the red channel, the palette form
// needs at most 256 distinct colours). Fast compression: tests write many.
std::string EncodePng(const Image& image, PngForm form = PngForm::kRgb8);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace testing_support
