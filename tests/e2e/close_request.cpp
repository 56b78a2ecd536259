// Asks a window to close the way a window manager's close button does: a WM_DELETE_WINDOW
// message. There is no window manager on the test's own X server, and xdotool can only destroy
// a window, which no program survives cleanly.
//
// Usage: close_request <window id>   (the display comes from DISPLAY)

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: close_request <window id>\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("close_request: cannot open the display\n", stderr);
    return 1;
  }
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  message.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(display, message.xclient.window, False, NoEventMask, &message);
  XCloseDisplay(display);
  return sent ? 0 : 1;
}
