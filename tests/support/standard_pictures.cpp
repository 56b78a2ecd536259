#include "tests/support/standard_pictures.h"

#include <cstdint>
#include <stdexcept>

#include "framework/graphics/color.h"

namespace testing_support {

namespace {

// Map n: heights rise gently away from the camera's start, colours carry n in the red channel.
Image Landscape(char kind, int n) {
  Image image(1024, 1024);
  for (std::int32_t y = 0; y < 1024; ++y) {
    for (std::int32_t x = 0; x < 1024; ++x) {
      if (kind == 'D') {
        const std::uint32_t height = static_cast<std::uint32_t>((x / 8 + y / 16 + 10 * n) % 120);
        image.at(x, y) = fw::RGB(height, height, height);
      } else {
        image.at(x, y) =
            fw::RGB(40 * n, static_cast<std::uint32_t>(x / 4), static_cast<std::uint32_t>(y / 4));
      }
    }
  }
  return image;
}

// The cockpit fixture: a grey panel over rows 512 to 767, a grey edge, the view clear above.
Image Cockpit(bool mask) {
  Image image(1024, 768, mask ? fw::kWhite : fw::RGB(90, 80, 70));
  for (std::int32_t y = 0; y < 768; ++y) {
    for (std::int32_t x = 0; x < 1024; ++x) {
      if (!mask) continue;
      if (y >= 512) image.at(x, y) = fw::kBlack;
      if (y >= 500 && y < 512) image.at(x, y) = fw::RGB(128, 128, 128);
    }
  }
  return image;
}

Image SkyImage() {
  Image image(512, 256);
  for (std::int32_t y = 0; y < 256; ++y) {
    for (std::int32_t x = 0; x < 512; ++x) {
      image.at(x, y) = fw::RGB(100, 150, static_cast<std::uint32_t>(255 - y / 2));
    }
  }
  return image;
}

}  // namespace

Image StandardImage(const std::string& fileName) {
  if (fileName == "Sky.png") return SkyImage();
  if (fileName == "Talvane.png") return Cockpit(false);
  if (fileName == "TalvaneMask.png") return Cockpit(true);
  if (fileName.size() == 7 && fileName[0] == 'C') return Landscape(fileName[2], fileName[1] - '0');
  throw std::invalid_argument("no standard picture named " + fileName);
}

}  // namespace testing_support
