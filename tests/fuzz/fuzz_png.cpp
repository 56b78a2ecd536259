#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "framework/graphics/picture.h"
#include "framework/graphics/png_decoder.h"

// Any bytes may reach the decoder from a picture file in the bundle. A picture that comes back
// must be whole: every pixel is read, so a short or mis-sized buffer shows up under ASan.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto picture = fw::DecodePng(std::span<const std::uint8_t>(data, size), error);
  if (!picture) {
    if (error.empty()) __builtin_trap();  // a failure must say why
    return 0;
  }
  const fw::PixelBuffer& pixels = picture->Pixels();
  if (pixels.width < 1 || pixels.height < 1 ||
      pixels.pixels.size() != static_cast<std::size_t>(pixels.width) * pixels.height) {
    __builtin_trap();
  }
  fw::Color mix = 0;
  for (std::int32_t y = 0; y < pixels.height; ++y) {
    for (std::int32_t x = 0; x < pixels.width; ++x)
      mix ^= pixels.Row(y)[x];
  }
  // Pictures are opaque: the decoder drops alpha, so the top byte stays clear.
  if (mix >> 24) __builtin_trap();
  return 0;
}
