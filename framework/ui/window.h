#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/graphics/pixel_buffer.h"
#include "framework/runtime/class_table.h"
#include "framework/runtime/value.h"

namespace fw {

class Control;
class RectControl;

// A top-level window. Constructing it raises the events "Layout", "CreateControls" and "Open"
// through the handlers of its class; from then on the framework holds it.
class Window : public Object {
 public:
  static constexpr const char* kClassName = "Window";
  static const ClassTable& ClassInfo();
  const ClassTable& Class() const override { return ClassInfo(); }

  void Constructor();

  // A new object of `type`, made on behalf of this window and not yet constructed.
  std::shared_ptr<Object> New_(const ClassTable& type);
  void AddControl_(const std::string& name, std::shared_ptr<Control> control);
  // The control registered under `name`, or nil.
  std::shared_ptr<Control> ControlByName_(std::string_view name) const;

  // The control that keys go to: the first visible, enabled canvas that accepts the focus.
  std::shared_ptr<RectControl> FocusedControl() const;
  const std::vector<std::pair<std::string, std::shared_ptr<Control>>>& Controls() const {
    return controls_;
  }
  // What the window shows: the pixels that its controls paint into. Nil until "Layout".
  const std::shared_ptr<PixelBuffer>& Screen() const { return screen_; }
  Color BackgroundColor() const;

  std::int32_t Placement = 0;
  std::int32_t Width = 0, Height = 0;
  std::int32_t MinWidth = 0, MinHeight = 0, MaxWidth = 32000, MaxHeight = 32000;
  std::int32_t Frame = 0;
  bool Composite = false;
  bool HasBackColor = false;
  ColorValue BackColor{kWhite};
  std::string Title;
  bool Visible = true;
  bool FullScreen = false;
  bool MenuBarVisible = true;
  bool CloseButton = true;
  bool Resizeable = true;
  bool LiveResize = true;
  bool MaximizeButton = true;
  bool MinimizeButton = true;
  std::int32_t MacProcId = 0;

 private:
  void RaiseWindowEvent(std::string_view event);
  void Show();

  std::vector<std::pair<std::string, std::shared_ptr<Control>>> controls_;
  std::shared_ptr<PixelBuffer> screen_;
};

// The live window of the class named `className`, or nil.
std::shared_ptr<Window> GetImplicitWindow_(std::string_view className);

}  // namespace fw
