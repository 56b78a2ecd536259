#pragma once

// Internal to the SDL backend: a frame's pixels put into an SDL surface.

#include "framework/graphics/pixel_buffer.h"

struct SDL_Surface;

namespace fw::sdl {

// The bytes from one row of the frame to the next, as SDL asks for them.
inline int FramePitch(const PixelBuffer& frame) {
  return static_cast<int>(frame.Stride() * sizeof(Color));
}

// Copies the frame into the surface's pixels, which the caller has locked where SDL asks it to. A
// frame and a surface of different sizes share their top-left corner. False when SDL cannot
// convert the frame's pixels to the surface's kind (an indexed one, say): the surface is then
// not to be shown, and SDL_GetError says why.
bool CopyFrame(const PixelBuffer& frame, SDL_Surface& surface);

}  // namespace fw::sdl
