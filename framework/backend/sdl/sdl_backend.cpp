#include "framework/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <deque>
#include <optional>
#include <string>

#include "framework/backend/sdl/frame_presenter.h"
#include "framework/backend/sdl/quit_signals.h"
#include "framework/backend/sdl/sdl_keys.h"
#include "framework/backend/sdl/x11_errors.h"
#include "framework/backend/sdl/x11_input.h"
#include "framework/runtime/exceptions.h"

namespace fw {

struct SdlBackend::State {
  // While the window is open and its events come through x11 (see quit_signals.h).
  std::optional<sdl::QuitSignalsHeld> quitSignals;
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  std::unique_ptr<sdl::FramePresenter> presenter;
  sdl::X11Input x11;
  sdl::KeyTranslator keys;
  // One SDL event can give several framework events (text of several characters).
  std::deque<BackendEvent> pending;
};

namespace {

// Keypad digits go by position, since Num Lock changes what the key means but not where it is.
sdl::PhysicalKey KeypadKey(SDL_Scancode scancode) {
  if (scancode == SDL_SCANCODE_KP_0) return sdl::PhysicalKey::Keypad0;
  if (scancode < SDL_SCANCODE_KP_1 || scancode > SDL_SCANCODE_KP_9) return sdl::PhysicalKey::Other;
  const int offset = scancode - SDL_SCANCODE_KP_1;
  return static_cast<sdl::PhysicalKey>(static_cast<int>(sdl::PhysicalKey::Keypad1) + offset);
}

sdl::PhysicalKey PhysicalKeyOf(const SDL_Keysym& keysym) {
  switch (keysym.sym) {
    case SDLK_RETURN:
      return sdl::PhysicalKey::Return;
    case SDLK_ESCAPE:
      return sdl::PhysicalKey::Escape;
    case SDLK_TAB:
      return sdl::PhysicalKey::Tab;
    case SDLK_BACKSPACE:
      return sdl::PhysicalKey::Backspace;
    case SDLK_DELETE:
      return sdl::PhysicalKey::Delete;
    case SDLK_LEFT:
      return sdl::PhysicalKey::Left;
    case SDLK_RIGHT:
      return sdl::PhysicalKey::Right;
    case SDLK_UP:
      return sdl::PhysicalKey::Up;
    case SDLK_DOWN:
      return sdl::PhysicalKey::Down;
    default:
      return KeypadKey(keysym.scancode);
  }
}

sdl::KeyInput KeyInputOf(const SDL_Event& event) {
  sdl::KeyInput input;
  if (event.type == SDL_KEYDOWN) {
    input.kind = sdl::KeyInput::Kind::KeyDown;
    input.key = PhysicalKeyOf(event.key.keysym);
  } else if (event.type == SDL_TEXTINPUT) {
    input.kind = sdl::KeyInput::Kind::Text;
    input.text = event.text.text;
  }
  return input;
}

bool IsClose(const SDL_Event& event) {
  return event.type == SDL_QUIT ||
         (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

// A window restored from its minimised state may have kept its old pixels on the screen without
// being exposed, and frames are not shown while it is minimised.
bool IsExpose(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           event.window.event == SDL_WINDOWEVENT_RESTORED);
}

// A close request, from the window manager or a quit signal, is answered at once, even behind a
// flood of keys that would take long to play. A quit signal held back meanwhile is a close by
// itself: SDL would put its quit event only behind the keys that this pump brings in, and not at
// all into a queue that they fill.
bool CloseRequested(const std::optional<sdl::QuitSignalsHeld>& signals) {
  if (signals && signals->LetPendingIn()) return true;
  SDL_PumpEvents();
  return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

// The drivers of the desktop that the environment names, in SDL's own order of preference, unless
// the user chose. Left to itself SDL would go on to drivers that draw nowhere and poll for events,
// after the failed ones had printed complaints of their own.
std::string DesktopDrivers() {
  auto named = [](const char* variable) {
    const char* value = SDL_getenv(variable);
    return std::string(value ? value : "");
  };
  if (std::string chosen = named("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
  std::string drivers;
  if (!named("DISPLAY").empty()) drivers = "x11";
  if (!named("WAYLAND_DISPLAY").empty()) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

// Empty when SDL's video has started, else why not.
std::string StartVideo() {
  const std::string drivers = DesktopDrivers();
  if (drivers.empty()) {
    return "cannot open a window: no display available (neither DISPLAY nor WAYLAND_DISPLAY is "
           "set)";
  }
  // Over the environment too: SDL reads an empty SDL_VIDEODRIVER as "try every driver".
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  // SDL keeps the screen awake for as long as it has a window, unless told; a picture that only
  // changes when a key is pressed must not keep the screen from blanking or locking.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // SDL would take a DirectColor visual where the screen has one, and fill its colour map with
  // ramps of its own, which on a 16-bit screen push red and blue up by more than rounding. A
  // TrueColor visual shows the frame's colours as they are. SDL reads this from the environment,
  // where a user's own setting stays.
  SDL_setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 0);
  sdl::InstallX11ErrorHandler();
  // SDL's own error says only that video did not start; which drivers failed says more.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return "cannot open a window: no display available (SDL tried " + drivers + ")";
  }
  return {};
}

// Hidden at first: making a renderer may make the window anew, and nobody should see that.
Uint32 WindowFlags(const WindowSpec& spec) {
  const Uint32 hidden = SDL_WINDOW_HIDDEN;
  return spec.resizable ? hidden | SDL_WINDOW_RESIZABLE : hidden;
}

std::string SdlError() {
  return std::string(" (SDL: ") + SDL_GetError() + ")";
}

// Blocks until SDL has an event, using no processor time. On X11 it waits on the connection
// itself (see x11_input.h); elsewhere SDL's own wake-up goes over the window's one connection
// and cannot overtake the window's destruction.
bool WaitForEvent(const sdl::X11Input& x11, const std::optional<sdl::QuitSignalsHeld>& signals,
                  SDL_Event& event) {
  if (!x11.Available()) return SDL_WaitEvent(&event) == 1;
  // Not SDL_PollEvent: it ends each round at a marker of its own and then reports no event, even
  // with events that CloseRequested pumped in behind the marker still waiting.
  for (;;) {
    SDL_PumpEvents();
    const int taken = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (taken != 0) return taken == 1;
    if (!x11.Wait(signals->WaitMask())) return false;
  }
}

}  // namespace

SdlBackend::SdlBackend() : state_(std::make_unique<State>()) {}

// No SDL here: at exit the display may be gone already (Xlib ends the process when it loses the
// server, running destructors), and SDL would wait for that display forever to close the window.
// The event loop closes the window itself; at exit the system takes it back.
SdlBackend::~SdlBackend() = default;

void SdlBackend::OpenWindow(const WindowSpec& spec) {
  CloseWindow();
  // Before SDL or a GL driver starts a thread, so that every thread holds them back.
  state_->quitSignals.emplace();
  if (std::string why = StartVideo(); !why.empty()) FailToOpen(why);
  state_->videoStarted = true;
  state_->window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, spec.width,
                                    spec.height, WindowFlags(spec));
  if (!state_->window) FailToOpen(std::string("cannot open a window: ") + SDL_GetError());
  state_->presenter = sdl::ChooseFramePresenter(state_->window, spec.width, spec.height);
  if (!state_->presenter) {
    FailToOpen("cannot open a window: cannot draw on this display" + SdlError());
  }
  // Named only now: a renderer may have replaced the first window, and a window that bears the
  // program's title must be the one that is shown (scripts and window lists find it by its name).
  SDL_SetWindowTitle(state_->window, spec.title.c_str());
  SDL_ShowWindow(state_->window);
  state_->x11 = sdl::X11Input(state_->window);
  // SDL's own wait, on other displays, must see them as it always did.
  if (!state_->x11.Available()) state_->quitSignals.reset();
  SDL_StartTextInput();
}

void SdlBackend::FailToOpen(const std::string& why) {
  CloseWindow();
  throw RuntimeException(why);
}

BackendEvent SdlBackend::WaitEvent() {
  if (CloseRequested(state_->quitSignals)) return {BackendEvent::Kind::Close, {}};
  while (state_->pending.empty()) {
    SDL_Event event;
    if (!WaitForEvent(state_->x11, state_->quitSignals, event)) {
      throw RuntimeException("lost the window's events" + SdlError());
    }
    if (IsClose(event)) return {BackendEvent::Kind::Close, {}};
    if (IsExpose(event)) return {BackendEvent::Kind::Expose, {}};
    for (std::string& key : state_->keys.Translate(KeyInputOf(event))) {
      state_->pending.push_back({BackendEvent::Kind::Key, std::move(key)});
    }
  }
  BackendEvent next = std::move(state_->pending.front());
  state_->pending.pop_front();
  return next;
}

// A frame that cannot be shown ends the run: a blank window must never pass for a working one.
// A minimised window shows nothing, and is drawn again when it is restored.
void SdlBackend::Present(const PixelBuffer& frame) {
  if (!state_->presenter) return;
  if ((SDL_GetWindowFlags(state_->window) & SDL_WINDOW_MINIMIZED) != 0) return;
  if (!state_->presenter->Present(frame)) {
    throw RuntimeException("cannot show the window's picture" + SdlError());
  }
}

void SdlBackend::CloseWindow() {
  // Whatever the server still has to say about the window being taken down is of no account.
  const sdl::X11ErrorsIgnored closing;
  state_->presenter.reset();
  if (state_->window) SDL_DestroyWindow(state_->window);
  state_->window = nullptr;
  state_->x11 = {};
  // While SDL's handler is still there to take a quit signal that came meanwhile.
  state_->quitSignals.reset();
  // The program's only user of SDL, so all of SDL goes with the window.
  if (state_->videoStarted) SDL_Quit();
  state_->videoStarted = false;
  state_->pending.clear();
}

}  // namespace fw
