/*
 * Tests the class registry and the tables it returns. A class is described once per registry
 * lifetime and found by its exact name. Clear forgets every table, so the next lookup describes
 * the class again. Property lookup climbs base classes and can ignore case. Gadget is a small
 * registered class whose Describe counts its own calls.
 */
#include "framework/runtime/class_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/runtime/runtime.h"
#include "framework/ui/canvas.h"

namespace {

// Incremented by every Gadget::Describe call and reset in SetUp, so each test counts from zero.
int describeCalls = 0;

class Gadget : public fw::Object {
 public:
  static constexpr const char* kClassName = "Gadget";
  // Builds a new table on every call; the tests expect Classes().Get to call it only while the
  // name is not registered.
  static fw::ClassTable Describe() {
    ++describeCalls;
    fw::ClassTable table;
    table.name = kClassName;
    // Factory the table uses to create a Gadget instance.
    table.make = [] { return std::make_shared<Gadget>(); };
    table.properties = {fw::MakeProperty("Size", &Gadget::Size),
                        fw::MakeProperty("Label", &Gadget::Label)};
    return table;
  }
  // Goes through the registry, so every caller receives a reference to the one registered table.
  static const fw::ClassTable& ClassInfo() { return fw::Classes().Get(kClassName, Describe); }
  const fw::ClassTable& Class() const override { return ClassInfo(); }

  std::int32_t Size = 0;
  std::string Label;
};

class ClassTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing first means each test starts with Gadget unregistered, whatever ran before.
    fw::Classes().Clear();
    describeCalls = 0;
  }
  void TearDown() override { fw::ReleaseModuleObjects(); }
};

TEST_F(ClassTableTest, AClassIsDescribedOnceAndFoundByName) {
  const fw::ClassTable& first = Gadget::ClassInfo();
  // Getting by name with the describer again returns the same address without a second Describe.
  // Find matches the exact name, so "gadget" misses.
  const fw::ClassTable& second = fw::Classes().Get("Gadget", &Gadget::Describe);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(describeCalls, 1);
  EXPECT_EQ(fw::Classes().Find("Gadget"), &first);
  EXPECT_EQ(fw::Classes().Find("gadget"), nullptr);
  EXPECT_EQ(fw::Classes().RegistrationOrder(), std::vector<std::string>{"Gadget"});
}

TEST_F(ClassTableTest, ClearMakesTheNextGetDescribeAgain) {
  Gadget::ClassInfo();
  // After Clear, both Find and the registration order forget Gadget, and the next ClassInfo
  // describes it a second time.
  fw::Classes().Clear();
  EXPECT_EQ(fw::Classes().Find("Gadget"), nullptr);
  EXPECT_TRUE(fw::Classes().RegistrationOrder().empty());
  EXPECT_EQ(Gadget::ClassInfo().name, "Gadget");
  EXPECT_EQ(describeCalls, 2);
}

TEST_F(ClassTableTest, FindPropertyClimbsTheBasesAndCanIgnoreCase) {
  const fw::ClassTable& canvas = fw::Canvas::ClassInfo();
  // Width is declared on RectControl and Name on Control. A case-insensitive lookup from Canvas
  // returns those very entries, carrying their exact-case names.
  const fw::PropertyInfo* width = canvas.FindProperty("width", true);
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(width->name, "Width");
  EXPECT_EQ(width, fw::RectControl::ClassInfo().FindProperty("Width"));
  const fw::PropertyInfo* name = canvas.FindProperty("NAME", true);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name, fw::Control::ClassInfo().FindProperty("Name"));
  EXPECT_NE(canvas.FindProperty("AcceptFocus"), nullptr);

  EXPECT_EQ(canvas.FindProperty("width"), nullptr) << "case matters unless asked otherwise";
  // Only whole names match: a prefix, a longer name and the empty string all miss.
  EXPECT_EQ(canvas.FindProperty("Widt", true), nullptr);
  EXPECT_EQ(canvas.FindProperty("Widths", true), nullptr);
  EXPECT_EQ(canvas.FindProperty("", true), nullptr);
  EXPECT_TRUE(canvas.IsA("Control"));
  EXPECT_FALSE(fw::Control::ClassInfo().IsA("Canvas"));
}

// A write takes a Value of the property's own kind; a read returns a variant from which std::get
// extracts the field.
TEST_F(ClassTableTest, PropertiesAreReadAndWrittenByName) {
  fw::Canvas canvas;
  const fw::ClassTable& table = canvas.Class();
  table.FindProperty("Left")->write(canvas, std::int32_t{-42});
  table.FindProperty("Name")->write(canvas, std::string("View"));
  table.FindProperty("EraseBackground")->write(canvas, false);
  EXPECT_EQ(canvas.Left, -42);
  EXPECT_EQ(canvas.Name, "View");
  EXPECT_FALSE(canvas.EraseBackground);

  canvas.Top = 17;
  EXPECT_EQ(std::get<std::int32_t>(table.FindProperty("top", true)->read(canvas)), 17);
  const fw::PropertyInfo* name = table.FindProperty("Name");
  EXPECT_EQ(name->type, (fw::TypeInfo{fw::ValueKind::kString, "String"}));
  EXPECT_EQ(std::get<std::string>(name->read(canvas)), "View");

  // Introspection is typed: a value of another kind is refused and changes nothing.
  EXPECT_THROW(table.FindProperty("Left")->write(canvas, true), fw::RuntimeException);
  EXPECT_EQ(canvas.Left, -42);
}

}  // namespace
