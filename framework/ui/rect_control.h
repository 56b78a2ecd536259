#pragma once

#include <cstdint>
#include <string>

#include "framework/ui/control.h"

namespace fw {

// A control that covers a rectangle of its window and can be asked to repaint.
class RectControl : public Control {
 public:
  static constexpr const char* kClassName = "RectControl";
  static const ClassTable& ClassInfo();
  const ClassTable& Class() const override { return ClassInfo(); }

  void Constructor();
  // Asks for a Paint event, raised by the event loop before it waits for the next event.
  void Refresh(bool immediately);
  bool RepaintRequested() const { return repaintRequested_; }
  void ClearRepaintRequest() { repaintRequested_ = false; }

  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool LockLeft = false, LockTop = false, LockRight = false, LockBottom = false;
  std::int32_t TabIndex = 0;
  bool TabStop = false;
  bool Visible = true;
  std::string HelpTag;
  bool AutoDeactivate = false;
  bool Enabled = true;
  std::string InitialParent;

 private:
  bool repaintRequested_ = false;
};

}  // namespace fw
