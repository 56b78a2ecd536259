#pragma once

#include "framework/runtime/class_table.h"

namespace fw {

// The base of a program's application object. Its events (Activate, CancelClose, Close,
// Deactivate, EnableMenuItems, HandleAppleEvent, NewDocument, Open, OpenDocument,
// UnhandledException) are raised only where a handler is registered; a program that handles none
// registers none.
class Application : public Object {
 public:
  static constexpr const char* kClassName = "Application";
  static const ClassTable& ClassInfo();
  const ClassTable& Class() const override { return ClassInfo(); }
};

}  // namespace fw
