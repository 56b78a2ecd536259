// The program in a real window, measured from outside as its user meets it: on the X server that
// DISPLAY names, one run of the given executable, printed as one line of name=value figures:
//   first_frame_ms   from just before fork to the first frame on the screen
//   peak_mib         peak resident memory (VmHWM) once the fourth landscape is on the screen
//   threads          the process's threads once the first frame is on the screen
//   key_to_frame_ms  median, over single presses, from sending a key to its frame on the screen
//   cpu_per_key_ms   processor time (all threads) per key over a flood of turning keys
//
// "On the screen" is read back from the X server: a band of the window's pixels across the
// terrain, polled with XGetImage. The window first shows the black of the screen beneath it
// (the server runs with a black root), so the first frame is there once any pixel of the band is
// not black; after a key, once any pixel differs from what the band showed before. Pixels are
// compared as the visual's colour bits, which works alike on 16-, 24- and 30-bit screens.
// Keys go through XTest, as a keyboard's would; the run ends as a window manager's close button
// ends it, and the program must then exit with status 0. Every wait has a time limit.
//
// Usage: orvessa_window_bench <Orvessa.app/Contents/MacOS/Orvessa>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kWindowName = "Orvessa";
constexpr int kLandscapeSwitches = 3;  // from the first landscape to the fourth
constexpr int kSinglePresses = 21;
constexpr int kFloodKeys = 400;

// Short enough to resolve a frame's few milliseconds, long enough to leave the server to the
// program. The window is looked for less often: its first frame is timed by its pixels alone.
constexpr auto kPixelPoll = 250us;
constexpr auto kWindowPoll = 1ms;
constexpr auto kProcessPoll = 10ms;
// Processor time comes in ticks of 10 ms; this long without one and the flood has been played.
constexpr auto kCpuQuiet = 400ms;
// Lets the program go back to waiting before the next key is timed.
constexpr auto kSettle = 100ms;

constexpr auto kWindowLimit = 30s;
constexpr auto kFrameLimit = 10s;
constexpr auto kFloodLimit = 120s;
constexpr auto kEndLimit = 10s;

class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

double Milliseconds(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

std::string Seconds(Clock::duration limit) {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count()) + " s";
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The program's process: started at once, killed by whatever ends the measurement early, and
// by the kernel if this tool itself goes.
class Program {
 public:
  explicit Program(const std::string& path) : pid_(fork()) {
    if (pid_ < 0) throw Failure("cannot fork");
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
      std::perror(path.c_str());
      _exit(127);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }

  void ThrowIfEnded() {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return;
    pid_ = 0;
    throw Failure("the program ended unexpectedly (" + Describe(status) + ")");
  }

  // Throws unless the program ends with status 0 within the time limit.
  void ExpectCleanEnd(Clock::duration limit) {
    const auto deadline = Clock::now() + limit;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) != pid_) {
      if (Clock::now() > deadline) {
        throw Failure("the program did not end within " + Seconds(limit) + " of a close request");
      }
      std::this_thread::sleep_for(kProcessPoll);
    }
    pid_ = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      throw Failure("after a close request the program ended with " + Describe(status));
    }
  }

  long StatusField(const std::string& name) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.compare(0, name.size() + 1, name + ":") == 0) {
        return std::stol(line.substr(name.size() + 1));
      }
    }
    throw Failure("no " + name + " in /proc/" + std::to_string(pid_) + "/status");
  }

  // User and system time of all the process's threads, in clock ticks.
  long CpuTicks() const {
    std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t commandEnd = stat.rfind(')');
    if (commandEnd == std::string::npos) throw Failure("cannot read /proc/<pid>/stat");
    // After the command come the fields from the third on; utime and stime are the 14th and 15th.
    std::istringstream fields(stat.substr(commandEnd + 1));
    std::string skipped;
    for (int field = 3; field < 14; ++field)
      fields >> skipped;
    long user = 0, system = 0;
    fields >> user >> system;
    return user + system;
  }

 private:
  static std::string Describe(int status) {
    if (WIFEXITED(status)) return "status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "wait status " + std::to_string(status);
  }

  pid_t pid_;
};

// Polls until `done` holds; throws if the program ends first or the time limit passes.
Clock::time_point WaitUntil(Program& program, Clock::duration poll, Clock::duration limit,
                            const std::string& what, const std::function<bool()>& done) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    if (done()) return Clock::now();
    program.ThrowIfEnded();
    if (Clock::now() > deadline) throw Failure(what + " within " + Seconds(limit));
    std::this_thread::sleep_for(poll);
  }
}

class Connection {
 public:
  Connection() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw Failure("cannot open the display");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
      throw Failure("the X server has no XTEST extension");
    }
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { XCloseDisplay(display_); }
  Display* get() const { return display_; }

 private:
  Display* display_;
};

bool IsShownWithName(Display* display, Window window, const char* name) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
    return false;
  }
  char* title = nullptr;
  if (!XFetchName(display, window, &title) || !title) return false;
  const bool same = std::strcmp(title, name) == 0;
  XFree(title);
  return same;
}

// The program's window is a top-level window, shown and titled only once it can be drawn on.
Window FindShownWindow(Display* display) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, XDefaultRootWindow(display), &root, &parent, &children, &count)) {
    return None;
  }
  Window found = None;
  for (unsigned i = 0; i < count && found == None; ++i) {
    if (IsShownWithName(display, children[i], kWindowName)) found = children[i];
  }
  if (children) XFree(children);
  return found;
}

