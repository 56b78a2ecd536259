// Prints the X server's screen-saver state: "on" while the screen saver runs (or the screen is
// blanked), "off" while it waits for the timeout, "disabled" when it cannot start at all.
//
// Usage: screen_saver_state   (the display comes from DISPLAY)

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("screen_saver_state: cannot open the display\n", stderr);
    return 1;
  }
  int eventBase = 0, errorBase = 0;
  XScreenSaverInfo* info = XScreenSaverAllocInfo();
  if (!info || !XScreenSaverQueryExtension(display, &eventBase, &errorBase) ||
      !XScreenSaverQueryInfo(display, DefaultRootWindow(display), info)) {
    std::fputs("screen_saver_state: the server has no screen-saver extension\n", stderr);
    return 1;
  }
  const char* state = info->state == ScreenSaverOn    ? "on"
                      : info->state == ScreenSaverOff ? "off"
                                                      : "disabled";
  std::puts(state);
  XFree(info);
  XCloseDisplay(display);
  return 0;
}
