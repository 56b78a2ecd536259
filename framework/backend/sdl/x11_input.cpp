#include "framework/backend/sdl/x11_input.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <cerrno>

namespace fw::sdl {

X11Input::X11Input(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    display_ = info.info.x11.display;
  }
}

bool X11Input::Wait(const sigset_t& signals) const {
  // What Xlib has read already (while it waited for a reply, say) would never wake poll(); the
  // flush sends what the program drew last.
  if (XEventsQueued(display_, QueuedAfterFlush) > 0) return true;
  pollfd connection{ConnectionNumber(display_), POLLIN, 0};
  if (ppoll(&connection, 1, nullptr, &signals) < 0) return errno == EINTR;
  return (connection.revents & POLLIN) != 0;
}

}  // namespace fw::sdl
