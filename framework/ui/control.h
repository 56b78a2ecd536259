#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/runtime/class_table.h"

namespace fw {

class Window;

// Anything a window holds by name.
class Control : public Object {
 public:
  static constexpr const char* kClassName = "Control";
  static const ClassTable& ClassInfo();
  const ClassTable& Class() const override { return ClassInfo(); }

  std::string Name;
  std::int32_t Index = 0;
  std::int32_t TabPanelIndex = 0;

  // The window that holds the control, or nil before it is added to one or after it is gone.
  std::shared_ptr<Window> ParentWindow() const { return window_.lock(); }
  void AttachTo(const std::shared_ptr<Window>& window) { window_ = window; }

 private:
  std::weak_ptr<Window> window_;
};

}  // namespace fw
