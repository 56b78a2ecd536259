#include "framework/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <deque>
#include <string>

#include "framework/backend/sdl/sdl_keys.h"
#include "framework/backend/sdl/x11_errors.h"
#include "framework/backend/sdl/x11_input.h"
#include "framework/runtime/exceptions.h"

namespace fw {

struct SdlBackend::State {
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;  // of the last frame's size
  int textureWidth = 0, textureHeight = 0;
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

bool IsExpose(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
}

// A close request is answered at once, even behind a flood of keys that would take long to play.
bool CloseRequested() {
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

void StartVideo() {
  const std::string drivers = DesktopDrivers();
  if (drivers.empty()) {
    throw RuntimeException(
        "cannot open a window: no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  // Over the environment too: SDL reads an empty SDL_VIDEODRIVER as "try every driver".
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  sdl::InstallX11ErrorHandler();
  // SDL's own error says only that video did not start; which drivers failed says more.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw RuntimeException("cannot open a window: no display available (SDL tried " + drivers +
                           ")");
  }
}

// Hidden at first: making the renderer may make the window anew, and nobody should see that.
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
bool WaitForEvent(const sdl::X11Input& x11, SDL_Event& event) {
  if (!x11.Available()) return SDL_WaitEvent(&event) == 1;
  // Not SDL_PollEvent: it ends each round at a marker of its own and then reports no event, even
  // with events that CloseRequested pumped in behind the marker still waiting.
  for (;;) {
    SDL_PumpEvents();
    const int taken = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (taken != 0) return taken == 1;
    if (!x11.Wait()) return false;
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
  StartVideo();
  state_->videoStarted = true;
  state_->window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, spec.width,
                                    spec.height, WindowFlags(spec));
  if (!state_->window) FailToOpen(std::string("cannot open a window: ") + SDL_GetError());
  // SDL's choice of renderer: OpenGL wherever the display has a visual for it (16, 24 and 30
  // bits alike), else SDL's software one, which knows fewer kinds of pixels.
  state_->renderer = SDL_CreateRenderer(state_->window, -1, 0);
  if (!state_->renderer) {
    FailToOpen("cannot open a window: cannot draw on this display" + SdlError());
  }
  // Made now, so that a display that cannot show our frames says so at start-up.
  if (!MakeTexture(spec.width, spec.height)) {
    FailToOpen("cannot open a window: cannot show pictures on this display" + SdlError());
  }
  // Named only now: the renderer may have replaced the first window, and a window that bears the
  // program's title must be the one that is shown (scripts and window lists find it by its name).
  SDL_SetWindowTitle(state_->window, spec.title.c_str());
  SDL_ShowWindow(state_->window);
  state_->x11 = sdl::X11Input(state_->window);
  SDL_StartTextInput();
}

void SdlBackend::FailToOpen(const std::string& why) {
  CloseWindow();
  throw RuntimeException(why);
}

// A texture that SDL copies into as it is, shown pixel for pixel: nearest scaling (SDL's default)
// at exactly its own size, no blending, since the frame has no alpha.
bool SdlBackend::MakeTexture(int width, int height) {
  if (state_->texture) SDL_DestroyTexture(state_->texture);
  state_->texture = SDL_CreateTexture(state_->renderer, SDL_PIXELFORMAT_XRGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, width, height);
  state_->textureWidth = width;
  state_->textureHeight = height;
  return state_->texture != nullptr;
}

BackendEvent SdlBackend::WaitEvent() {
  if (CloseRequested()) return {BackendEvent::Kind::Close, {}};
  while (state_->pending.empty()) {
    SDL_Event event;
    if (!WaitForEvent(state_->x11, event)) {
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
void SdlBackend::Present(const PixelBuffer& frame) {
  if (!state_->renderer) return;
  const bool sameSize =
      frame.width == state_->textureWidth && frame.height == state_->textureHeight;
  const SDL_Rect whole{0, 0, frame.width, frame.height};
  const int pitch = static_cast<int>(frame.Stride() * sizeof(Color));
  if ((!sameSize && !MakeTexture(frame.width, frame.height)) ||
      SDL_UpdateTexture(state_->texture, nullptr, frame.pixels.data(), pitch) != 0 ||
      SDL_RenderClear(state_->renderer) != 0 ||
      SDL_RenderCopy(state_->renderer, state_->texture, nullptr, &whole) != 0) {
    throw RuntimeException("cannot show the window's picture" + SdlError());
  }
  SDL_RenderPresent(state_->renderer);
}

void SdlBackend::CloseWindow() {
  // Whatever the server still has to say about the window being taken down is of no account.
  const sdl::X11ErrorsIgnored closing;
  if (state_->texture) SDL_DestroyTexture(state_->texture);
  if (state_->renderer) SDL_DestroyRenderer(state_->renderer);
  if (state_->window) SDL_DestroyWindow(state_->window);
  state_->texture = nullptr;
  state_->textureWidth = state_->textureHeight = 0;
  state_->renderer = nullptr;
  state_->window = nullptr;
  state_->x11 = {};
  // The program's only user of SDL, so all of SDL goes with the window.
  if (state_->videoStarted) SDL_Quit();
  state_->videoStarted = false;
  state_->pending.clear();
}

}  // namespace fw
