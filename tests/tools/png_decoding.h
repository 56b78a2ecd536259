#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "rgb_image.h"

namespace picturegen::testing {

// What a PNG's header says and its pixels expanded to 8-bit RGB.
struct DecodedPng {
  int bitDepth;
  int colourType;
  RgbImage image;
};

DecodedPng decodePng(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path);

}  // namespace picturegen::testing
