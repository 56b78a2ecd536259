#pragma once

// Internal to the SDL backend: waiting for the X server's next event without SDL_WaitEvent.
//
// While SDL_WaitEvent sleeps, each event that it takes from the X server makes it send a wake-up
// message to the program's window over a second X connection of its own. When that event is a
// close request, the window is destroyed over the first connection at once, and the server may
// carry out the destruction before the wake-up: the wake-up then fails with BadWindow, which Xlib
// reports when SDL closes that connection, by ending the program with status 1. Waiting on the X
// connection here, and taking events with SDL_PumpEvents and SDL_PeepEvents, which never send a
// wake-up, leaves nothing on its way to the window when it is destroyed.

#include <signal.h>

struct SDL_Window;
struct _XDisplay;  // Xlib's Display, kept out of this header for its macros' sake

namespace fw::sdl {

class X11Input {
 public:
  X11Input() = default;
  // The X connection that `window` lives on; none when SDL drives another kind of display.
  explicit X11Input(SDL_Window* window);

  bool Available() const { return display_ != nullptr; }
  // Blocks, using no processor time, until the X server has sent something (an event for SDL to
  // take), or a signal has come (SDL turns an interrupt into a quit event). The wait runs under
  // `signals`: a signal held back until now is let in by the same call that goes to sleep, so
  // none can come between the last look at SDL's events and the sleep (see quit_signals.h).
  // False when the connection has broken.
  bool Wait(const sigset_t& signals) const;

 private:
  _XDisplay* display_ = nullptr;
};

}  // namespace fw::sdl
