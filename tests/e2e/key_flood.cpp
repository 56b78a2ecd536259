// Presses the key "4" through XTest at a steady rate, as a keyboard would, for a number of
// seconds: far faster than the program plays them, so that its event queue fills and stays full
// for as long as the flood lasts. The keys go to the window that has the focus.
//
// Usage: key_flood <keys per second> <seconds>   (the display comes from DISPLAY)

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Keys go in bursts this often: one system call for many keys, and still a steady stream.
constexpr auto kBurstEvery = std::chrono::milliseconds(1);

void Flood(Display* display, KeyCode key, long keysPerSecond, long seconds) {
  using Clock = std::chrono::steady_clock;
  const long keysPerBurst = std::max(1L, keysPerSecond * kBurstEvery.count() / 1000);
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  for (auto next = Clock::now(); next < end; next += kBurstEvery) {
    for (long i = 0; i < keysPerBurst; ++i) {
      XTestFakeKeyEvent(display, key, True, CurrentTime);
      XTestFakeKeyEvent(display, key, False, CurrentTime);
    }
    XFlush(display);
    std::this_thread::sleep_until(next + kBurstEvery);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long keysPerSecond = argc == 3 ? std::atol(argv[1]) : 0;
  const long seconds = argc == 3 ? std::atol(argv[2]) : 0;
  if (keysPerSecond <= 0 || seconds <= 0) {
    std::fputs("usage: key_flood <keys per second> <seconds>\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("key_flood: cannot open the display\n", stderr);
    return 1;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fputs("key_flood: the display has no XTest\n", stderr);
    return 1;
  }
  Flood(display, XKeysymToKeycode(display, XK_4), keysPerSecond, seconds);
  XCloseDisplay(display);
  return 0;
}
