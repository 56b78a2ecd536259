#include "framework/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>

#include "framework/backend/sdl/sdl_keys.h"
#include "framework/runtime/exceptions.h"

namespace fw {

struct SdlBackend::State {
  bool videoStarted = false;
  SDL_Window* window = nullptr;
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
  // The window's surface goes to the display directly, never through a scaling renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL's own error says only that video did not start; which drivers failed says more.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw RuntimeException("cannot open a window: no display available (SDL tried " + drivers +
                           ")");
  }
}

Uint32 WindowFlags(const WindowSpec& spec) {
  const Uint32 shown = SDL_WINDOW_SHOWN;
  return spec.resizable ? shown | SDL_WINDOW_RESIZABLE : shown;
}

void CopyRows(const PixelBuffer& frame, SDL_Surface& surface) {
  const int width = std::min(frame.width, surface.w);
  const int height = std::min(frame.height, surface.h);
  auto* target = static_cast<unsigned char*>(surface.pixels);
  for (int y = 0; y < height; ++y) {
    std::memcpy(target + static_cast<std::ptrdiff_t>(y) * surface.pitch, frame.Row(y),
                static_cast<std::size_t>(width) * sizeof(Color));
  }
}

// The window's own surface is shown as it is, with no scaling and no filtering.
void CopyFrame(const PixelBuffer& frame, SDL_Surface& surface) {
  if (surface.format->format == SDL_PIXELFORMAT_XRGB8888) return CopyRows(frame, surface);
  // A display of another depth cannot show our colours exactly; SDL converts as best it can.
  const int width = std::min(frame.width, surface.w);
  const int height = std::min(frame.height, surface.h);
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_XRGB8888, frame.pixels.data(),
                    static_cast<int>(frame.Stride() * sizeof(Color)), surface.format->format,
                    surface.pixels, surface.pitch);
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
  state_->window =
      SDL_CreateWindow(spec.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       spec.width, spec.height, WindowFlags(spec));
  if (!state_->window) {
    const std::string why = SDL_GetError();
    CloseWindow();
    throw RuntimeException("cannot open a window: " + why);
  }
  SDL_StartTextInput();
}

BackendEvent SdlBackend::WaitEvent() {
  if (CloseRequested()) return {BackendEvent::Kind::Close, {}};
  while (state_->pending.empty()) {
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0) {
      throw RuntimeException(std::string("lost the window's events (SDL: ") + SDL_GetError() + ")");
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

void SdlBackend::Present(const PixelBuffer& frame) {
  if (!state_->window) return;
  // Asked for each time: SDL makes a new surface when the window changes.
  SDL_Surface* surface = SDL_GetWindowSurface(state_->window);
  // A window that cannot show a frame now (minimised, say) is exposed again when it can.
  if (!surface || SDL_LockSurface(surface) != 0) return;
  CopyFrame(frame, *surface);
  SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(state_->window);
}

void SdlBackend::CloseWindow() {
  if (state_->window) SDL_DestroyWindow(state_->window);
  state_->window = nullptr;
  // The program's only user of SDL, so all of SDL goes with the window.
  if (state_->videoStarted) SDL_Quit();
  state_->videoStarted = false;
  state_->pending.clear();
}

}  // namespace fw
