#pragma once

// Internal to the SDL backend: putting a frame into the window, pixel for pixel.
//
// The window's own surface is SDL's direct path to the display (under X11, pixels handed to the
// server, through shared memory where it has it): no GL driver, no threads of its own, nothing to
// draw but a copy. Where SDL has no such path, or knows no pixel format for the screen (an X
// screen of 30 bits, Wayland), a renderer with a texture of the frame's size does the same job, at
// the price of loading a GL driver and making a context. The choice is made once, when the window
// opens, and kept: a window is never drawn both ways.

#include <memory>

#include "framework/graphics/pixel_buffer.h"

struct SDL_Window;

namespace fw::sdl {

class FramePresenter {
 public:
  virtual ~FramePresenter() = default;
  // False when the frame could not be shown; SDL_GetError says why.
  virtual bool Present(const PixelBuffer& frame) = 0;
};

// The window's own surface where the display gives one, else a renderer, for a window whose
// drawing area is width × height. Null when the window can be drawn neither way; SDL_GetError
// then says why the renderer could not be had. Making a renderer may make the window anew, so its
// title and everything else that a viewer sees are best set afterwards.
std::unique_ptr<FramePresenter> ChooseFramePresenter(SDL_Window* window, int width, int height);

}  // namespace fw::sdl
