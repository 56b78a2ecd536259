#include "framework/backend/sdl/x11_errors.h"

#include <X11/Xlib.h>

namespace fw::sdl {

namespace {

// Xlib's handlers are plain functions, so what they need lives here.
XErrorHandler xlibHandler = nullptr;
bool ignoring = false;

int HandleError(Display* display, XErrorEvent* error) {
  if (ignoring) return 0;
  return xlibHandler(display, error);
}

}  // namespace

void InstallX11ErrorHandler() {
  if (!xlibHandler) xlibHandler = XSetErrorHandler(HandleError);
}

X11ErrorsIgnored::X11ErrorsIgnored() {
  ignoring = true;
}

X11ErrorsIgnored::~X11ErrorsIgnored() {
  ignoring = false;
}

}  // namespace fw::sdl
