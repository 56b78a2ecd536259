/*
 * Implements Window: its class table, its construction sequence, its showing, and its list of
 * named controls. Constructor registers the window with the framework and raises Layout, so that
 * handlers can set properties. Show then builds the pixel buffer and opens a backend window from
 * those properties, and CreateControls and Open follow. Controls are kept in the order they were
 * added, which decides both lookup by name and which canvas takes the keys.
 */
#include "framework/ui/window.h"

#include <string>

#include "framework/backend/backend.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/runtime.h"
#include "framework/runtime/trace.h"
#include "framework/ui/canvas.h"

namespace fw {

namespace {
// make builds a window that is not yet constructed, and the property list holds the fields that a
// property block can find by name.
ClassTable DescribeWindow() {
  ClassTable table;
  table.name = Window::kClassName;
  table.make = [] { return std::make_shared<Window>(); };
  table.operations = {"Constructor"};
  table.properties = {
      MakeProperty("Placement", &Window::Placement),
      MakeProperty("Width", &Window::Width),
      MakeProperty("Height", &Window::Height),
      MakeProperty("MinWidth", &Window::MinWidth),
      MakeProperty("MinHeight", &Window::MinHeight),
      MakeProperty("MaxWidth", &Window::MaxWidth),
      MakeProperty("MaxHeight", &Window::MaxHeight),
      MakeProperty("Frame", &Window::Frame),
      MakeProperty("Composite", &Window::Composite),
      MakeProperty("HasBackColor", &Window::HasBackColor),
      MakeProperty("BackColor", &Window::BackColor),
      MakeProperty("Title", &Window::Title),
      MakeProperty("Visible", &Window::Visible),
      MakeProperty("FullScreen", &Window::FullScreen),
      MakeProperty("MenuBarVisible", &Window::MenuBarVisible),
      MakeProperty("CloseButton", &Window::CloseButton),
      MakeProperty("Resizeable", &Window::Resizeable),
      MakeProperty("LiveResize", &Window::LiveResize),
      MakeProperty("MaximizeButton", &Window::MaximizeButton),
      MakeProperty("MinimizeButton", &Window::MinimizeButton),
      MakeProperty("MacProcId", &Window::MacProcId),
  };
  return table;
}

// Both sides must lie in 1 to 32767; 0, negatives and 32768 are rejected.
bool ValidSide(std::int32_t side) {
  return side >= 1 && side <= 32767;
}
}  // namespace

const ClassTable& Window::ClassInfo() {
  return Classes().Get(kClassName, DescribeWindow);
}

void Window::Constructor() {
  trace::Record("Window.Constructor");
  RequireMainThread("Window.Constructor");
  // The window is held before any event runs, so the framework keeps it from here on;
  // shared_from_this needs the window to be owned by a shared_ptr already.
  HoldWindow(shared_from_this());
  RaiseWindowEvent("Layout");
  // Show comes after Layout because it reads the size, title and button flags that Layout's
  // handler may set, and before CreateControls so that the screen exists when controls are made.
  Show();
  RaiseWindowEvent("CreateControls");
  RaiseWindowEvent("Open");
}

void Window::RaiseWindowEvent(std::string_view event) {
  trace::Record("Window." + std::string(event));
  // An event whose class has no handler is only recorded in the trace.
  if (const WindowEventHandler* handler = Class().FindWindowEventHandler(event)) {
    handler->handle(*this);
  }
}

// The window takes its size and its look from its properties as "Layout" left them.
void Window::Show() {
  if (!ValidSide(Width) || !ValidSide(Height)) {
    throw OutOfBoundsException("window size " + std::to_string(Width) + " x " +
                               std::to_string(Height) + " is outside 1-32767");
  }
  // The buffer is made even for an invisible window; only the backend window is skipped.
  screen_ = std::make_shared<PixelBuffer>(Width, Height, BackgroundColor());
  if (!Visible) return;
  WindowSpec spec;
  spec.title = Title;
  spec.width = Width;
  spec.height = Height;
  spec.resizable = Resizeable;
  spec.closeButton = CloseButton;
  spec.minimizeButton = MinimizeButton;
  spec.maximizeButton = MaximizeButton;
  CurrentBackend().OpenWindow(spec);
}

Color Window::BackgroundColor() const {
  // Without HasBackColor, BackColor is ignored and the window is white.
  return HasBackColor ? BackColor.value : kWhite;
}

std::shared_ptr<Object> Window::New_(const ClassTable& type) {
  RequireMainThread("Window.__New");
  // A class table with no make function throws rather than returning nil.
  if (!type.make) throw RuntimeException("objects of class " + type.name + " cannot be made");
  return type.make();
}

void Window::AddControl_(const std::string& name, std::shared_ptr<Control> control) {
  RequireMainThread("Window._AddControl");
  NotNil(control, "the control to add");
  // A nil control throws at NotNil and is never attached or stored.
  control->AttachTo(std::static_pointer_cast<Window>(shared_from_this()));
  // Duplicate names are both kept; ControlByName_ returns the first one added.
  controls_.emplace_back(name, std::move(control));
}

std::shared_ptr<Control> Window::ControlByName_(std::string_view name) const {
  for (const auto& [controlName, control] : controls_) {
    if (controlName == name) return control;
  }
  return nullptr;
}

std::shared_ptr<RectControl> Window::FocusedControl() const {
  for (const auto& [name, control] : controls_) {
    auto canvas = Cast<Canvas>(control);
    // The first matching canvas in insertion order wins; controls that are not canvases never take
    // keys.
    if (canvas && canvas->AcceptFocus && canvas->Visible && canvas->Enabled) return canvas;
  }
  return nullptr;
}

std::shared_ptr<Window> GetImplicitWindow_(std::string_view className) {
  return Cast<Window>(HeldWindow(className));
}

}  // namespace fw
