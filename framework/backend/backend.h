#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/graphics/pixel_buffer.h"

namespace fw {

// What a platform must do for the framework: open the one window, wait for the next event,
// show a picture in the window, close it. The event loop, repaints, focus and key routing are
// the framework's own, so that every backend behaves alike.
struct WindowSpec {
  std::string title;
  std::int32_t width = 0, height = 0;
  bool resizable = false;
  bool closeButton = true;
  bool minimizeButton = true;
  bool maximizeButton = false;
};

struct BackendEvent {
  enum class Kind { Key, Expose, Close };
  Kind kind = Kind::Close;
  std::string key;  // for Key: the key string, as a desktop framework gives it
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Raises RuntimeException when no window can be opened (no display, say).
  virtual void OpenWindow(const WindowSpec& spec) = 0;
  // Blocks until there is an event; uses no processor time while it waits.
  virtual BackendEvent WaitEvent() = 0;
  virtual void Present(const PixelBuffer& frame) = 0;
  virtual void CloseWindow() = 0;
};

// The platform's own backend. Each backend library supplies it, and a binary links exactly one:
// the program the SDL one, the tests and measurements the headless one.
std::unique_ptr<Backend> CreatePlatformBackend();

// Makes `backend` the one that the runtime uses from now on (tests install a headless one).
void InstallBackend(std::unique_ptr<Backend> backend);
// The installed backend; the platform's own is installed on first use.
Backend& CurrentBackend();

}  // namespace fw
