/*
 * Lays out the window from its serialized property block, then creates, configures and wires its
 * one canvas. The canvas is made and added under its name, given its own property block, and its
 * Paint and KeyDown events are bound to the window's handlers through delegates.
 */
#include <memory>
#include <string>
#include <vector>

#include "flyover/main_window.h"
#include "flyover/property_blocks.h"
#include "framework/ui/delegate.h"
#include "framework/ui/property_block.h"

namespace Main {

namespace {

constexpr const char* kCanvasName = "Canvas1";
// Each signature spells out its handler's parameters, and for KeyDown also its result, in the
// framework's type names.
constexpr const char* kPaintSignature = "( Canvas, Graphics, Rect() )";
constexpr const char* kKeyDownSignature = "( Canvas, String ) as Boolean";

// The delegates hold the window weakly (flag 1): the canvas that stores them belongs to the
// window, and must not keep it alive.
constexpr std::int32_t kWeakTarget = 1;

std::shared_ptr<fw::Canvas> LookUpCanvas(Main& window) {
  return fw::Cast<fw::Canvas>(window.ControlByName_(kCanvasName));
}

}  // namespace

void Main::Layout() {
  fw::SetProperties_(*this, WindowPropertyBlock());
}

void Main::CreateControls() {
  CreateControls0_();
}

void Main::CreateControls0_() {
  {
    // The canvas is made through the window's New_, constructed, and then added under its name.
    // The braces end the local pointer's scope, so every later step finds the canvas by name.
    auto canvas = std::static_pointer_cast<fw::Canvas>(New_(fw::Canvas::ClassInfo()));
    canvas->Constructor();
    AddControl_(kCanvasName, canvas);
  }
  fw::SetProperties_(*LookUpCanvas(*this), CanvasPropertyBlock());

  // The operations are taken through the object's own dispatch, so a subclass's override is
  // the handler that the events reach.
  auto self = shared_from_this();
  const auto paint = &Main::Canvas1_Paint;
  // The self passed to each delegate comes from shared_from_this, which requires the window to be
  // owned by a shared_ptr already, as the class table's factory makes it.
  fw::RuntimeAddEventHandler(
      *LookUpCanvas(*this), fw::CanvasEvent::Paint,
      fw::RuntimeCreateDelegate<fw::PaintDelegate>(
          &fw::InvokeMethod,
          [paint](fw::Object& target, std::shared_ptr<fw::Canvas> canvas,
                  std::shared_ptr<fw::Graphics> graphics, const std::vector<fw::Rect>& areas) {
            (static_cast<Main&>(target).*paint)(std::move(canvas), std::move(graphics), areas);
          },
          self, kPaintSignature, kWeakTarget));

  const auto keyDown = &Main::Canvas1_KeyDown;
  fw::RuntimeAddEventHandler(*LookUpCanvas(*this), fw::CanvasEvent::KeyDown,
                             fw::RuntimeCreateDelegate<fw::KeyDownDelegate>(
                                 &fw::InvokeMethod,
                                 [keyDown](fw::Object& target, std::shared_ptr<fw::Canvas> canvas,
                                           const std::string& key) {
                                   // The handler's bool goes back as the event's result.
                                   return (static_cast<Main&>(target).*keyDown)(std::move(canvas),
                                                                                key);
                                 },
                                 self, kKeyDownSignature, kWeakTarget));
}

}  // namespace Main
