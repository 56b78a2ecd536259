#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "rgb_image.h"

namespace picturegen {

// Encodes with fixed settings so that the same picture always gives the same bytes.
std::vector<std::uint8_t> encodePng(const RgbImage& image);

// Throws std::runtime_error naming the file when it cannot be written.
void writePng(const std::filesystem::path& path, const RgbImage& image);

}  // namespace picturegen
