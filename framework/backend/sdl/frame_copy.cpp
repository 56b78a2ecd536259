#include "framework/backend/sdl/frame_copy.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace fw::sdl {

// The frame's colours are the display's own on the usual 32-bit surface, so rows are copied as
// they are; a surface of another kind of pixel (16 bits, say) gets them converted as best SDL can.
bool CopyFrame(const PixelBuffer& frame, SDL_Surface& surface) {
  const int width = std::min(frame.width, surface.w);
  const int height = std::min(frame.height, surface.h);
  if (surface.format->format != SDL_PIXELFORMAT_XRGB8888) {
    return SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_XRGB8888, frame.pixels.data(),
                             FramePitch(frame), surface.format->format, surface.pixels,
                             surface.pitch) == 0;
  }
  auto* target = static_cast<unsigned char*>(surface.pixels);
  for (int y = 0; y < height; ++y) {
    std::memcpy(target + static_cast<std::ptrdiff_t>(y) * surface.pitch, frame.Row(y),
                static_cast<std::size_t>(width) * sizeof(Color));
  }
  return true;
}

}  // namespace fw::sdl
