/*
 * Checks the main window's observable behaviour: the values a fresh window starts with, the order
 * in which its shared members are released when it is destroyed, that the implicit instance from
 * Main::Main_ is built once, and the class table it exposes for introspection. Every test works on
 * the `window` supplied by the FlyoverTest fixture. The exception is the implicit-instance test,
 * which compares two calls to Main_ and counts constructor entries in the trace.
 */
#include <string>
#include <vector>

#include "framework/runtime/exceptions.h"
#include "framework/runtime/trace.h"
#include "tests/flyover/flyover_fixture.h"

namespace testing_support {
namespace {

using MainWindowTest = FlyoverTest;

// A fresh window has its voxel dimensions set but holds no pictures or surfaces. Its height array
// already spans indices 0 to 1023 on both axes, and the far corner cell reads zero.
TEST_F(MainWindowTest, ANewWindowHoldsItsInitialValues) {
  EXPECT_EQ(window->VoxDepth, 400);
  EXPECT_EQ(window->VoxHeight, 256);
  EXPECT_EQ(window->VoxWidth, 512);
  // ASSERT rather than EXPECT, so the dereferences that follow are never reached with a null
  // array.
  ASSERT_TRUE(window->VoxelHeight);
  EXPECT_EQ(window->VoxelHeight->UpperBound1(), 1023);
  EXPECT_EQ(window->VoxelHeight->UpperBound2(), 1023);
  EXPECT_EQ((*window->VoxelHeight)(1023, 1023), 0);
  EXPECT_EQ(window->CurrentMap, 0);
  EXPECT_EQ(window->Angle, 0.0);
  EXPECT_EQ(window->xp, 0.0);
  EXPECT_EQ(window->yp, 0.0);
  EXPECT_EQ(window->hp, 0);
  EXPECT_EQ(window->vp, 0);
  // One check covers five members: any of them being non-null fails it.
  EXPECT_FALSE(window->Chopper || window->mBuffer || window->mBuildBuffer ||
               window->mBuildBufferRGB || window->VoxelMapRGB);
  EXPECT_FALSE(window->Canvas1());
}

// Objects that note when they go, to see the order in which the window lets them go.
std::vector<std::string> released;
// Each Noted type appends a label to `released` from its destructor, so the vector ends up
// recording the destruction order of whatever the window held.
struct NotedPicture : fw::Picture {
  explicit NotedPicture(std::string n) : name(std::move(n)) {}
  ~NotedPicture() override { released.push_back(name); }
  std::string name;
};
struct NotedSurface : fw::RGBSurface {
  explicit NotedSurface(std::string n)
      : fw::RGBSurface(std::make_shared<fw::PixelBuffer>(1, 1, 0)), name(std::move(n)) {}
  ~NotedSurface() override { released.push_back(name); }
  std::string name;
};
struct NotedArray : fw::Int32Array2D {
  // Built 0 x 0 because only its destructor matters here.
  NotedArray() : fw::Int32Array2D(0, 0) {}
  ~NotedArray() override { released.push_back("VoxelHeight"); }
};

// Members are assigned in one order and expected back in a different one, so the check reflects
// the window's own release order rather than the assignment order. Each Noted object is held only
// by the window, so resetting `window` runs every destructor.
TEST_F(MainWindowTest, DestroyingTheWindowReleasesItsObjectsInOrder) {
  // `released` is a global shared by every test, so it is emptied before anything is noted.
  released.clear();
  window->VoxelMapRGB = std::make_shared<NotedSurface>("VoxelMapRGB");
  window->VoxelHeight = std::make_shared<NotedArray>();
  window->mBuildBufferRGB = std::make_shared<NotedSurface>("mBuildBufferRGB");
  window->mBuildBuffer = std::make_shared<NotedPicture>("mBuildBuffer");
  window->mBuffer = std::make_shared<NotedPicture>("mBuffer");
  window->Chopper = std::make_shared<NotedPicture>("Chopper");
  window.reset();
  EXPECT_EQ(released, (std::vector<std::string>{"Chopper", "mBuffer", "mBuildBuffer",
                                                "mBuildBufferRGB", "VoxelHeight", "VoxelMapRGB"}));
}

// Tracing is switched on only around the two calls, so constructor entries from other code are not
// counted. Both calls must return the same object, and the constructor must appear exactly once.
// The object also has CurrentMap 1, where a plain new window holds 0.
TEST_F(MainWindowTest, TheImplicitInstanceIsMadeOnce) {
  fw::trace::Enable(true);
  auto first = Main::Main_();
  auto second = Main::Main_();
  const auto calls = fw::trace::Take();
  fw::trace::Enable(false);
  EXPECT_EQ(first, second);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Window.Constructor"), 1);
  EXPECT_EQ(first->CurrentMap, 1);
}

// The expected property list is in case-insensitive alphabetical order, and each property carries
// a public scope attribute.
TEST_F(MainWindowTest, TheClassDescribesItselfForIntrospection) {
  const fw::ClassTable& table = window->Class();
  EXPECT_EQ(table.name, "Main.Main");
  EXPECT_EQ(table.base, "Window");
  EXPECT_EQ(table.operations,
            (std::vector<std::string>{"Layout", "CreateControls", "_CreateControls0", "Canvas1",
                                      "Canvas1_Paint", "Canvas1_KeyDown", "Event_Open", "LoadMap",
                                      "Raycast", "Update"}));
  // Joins name and type name as "name:type" so that one comparison checks both. A two-dimensional
  // Int32 array is named Int32(,).
  std::vector<std::string> properties;
  for (const auto& p : table.properties) {
    properties.push_back(p.name + ":" + p.type.name);
    EXPECT_EQ(p.attributes, (fw::Attributes{{"__Scope", "Public"}}));
  }
  EXPECT_EQ(properties,
            (std::vector<std::string>{
                "Angle:Double", "Chopper:Picture", "CurrentMap:Int32", "hp:Int32",
                "mBuffer:Picture", "mBuildBuffer:Picture", "mBuildBufferRGB:RGBSurface",
                "VoxDepth:Int32", "VoxelHeight:Int32(,)", "VoxelMapRGB:RGBSurface",
                "VoxHeight:Int32", "VoxWidth:Int32", "vp:Int32", "xp:Double", "yp:Double"}));
  // _CreateControls0 carries a Hidden attribute in addition to its scope.
  EXPECT_EQ(table.FindMethod("_CreateControls0")->attributes,
            (fw::Attributes{{"__Scope", "Public"}, {"Hidden", ""}}));
  const fw::MethodInfo* raycast = table.FindMethod("Raycast");
  // Parameter entries hold type names in their name field: Int32 for the first of Raycast's six
  // parameters and Double for the last.
  ASSERT_EQ(raycast->parameters.size(), 6u);
  EXPECT_EQ(raycast->parameters[0].name, "Int32");
  EXPECT_EQ(raycast->parameters[5].name, "Double");
  EXPECT_EQ(table.FindMethod("Canvas1_KeyDown")->result.name, "Boolean");
  // Only three window events have handlers bound, and the order is checked as well.
  std::vector<std::string> events;
  for (const auto& handler : table.windowEventHandlers)
    events.push_back(handler.event);
  EXPECT_EQ(events, (std::vector<std::string>{"Layout", "CreateControls", "Open"}));
}

// Reads, writes and calls all go through the class table by name. Writing a Double into the Int32
// property hp is refused with RuntimeException.
TEST_F(MainWindowTest, PropertiesAndMethodsByName) {
  const fw::ClassTable& table = window->Class();
  table.FindProperty("Angle")->write(*window, 1.5);
  EXPECT_EQ(window->Angle, 1.5);
  window->hp = -7;
  EXPECT_EQ(std::get<std::int32_t>(table.FindProperty("hp")->read(*window)), -7);
  EXPECT_THROW(table.FindProperty("hp")->write(*window, 2.5), fw::RuntimeException);

  // LoadMap by name resets the camera, then its frame fails for want of a render target.
  EXPECT_THROW(table.FindMethod("LoadMap")->call(*window, {std::int32_t{0}}),
               fw::NilObjectException);
  // The exception does not undo the camera reset, so xp already holds 512.
  EXPECT_EQ(window->xp, 512.0);
  // A call with no arguments still returns a Value; since no controls have been created, its
  // object alternative holds nullptr.
  const fw::Value canvas = table.FindMethod("Canvas1")->call(*window, {});
  EXPECT_EQ(std::get<std::shared_ptr<fw::Object>>(canvas), nullptr);
}

}  // namespace
}  // namespace testing_support
