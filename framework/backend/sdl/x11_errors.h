#pragma once

// Internal to the SDL backend: X protocol errors while the window closes.
//
// Xlib ends the program with status 1 on any protocol error that nobody handles, and SDL's own
// handler passes every error on to the one that was there before SDL opened the display. An
// error about the window while it is being destroyed (a request that was still on its way to
// it) says nothing about how the run went, so it must not turn a normal close into a failure.

namespace fw::sdl {

// Puts the backend's handler first in line; call before SDL opens its X connections, so that
// SDL's handler passes errors on to it and SDL puts it back when it closes them. Once is enough.
void InstallX11ErrorHandler();

// While one lives, X protocol errors are dropped; at other times they end the program as Xlib
// would have.
class X11ErrorsIgnored {
 public:
  X11ErrorsIgnored();
  ~X11ErrorsIgnored();
  X11ErrorsIgnored(const X11ErrorsIgnored&) = delete;
  X11ErrorsIgnored& operator=(const X11ErrorsIgnored&) = delete;
};

}  // namespace fw::sdl
