#pragma once

// The desktop backend: the program's one window through SDL2.
//
// It opens a window of exactly the asked drawing-area size and shows each frame in it pixel for
// pixel, through the window's own surface with no scaling and no filtering. It waits for events
// with SDL_WaitEvent, so an idle program uses no processor time. Keys become the strings a
// desktop framework gives: typed text for printable keys, the digit for a keypad digit whatever
// Num Lock says, and a one-character control string for Return, Escape, Tab, Backspace, Delete
// and the arrows; other keys are dropped.
//
// Limitations: SDL2 cannot take away the close button or the minimise button, so those two
// window properties are not honoured; the maximise button follows the window's resizability.
// Only one window at a time. Where the desktop scales whole windows (Wayland with a scale
// factor), the compositor may scale ours; under X11 a frame pixel is a screen pixel.

#include <memory>

#include "framework/backend/backend.h"

namespace fw {

class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void OpenWindow(const WindowSpec& spec) override;
  BackendEvent WaitEvent() override;
  void Present(const PixelBuffer& frame) override;
  void CloseWindow() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace fw
