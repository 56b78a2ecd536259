/*
 * Checks how the main window is set up. The serialized property blocks for the window and its
 * canvas must parse exactly to their last byte. Construction through Main_ must configure and open
 * the window and its Canvas1. The canvas's KeyDown and Paint events must reach the window's
 * overridable handlers. The canvas's bindings do not keep the window alive, so raising an event
 * once the window is gone throws NilObjectException.
 */
#include <string>

#include "flyover/property_blocks.h"
#include "framework/runtime/exceptions.h"
#include "framework/ui/canvas.h"
#include "tests/flyover/flyover_fixture.h"

namespace testing_support {
namespace {

using WindowSetupTest = FlyoverTest;

// Walks a block with the widths of the properties' types and counts its entries.
int CountEntries(const fw::ClassTable& type, const std::string& block) {
  // Each entry is a property name, a space, and then a value whose width depends on the property's
  // type. Int32 takes 4 bytes, Boolean 1 and Color 3. Any other type takes a 4-byte length
  // followed by that many bytes. For example, "Title " followed by 00 00 00 07 and seven
  // characters spans 6 + 4 + 7 bytes.
  std::size_t at = 0;
  int entries = 0;
  while (at < block.size()) {
    const std::size_t space = block.find(' ', at);
    // Names match ignoring case and are searched through the base classes. An unknown name turns
    // the whole count into -1.
    const fw::PropertyInfo* property = type.FindProperty(block.substr(at, space - at), true);
    if (!property) return -1;
    at = space + 1;
    switch (property->type.kind) {
      case fw::ValueKind::kInt32:
        at += 4;
        break;
      case fw::ValueKind::kBoolean:
        at += 1;
        break;
      case fw::ValueKind::kColor:
        at += 3;
        break;
      default: {
        // The length is read most significant byte first, so 00 00 00 07 gives 7.
        std::uint32_t length = 0;
        for (int i = 0; i < 4; ++i)
          length = (length << 8) | static_cast<std::uint8_t>(block[at + i]);
        at += 4 + length;
      }
    }
    ++entries;
  }
  // A value that runs past the end leaves `at` beyond the size, which also yields -1.
  return at == block.size() ? entries : -1;
}

TEST_F(WindowSetupTest, TheBlocksAreReadToTheirLastByte) {
  // 21 and 23 are the expected entry counts. The finds check that the title is stored as a 7-byte
  // string and that Index is stored as 80 00 00 00, the Int32 minimum read most significant byte
  // first.
  EXPECT_EQ(CountEntries(fw::Window::ClassInfo(), Main::WindowPropertyBlock()), 21);
  EXPECT_EQ(CountEntries(fw::Canvas::ClassInfo(), Main::CanvasPropertyBlock()), 23);
  EXPECT_NE(Main::WindowPropertyBlock().find(std::string("Title \0\0\0\x07Orvessa", 16)),
            std::string::npos);
  EXPECT_NE(Main::CanvasPropertyBlock().find(std::string("Index \x80\0\0\0", 10)),
            std::string::npos);
}

// Main_ builds and opens the window, and the open record gets its title. The canvas found by name
// is the same object Canvas1() returns; it fills the 1024 x 768 window from the origin and holds
// the focus.
TEST_F(WindowSetupTest, ConstructionConfiguresTheWindowAndItsCanvas) {
  auto opened = Main::Main_();
  EXPECT_EQ(opened->Title, "Orvessa");
  EXPECT_EQ(opened->Width, 1024);
  EXPECT_EQ(opened->Height, 768);
  EXPECT_FALSE(opened->Resizeable);
  EXPECT_FALSE(opened->MaximizeButton);
  EXPECT_TRUE(opened->MinimizeButton && opened->CloseButton);
  ASSERT_TRUE(record->opened);
  EXPECT_EQ(record->opened->title, "Orvessa");

  auto canvas = fw::Cast<fw::Canvas>(opened->ControlByName_("Canvas1"));
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas, opened->Canvas1());
  EXPECT_EQ(canvas->Name, "Canvas1");
  EXPECT_EQ(canvas->Index, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(canvas->Left, 0);
  EXPECT_EQ(canvas->Top, 0);
  EXPECT_EQ(canvas->Width, 1024);
  EXPECT_EQ(canvas->Height, 768);
  EXPECT_TRUE(canvas->Visible && canvas->Enabled && canvas->AcceptFocus && canvas->EraseBackground);
  EXPECT_EQ(opened->FocusedControl(), canvas);
}

// A window whose handlers note that they were reached, and otherwise do what the window does.
class OverridingWindow : public Main::Main {
 public:
  // Notes the key and canvas, then returns false, so the test can tell this handler ran instead of
  // the window's, which returns true.
  bool Canvas1_KeyDown(std::shared_ptr<fw::Canvas> canvas, const std::string& key) override {
    keys += key;
    keyCanvas = canvas;
    return false;
  }
  void Canvas1_Paint(std::shared_ptr<fw::Canvas> canvas, std::shared_ptr<fw::Graphics> graphics,
                     const std::vector<fw::Rect>& areas) override {
    // Counts the call, then forwards to the window's own painting.
    ++paints;
    Main::Canvas1_Paint(std::move(canvas), std::move(graphics), areas);
  }
  std::string keys;
  std::shared_ptr<fw::Canvas> keyCanvas;
  int paints = 0;
};

// The overriding window is built directly rather than through Main_, so Layout and CreateControls
// are called by hand before Canvas1 is read.
TEST_F(WindowSetupTest, TheCanvasEventsReachTheWindowsOwnHandlers) {
  auto overriding = std::make_shared<OverridingWindow>();
  overriding->Layout();
  overriding->CreateControls();
  auto canvas = overriding->Canvas1();
  EXPECT_FALSE(canvas->RaiseKeyDown("8"));
  EXPECT_EQ(overriding->keys, "8");
  EXPECT_EQ(overriding->keyCanvas, canvas);
  canvas->RaisePaint(nullptr, {});
  EXPECT_EQ(overriding->paints, 1);

  // The plain window's handler takes every key.
  window->Layout();
  window->CreateControls();
  // After Open, pressing 8 leaves yp at 798 and the handler reports the key as handled.
  window->Event_Open();
  EXPECT_TRUE(window->Canvas1()->RaiseKeyDown("8"));
  EXPECT_EQ(window->yp, 798.0);
}

TEST_F(WindowSetupTest, ABindingWhoseWindowIsGoneRaises) {
  window->CreateControls();
  auto canvas = window->Canvas1();
  window.reset();  // nothing else holds the window: the canvas's bindings do not
  // Both raise calls throw because the bindings find no window left to call.
  EXPECT_THROW(canvas->RaiseKeyDown("8"), fw::NilObjectException);
  EXPECT_THROW(canvas->RaisePaint(nullptr, {}), fw::NilObjectException);
}

}  // namespace
}  // namespace testing_support
