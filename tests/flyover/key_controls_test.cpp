/*
 * Drives the flyover window's key handler on an opened window and checks what each key does to the
 * camera, the heading and the map number, and whether a frame was asked for. The fixture's SetUp
 * opens the window with a canvas, then clears the repaint request Event_Open left. Rendered reads
 * that request and clears it, so it reports only what happened since its last call. Cases that
 * need a known start reset the camera through LoadMap(1).
 */
#include <cmath>
#include <limits>
#include <string>

#include "framework/runtime/exceptions.h"
#include "framework/ui/canvas.h"
#include "tests/flyover/flyover_fixture.h"

namespace testing_support {
namespace {

// An opened window whose frames are counted through the canvas's repaint requests.
class KeyControlsTest : public FlyoverTest {
 protected:
  void SetUp() override {
    FlyoverTest::SetUp();
    window->AddControl_("Canvas1", std::make_shared<fw::Canvas>());
    window->Event_Open();
    window->Canvas1()->ClearRepaintRequest();
  }

  // Returns what Canvas1_KeyDown returns. Every case here expects true, even for keys that change
  // nothing.
  bool Press(const std::string& key) { return window->Canvas1_KeyDown(window->Canvas1(), key); }
  bool Rendered() {
    const bool asked = window->Canvas1()->RepaintRequested();
    window->Canvas1()->ClearRepaintRequest();
    return asked;
  }
};

TEST_F(KeyControlsTest, EachKeyChangesItsOwnValue) {
  const struct {
    const char* key;
    double angle, x, y;
    std::int32_t hp, vp;
  } cases[] = {
      {"4", 0.1, 512, 800, -50, -100}, {"6", -0.1, 512, 800, -50, -100},
      {"8", 0, 512, 798, -50, -100},   {"2", 0, 512, 802, -50, -100},
      {"7", 0, 512, 800, -48, -100},   {"1", 0, 512, 800, -52, -100},
      {"9", 0, 512, 800, -50, -98},    {"3", 0, 512, 800, -50, -102},
      {"5", 0, 512, 800, -50, -100},   {"a", 0, 512, 800, -50, -100},
      {"0", 0, 512, 800, -50, -100},   {"", 0, 512, 800, -50, -100},
      {"88", 0, 512, 800, -50, -100},  {"\x1b", 0, 512, 800, -50, -100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("key \"") + c.key + "\"");
    window->LoadMap(1);
    window->Angle = 0;
    // Discards the repaint LoadMap asked for, so the check after the press sees only the press's
    // own.
    Rendered();
    // Keys with no action, such as "a", "", "88" and escape, are still reported as handled and
    // still render a frame.
    EXPECT_TRUE(Press(c.key));
    EXPECT_TRUE(Rendered());
    EXPECT_EQ(window->Angle, c.angle);
    EXPECT_EQ(window->xp, c.x);
    EXPECT_EQ(window->yp, c.y);
    EXPECT_EQ(window->hp, c.hp);
    EXPECT_EQ(window->vp, c.vp);
    EXPECT_EQ(window->CurrentMap, 1);
  }
}

TEST_F(KeyControlsTest, MovingAndTurningFollowTheDoubleArithmetic) {
  Press("8");
  Press("2");
  EXPECT_EQ(window->xp, 512.0);
  EXPECT_EQ(window->yp, 800.0);

  window->Angle = 0.1;
  Press("8");
  EXPECT_NEAR(window->xp, 511.80033, 1e-5);
  EXPECT_NEAR(window->yp, 798.00999, 1e-5);
  // A step of 2 along the heading: x falls by 2 sin(0.1) and y by 2 cos(0.1), to about 798.00999.
  EXPECT_EQ(window->xp, 512.0 - 2 * std::sin(0.1));

  window->Angle = 0;
  Press("4");
  Press("6");
  EXPECT_EQ(window->Angle, 0.0);
  for (int i = 0; i < 10; ++i)
    Press("4");
  // Ten additions of 0.1 in double arithmetic fall one unit in the last place short of 1.0.
  EXPECT_EQ(window->Angle, 0.9999999999999999);
  for (int i = 10; i < 63; ++i)
    Press("4");
  EXPECT_GT(window->Angle, 2 * std::acos(-1.0)) << "the heading is not wrapped";
}

TEST_F(KeyControlsTest, HeightAndOffsetWrapAtTheInt32Bounds) {
  for (int i = 0; i < 100; ++i)
    Press("7");
  // From -50, 100 presses of +2 each reach 150.
  EXPECT_EQ(window->hp, 150);
  window->hp = std::numeric_limits<std::int32_t>::max() - 1;
  Press("7");
  // The maximum minus 1, plus 2, wraps round to the lowest value rather than throwing or stopping
  // at the maximum.
  EXPECT_EQ(window->hp, std::numeric_limits<std::int32_t>::min());
  window->vp = std::numeric_limits<std::int32_t>::min() + 1;
  Press("3");
  EXPECT_EQ(window->vp, std::numeric_limits<std::int32_t>::max());
}

TEST_F(KeyControlsTest, MCyclesTheLandscapesAndKeepsTheHeading) {
  window->Angle = 0.3;
  for (int expected : {2, 3, 4, 1, 2}) {
    window->xp = 3;
    // Odd map numbers are reached with "M" and even ones with "m", so both cases of the letter are
    // shown to advance the map.
    EXPECT_TRUE(Press(expected % 2 ? "M" : "m"));
    EXPECT_EQ(window->CurrentMap, expected);
    EXPECT_EQ(window->xp, 512.0);
    EXPECT_EQ(window->Angle, 0.3);
    EXPECT_EQ(window->VoxelMapRGB->Pixel(0, 0),
              StandardImage("C" + std::to_string(expected) + "W.png").at(0, 0));
    EXPECT_TRUE(Rendered());
  }
}

// A landscape that cannot load leaves the advanced map number and the reset camera.
TEST_F(KeyControlsTest, AFailedSwitchKeepsWhatChanged) {
  bundle.Remove("C2W.png");
  window->hp = 30;
  // The map number moves on and the camera is reset before the landscape load fails, and the throw
  // stops the frame.
  EXPECT_THROW(Press("m"), fw::NilObjectException);
  EXPECT_EQ(window->CurrentMap, 2);
  EXPECT_EQ(window->hp, -50);
  EXPECT_FALSE(Rendered());
  EXPECT_TRUE(Press("m"));
  EXPECT_EQ(window->CurrentMap, 3);
  EXPECT_TRUE(Rendered());
}

}  // namespace
}  // namespace testing_support
