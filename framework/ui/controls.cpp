/*
 * Describes the control classes for introspection and implements the canvas's event dispatch. Each
 * describe function runs once, on its class's first ClassInfo request, and one with a base asks
 * for the base's table first. So Control is registered before RectControl, and RectControl before
 * Canvas. A canvas stores one typed delegate per event, and its Raise methods call that delegate
 * with the canvas itself as the first argument.
 */
#include <string>
#include <utility>

#include "framework/runtime/exceptions.h"

#include "framework/runtime/runtime.h"
#include "framework/ui/canvas.h"
#include "framework/ui/control.h"
#include "framework/ui/rect_control.h"

namespace fw {

namespace {
ClassTable DescribeControl() {
  ClassTable table;
  table.name = Control::kClassName;
  table.properties = {
      MakeProperty("Name", &Control::Name),
      MakeProperty("Index", &Control::Index),
      MakeProperty("TabPanelIndex", &Control::TabPanelIndex),
  };
  return table;
}

// Asking for Control's table here registers it first, so Base() can find it by name.
ClassTable DescribeRectControl() {
  ClassTable table;
  table.name = RectControl::kClassName;
  table.base = Control::ClassInfo().name;
  table.operations = {"Constructor", "Refresh"};
  table.properties = {
      MakeProperty("Left", &RectControl::Left),
      MakeProperty("Top", &RectControl::Top),
      MakeProperty("Width", &RectControl::Width),
      MakeProperty("Height", &RectControl::Height),
      MakeProperty("LockLeft", &RectControl::LockLeft),
      MakeProperty("LockTop", &RectControl::LockTop),
      MakeProperty("LockRight", &RectControl::LockRight),
      MakeProperty("LockBottom", &RectControl::LockBottom),
      MakeProperty("TabIndex", &RectControl::TabIndex),
      MakeProperty("TabStop", &RectControl::TabStop),
      MakeProperty("Visible", &RectControl::Visible),
      MakeProperty("HelpTag", &RectControl::HelpTag),
      MakeProperty("AutoDeactivate", &RectControl::AutoDeactivate),
      MakeProperty("Enabled", &RectControl::Enabled),
      MakeProperty("InitialParent", &RectControl::InitialParent),
  };
  return table;
}

ClassTable DescribeCanvas() {
  ClassTable table;
  table.name = Canvas::kClassName;
  table.base = RectControl::ClassInfo().name;
  // Only the canvas table sets make; the control tables leave it empty.
  table.make = [] { return std::make_shared<Canvas>(); };
  table.properties = {
      MakeProperty("UseFocusRing", &Canvas::UseFocusRing),
      MakeProperty("AcceptFocus", &Canvas::AcceptFocus),
      MakeProperty("AcceptTabs", &Canvas::AcceptTabs),
      MakeProperty("DoubleBuffer", &Canvas::DoubleBuffer),
      MakeProperty("EraseBackground", &Canvas::EraseBackground),
  };
  return table;
}

// A name-only table: no base and no members.
ClassTable DescribeDelegate() {
  ClassTable table;
  table.name = "Delegate";
  return table;
}
}  // namespace

const ClassTable& Control::ClassInfo() {
  return Classes().Get(kClassName, DescribeControl);
}
const ClassTable& RectControl::ClassInfo() {
  return Classes().Get(kClassName, DescribeRectControl);
}
const ClassTable& Canvas::ClassInfo() {
  return Classes().Get(kClassName, DescribeCanvas);
}
const ClassTable& DelegateClassInfo() {
  return Classes().Get("Delegate", DescribeDelegate);
}

// Raises ThreadAccessingUIException off the main thread; nothing else is set up.
void RectControl::Constructor() {
  RequireMainThread("RectControl.Constructor");
}

// Only sets the repaint flag, whatever `immediately` says.
void RectControl::Refresh(bool /*immediately: every repaint waits for the event loop*/) {
  RequireMainThread("RectControl.Refresh");
  repaintRequested_ = true;
}

// The canvas must be owned by a shared_ptr, since it passes itself through shared_from_this; with
// no Paint delegate nothing happens.
void Canvas::RaisePaint(std::shared_ptr<Graphics> graphics, const std::vector<Rect>& areas) {
  if (paint_) {
    paint_->Invoke(std::static_pointer_cast<Canvas>(shared_from_this()), std::move(graphics),
                   areas);
  }
}

// The delegate's result is the answer: true means the key was taken.
bool Canvas::RaiseKeyDown(const std::string& key) {
  if (!keyDown_) return false;
  return keyDown_->Invoke(std::static_pointer_cast<Canvas>(shared_from_this()), key);
}

namespace {
// A nil delegate and one of another signature both raise NilObjectException.
template <class D>
std::shared_ptr<D> CastDelegate(const std::shared_ptr<Object>& delegate, const char* event) {
  auto typed = Cast<D>(delegate);
  if (!typed) throw NilObjectException(std::string("no delegate of the ") + event + " signature");
  return typed;
}
}  // namespace

// The member is assigned only after the cast succeeds, so a failed binding leaves the earlier
// delegate in place.
void Canvas::SetEventDelegate(CanvasEvent event, std::shared_ptr<Object> delegate) {
  switch (event) {
    case CanvasEvent::Paint:
      paint_ = CastDelegate<PaintDelegate>(delegate, "Paint");
      break;
    case CanvasEvent::KeyDown:
      keyDown_ = CastDelegate<KeyDownDelegate>(delegate, "KeyDown");
      break;
  }
}

// Forwards to the canvas, so its type check and replacement rules apply.
void RuntimeAddEventHandler(Canvas& canvas, CanvasEvent event, std::shared_ptr<Object> delegate) {
  canvas.SetEventDelegate(event, std::move(delegate));
}

}  // namespace fw
