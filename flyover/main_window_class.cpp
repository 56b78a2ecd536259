/*
 * Describes the window to the framework's introspection: its name, base class, factory, ten
 * operations with their parameter and result types, the window events routed to three of them, and
 * every field as a public property. Each operation carries a call function. That function checks
 * the argument count, converts each Value to its parameter's type, and calls through a pointer to
 * member, so a subclass's override is what runs. ClassInfo asks the class registry for the table
 * under the class name and gives DescribeMain as its builder.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "flyover/main_window.h"
#include "framework/runtime/exceptions.h"

namespace Main {

namespace {

const fw::Attributes kPublic = {{"__Scope", "Public"}};

// Introspection of the areas argument of a paint: an array of Rect has no Value of its own, so a
// call by name passes nil for "no areas".
struct AreasArgument {
  // The type name follows the Rect() form of the paint signature.
  static fw::TypeInfo Type() { return {fw::ValueKind::kObject, "Rect()"}; }
};

template <class T>
struct Argument {
  using Stored = std::decay_t<T>;
  static fw::TypeInfo Type() { return fw::TypeOf<Stored>::Get(); }
  static Stored From(const fw::Value& value) { return fw::FromValue<Stored>(value); }
};
template <>
struct Argument<const std::vector<fw::Rect>&> {
  static fw::TypeInfo Type() { return AreasArgument::Type(); }
  static std::vector<fw::Rect> From(const fw::Value& value) {
    // Only nil is accepted, and it becomes an empty list of areas; any other Value raises before
    // the operation runs.
    if (!std::holds_alternative<std::monostate>(value)) {
      throw fw::RuntimeException("an array of Rect cannot be passed by name; pass nil");
    }
    return {};
  }
};

template <class R>
fw::TypeInfo ResultType() {
  if constexpr (std::is_void_v<R>) {
    return {fw::ValueKind::kNothing, ""};
  } else {
    return fw::TypeOf<R>::Get();
  }
}

template <class R, class... A, std::size_t... I>
fw::Value CallWith(Main& window, R (Main::*operation)(A...), const std::vector<fw::Value>& args,
                   std::index_sequence<I...>) {
  if constexpr (std::is_void_v<R>) {
    (window.*operation)(Argument<A>::From(args[I])...);
    return {};
  } else {
    // A result is wrapped as a Value, such as the bool of Canvas1_KeyDown; a void operation gives
    // an empty Value.
    return fw::ToValue((window.*operation)(Argument<A>::From(args[I])...));
  }
}

// One of the window's operations as introspection sees it; the call dispatches virtually.
template <class R, class... A>
fw::MethodInfo Operation(std::string name, R (Main::*operation)(A...),
                         fw::Attributes attributes = kPublic) {
  fw::MethodInfo info;
  info.name = std::move(name);
  info.parameters = {Argument<A>::Type()...};
  info.result = ResultType<R>();
  info.attributes = std::move(attributes);
  // The name is copied into the lambda, so the call function does not depend on info, which is
  // moved out on return.
  info.call = [operation, methodName = info.name](fw::Object& target,
                                                  const std::vector<fw::Value>& args) {
    // Raycast, for one, takes exactly six arguments; five or seven raise before any argument is
    // converted.
    if (args.size() != sizeof...(A)) {
      throw fw::RuntimeException(methodName + " takes " + std::to_string(sizeof...(A)) +
                                 " arguments");
    }
    return CallWith(static_cast<Main&>(target), operation, args, std::index_sequence_for<A...>{});
  };
  return info;
}

// The handler is a template argument, so the event lambda captures nothing and still dispatches
// virtually.
template <void (Main::*handler)()>
fw::WindowEventHandler On(std::string event) {
  return {std::move(event), [](fw::Object& window) { (static_cast<Main&>(window).*handler)(); }};
}

fw::ClassTable DescribeMain() {
  fw::ClassTable table;
  table.name = Main::kClassName;
  table.base = fw::Window::ClassInfo().name;
  table.make = [] { return std::make_shared<Main>(); };
  table.attributes = kPublic;
  table.methods = {
      Operation("Layout", &Main::Layout),
      Operation("CreateControls", &Main::CreateControls),
      Operation("_CreateControls0", &Main::CreateControls0_,
                {{"__Scope", "Public"}, {"Hidden", ""}}),
      Operation("Canvas1", &Main::Canvas1),
      Operation("Canvas1_Paint", &Main::Canvas1_Paint),
      Operation("Canvas1_KeyDown", &Main::Canvas1_KeyDown),
      Operation("Event_Open", &Main::Event_Open),
      Operation("LoadMap", &Main::LoadMap),
      Operation("Raycast", &Main::Raycast),
      Operation("Update", &Main::Update),
  };
  // operations lists the same names as methods, in the same order.
  for (const fw::MethodInfo& method : table.methods)
    table.operations.push_back(method.name);
  table.windowEventHandlers = {
      On<&Main::Layout>("Layout"),
      On<&Main::CreateControls>("CreateControls"),
      On<&Main::Event_Open>("Open"),
  };
  table.properties = {
      fw::MakeProperty("Angle", &Main::Angle, kPublic),
      fw::MakeProperty("Chopper", &Main::Chopper, kPublic),
      fw::MakeProperty("CurrentMap", &Main::CurrentMap, kPublic),
      fw::MakeProperty("hp", &Main::hp, kPublic),
      fw::MakeProperty("mBuffer", &Main::mBuffer, kPublic),
      fw::MakeProperty("mBuildBuffer", &Main::mBuildBuffer, kPublic),
      fw::MakeProperty("mBuildBufferRGB", &Main::mBuildBufferRGB, kPublic),
      fw::MakeProperty("VoxDepth", &Main::VoxDepth, kPublic),
      fw::MakeProperty("VoxelHeight", &Main::VoxelHeight, kPublic),
      fw::MakeProperty("VoxelMapRGB", &Main::VoxelMapRGB, kPublic),
      fw::MakeProperty("VoxHeight", &Main::VoxHeight, kPublic),
      fw::MakeProperty("VoxWidth", &Main::VoxWidth, kPublic),
      fw::MakeProperty("vp", &Main::vp, kPublic),
      fw::MakeProperty("xp", &Main::xp, kPublic),
      fw::MakeProperty("yp", &Main::yp, kPublic),
  };
  return table;
}

}  // namespace

const fw::ClassTable& Main::ClassInfo() {
  return fw::Classes().Get(kClassName, DescribeMain);
}

}  // namespace Main
