#pragma once

// The desktop backend: the program's one window through SDL2.
//
// It opens a window of exactly the asked drawing-area size and shows each frame in it pixel for
// pixel, through the window's own surface where the display gives one, else through a renderer
// (see frame_presenter.h): X screens of 16, 24 and 30 bits are drawn on. A display that SDL
// cannot draw on (8 bits, say) fails at start-up with one line, and a frame that cannot be shown
// ends the run, rather than leave a blank window. An idle program sleeps on the display
// connection and uses no processor time; under X11 it waits without SDL_WaitEvent, whose wake-up
// message could otherwise reach the window after its destruction (see x11_input.h), and an
// interrupt or termination signal that the process does not ignore ends the run as soon as the
// frame at hand is drawn, whether the program sleeps or has keys queued, however many (see
// quit_signals.h). Colours are shown through a TrueColor visual where the X screen offers one.
// The screen saver may start while the window is open. Keys become the strings a desktop
// framework gives: typed text for printable keys, the digit for a keypad digit whatever Num Lock
// says, and a one-character control string for Return, Escape, Tab, Backspace, Delete and the
// arrows; other keys are dropped.
//
// Limitations: SDL2 cannot take away the close button or the minimise button, so those two
// window properties are not honoured; the maximise button follows the window's resizability.
// Only one window at a time. Where the desktop scales whole windows (Wayland with a scale
// factor), the compositor may scale ours; under X11 a frame pixel is a screen pixel.

#include <memory>
#include <string>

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
  [[noreturn]] void FailToOpen(const std::string& why);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace fw
