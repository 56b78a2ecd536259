#pragma once

#include "framework/runtime/application.h"

// The program's application object. It handles none of the application's events.
class App : public fw::Application {
 public:
  static constexpr const char* kClassName = "App";
  static const fw::ClassTable& ClassInfo();
  const fw::ClassTable& Class() const override { return ClassInfo(); }

  virtual void Constructor();
};