// Full-width rows across the terrain, which every frame of the flight redraws and every turn
// and landscape changes.
class Band {
 public:
  Band(Display* display, Window window) : display_(display), window_(window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) throw Failure("the window went away");
    width_ = attributes.width;
    top_ = attributes.height * 5 / 16;
    height_ = std::min(kRows, attributes.height - top_);
    colourBits_ =
        attributes.visual->red_mask | attributes.visual->green_mask | attributes.visual->blue_mask;
  }

  std::vector<unsigned long> Read() const {
    XImage* image = XGetImage(display_, window_, 0, top_, static_cast<unsigned>(width_),
                              static_cast<unsigned>(height_), AllPlanes, ZPixmap);
    if (!image) throw Failure("the window's pixels cannot be read");
    std::vector<unsigned long> pixels;
    pixels.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        pixels.push_back(XGetPixel(image, x, y) & colourBits_);
      }
    }
    XDestroyImage(image);
    return pixels;
  }

  bool ShowsAnything() const {
    const std::vector<unsigned long> pixels = Read();
    return std::any_of(pixels.begin(), pixels.end(), [](unsigned long pixel) { return pixel; });
  }

 private:
  static constexpr int kRows = 16;
  Display* display_;
  Window window_;
  int width_ = 0, top_ = 0, height_ = 0;
  unsigned long colourBits_ = 0;
};

class Keyboard {
 public:
  explicit Keyboard(Display* display) : display_(display) {}

  void Press(KeySym symbol) {
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    if (code == 0) throw Failure(std::string("no key gives ") + XKeysymToString(symbol));
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
  }

 private:
  Display* display_;
};

// What a window manager's close button sends.
void RequestClose(Display* display, Window window) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  message.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &message);
  XSync(display, False);
}

class Run {
 public:
  Run(Display* display, const std::string& path)
      : display_(display), started_(Clock::now()), program_(path) {}

  void ShowFirstFrame() {
    window_ = FindWindow();
    band_.emplace(display_, window_);
    const auto shown = WaitUntil(program_, kPixelPoll, kFrameLimit, "the window showed no frame",
                                 [&] { return band_->ShowsAnything(); });
    firstFrameMs_ = Milliseconds(shown - started_);
    threads_ = program_.StatusField("Threads");
    XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
  }

  void VisitEveryLandscape() {
    for (int i = 0; i < kLandscapeSwitches; ++i) {
      PressAndWaitForFrame(XK_m);
    }
    peakMiB_ = static_cast<double>(program_.StatusField("VmHWM")) / 1024.0;
  }

  void TimeSinglePresses() {
    std::vector<double> latencies;
    for (int i = 0; i < kSinglePresses; ++i) {
      std::this_thread::sleep_for(kSettle);
      latencies.push_back(PressAndWaitForFrame(i % 2 ? XK_6 : XK_4));
    }
    keyToFrameMs_ = Median(latencies);
  }

  void PlayFlood() {
    std::this_thread::sleep_for(kSettle);
    const long before = program_.CpuTicks();
    for (int i = 0; i < kFloodKeys; ++i) {
      keyboard_.Press(i % 2 ? XK_6 : XK_4);
    }
    XSync(display_, False);
    long last = before;
    auto lastChange = Clock::now();
    WaitUntil(program_, kProcessPoll, kFloodLimit, "the program did not finish the flood of keys",
              [&] {
                const long now = program_.CpuTicks();
                if (now != last) {
                  last = now;
                  lastChange = Clock::now();
                }
                return Clock::now() - lastChange >= kCpuQuiet;
              });
    const double tickMs = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    cpuPerKeyMs_ = static_cast<double>(last - before) * tickMs / kFloodKeys;
  }

  void Close() {
    RequestClose(display_, window_);
    program_.ExpectCleanEnd(kEndLimit);
  }

  void Print() const {
    std::printf(
        "first_frame_ms=%.1f peak_mib=%.1f threads=%ld key_to_frame_ms=%.2f cpu_per_key_ms=%.3f\n",
        firstFrameMs_, peakMiB_, threads_, keyToFrameMs_, cpuPerKeyMs_);
  }

 private:
  Window FindWindow() {
    Window window = None;
    WaitUntil(program_, kWindowPoll, kWindowLimit, "no window named Orvessa was shown", [&] {
      window = FindShownWindow(display_);
      return window != None;
    });
    return window;
  }

  double PressAndWaitForFrame(KeySym symbol) {
    const std::vector<unsigned long> before = band_->Read();
    const auto pressed = Clock::now();
    keyboard_.Press(symbol);
    XFlush(display_);
    const auto shown =
        WaitUntil(program_, kPixelPoll, kFrameLimit,
                  std::string("no new frame after the key ") + XKeysymToString(symbol),
                  [&] { return band_->Read() != before; });
    return Milliseconds(shown - pressed);
  }

  Display* display_;
  Clock::time_point started_;
  Program program_;
  Keyboard keyboard_{display_};
  Window window_ = None;
  std::optional<Band> band_;
  double firstFrameMs_ = 0, peakMiB_ = 0, keyToFrameMs_ = 0, cpuPerKeyMs_ = 0;
  long threads_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: orvessa_window_bench <Orvessa.app/Contents/MacOS/Orvessa>\n", stderr);
    return 2;
  }
  // Windows come and go while the tree is searched (the program may replace its first, hidden
  // one); a request on one that is gone fails, and the caller sees that in its result.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  try {
    const Connection connection;
    Run run(connection.get(), argv[1]);
    run.ShowFirstFrame();
    run.VisitEveryLandscape();
    run.TimeSinglePresses();
    run.PlayFlood();
    run.Close();
    run.Print();
    return 0;
  } catch (const Failure& failure) {
    std::fprintf(stderr, "orvessa_window_bench: %s\n", failure.what());
    return 1;
  }
}
