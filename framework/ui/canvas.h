#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/ui/delegate.h"
#include "framework/ui/rect.h"
#include "framework/ui/rect_control.h"

namespace fw {

class Canvas;

// The signatures of the canvas's two events, after the target.
using PaintDelegate =
    Delegate<void, std::shared_ptr<Canvas>, std::shared_ptr<Graphics>, const std::vector<Rect>&>;
using KeyDownDelegate = Delegate<bool, std::shared_ptr<Canvas>, const std::string&>;

enum class CanvasEvent { Paint, KeyDown };

// A control that its owner paints, and that takes keys when it has the focus.
class Canvas : public RectControl {
 public:
  static constexpr const char* kClassName = "Canvas";
  static const ClassTable& ClassInfo();
  const ClassTable& Class() const override { return ClassInfo(); }

  bool UseFocusRing = false;
  bool AcceptFocus = false;
  bool AcceptTabs = false;
  bool DoubleBuffer = false;
  bool EraseBackground = true;

  // The events' stubs: each runs the delegate stored with its event, if any. A KeyDown that no
  // handler takes is not handled.
  void RaisePaint(std::shared_ptr<Graphics> graphics, const std::vector<Rect>& areas);
  bool RaiseKeyDown(const std::string& key);

  void SetEventDelegate(CanvasEvent event, std::shared_ptr<Object> delegate);

 private:
  std::shared_ptr<PaintDelegate> paint_;
  std::shared_ptr<KeyDownDelegate> keyDown_;
};

// Stores `delegate` with the canvas's event, replacing any earlier binding.
void RuntimeAddEventHandler(Canvas& canvas, CanvasEvent event, std::shared_ptr<Object> delegate);

}  // namespace fw
