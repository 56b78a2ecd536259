#include "framework/ui/event_loop.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/backend/backend.h"
#include "framework/runtime/runtime.h"
#include "framework/runtime/trace.h"
#include "framework/ui/canvas.h"
#include "framework/ui/window.h"

namespace fw {

namespace {

// Runs one event's work through the program's exception helper: a RuntimeException that escapes
// a handler is reported and the loop goes on, so that the program stays usable.
template <class Work>
void Dispatch(Work& work) {
  RunHandler([](void* argument) { (*static_cast<Work*>(argument))(); }, &work);
}

void PaintCanvas(Window& window, Canvas& canvas) {
  const auto& screen = window.Screen();
  if (!screen || !canvas.Visible) return;
  if (canvas.EraseBackground) {
    screen->Fill(canvas.Left, canvas.Top, canvas.Width, canvas.Height, window.BackgroundColor());
  }
  auto graphics =
      std::make_shared<Graphics>(screen, canvas.Left, canvas.Top, canvas.Width, canvas.Height);
  const std::vector<Rect> areas{{0, 0, canvas.Width, canvas.Height}};
  auto paint = [&] { canvas.RaisePaint(graphics, areas); };
  Dispatch(paint);
}

// Raises Paint on every canvas that asked for it, then shows the window's pixels.
void PaintRequested(Window& window) {
  bool painted = false;
  for (const auto& [name, control] : window.Controls()) {
    auto canvas = Cast<Canvas>(control);
    if (!canvas || !canvas->RepaintRequested()) continue;
    canvas->ClearRepaintRequest();
    PaintCanvas(window, *canvas);
    painted = true;
  }
  if (painted && window.Screen()) CurrentBackend().Present(*window.Screen());
}

void RequestRepaintOfAll(Window& window) {
  for (const auto& [name, control] : window.Controls()) {
    if (auto canvas = Cast<Canvas>(control)) canvas->Refresh(false);
  }
}

void DeliverKey(Window& window, const std::string& key) {
  auto canvas = Cast<Canvas>(window.FocusedControl());
  if (!canvas) return;
  auto press = [&] { canvas->RaiseKeyDown(key); };
  Dispatch(press);
}

}  // namespace

void RuntimeRun_() {
  trace::Record("_RuntimeRun");
  // The program has one window; it takes every event.
  std::shared_ptr<Window> window = Cast<Window>(FirstHeldWindow());
  if (!window) return;
  Backend& backend = CurrentBackend();
  for (;;) {
    PaintRequested(*window);
    const BackendEvent event = backend.WaitEvent();
    switch (event.kind) {
      case BackendEvent::Kind::Key:
        DeliverKey(*window, event.key);
        break;
      case BackendEvent::Kind::Expose:
        RequestRepaintOfAll(*window);
        break;
      case BackendEvent::Kind::Close:
        backend.CloseWindow();
        return;
    }
  }
}

}  // namespace fw
