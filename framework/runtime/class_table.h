#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/runtime/object.h"
#include "framework/runtime/value.h"

namespace fw {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// A property as introspection sees it: read and written by name, typed.
struct PropertyInfo {
  std::string name;
  TypeInfo type;
  std::function<Value(Object&)> read;
  std::function<void(Object&, const Value&)> write;
  Attributes attributes;
};

// A method as introspection sees it: called by name with typed arguments.
struct MethodInfo {
  std::string name;
  std::vector<TypeInfo> parameters;
  TypeInfo result;
  std::function<Value(Object&, const std::vector<Value>&)> call;
  Attributes attributes;
};

// A handler of one of the window events ("Layout", "CreateControls", "Open"...).
struct WindowEventHandler {
  std::string event;
  std::function<void(Object&)> handle;
};

// Everything the framework knows of a class: its name, its base, how a new object is made and
// initialised, its own operations in dispatch order, its window-event handlers and its members.
struct ClassTable {
  std::string name;
  std::string base;  // empty for a root class
  std::function<std::shared_ptr<Object>()> make;
  std::vector<std::string> operations;
  std::vector<WindowEventHandler> windowEventHandlers;
  std::vector<PropertyInfo> properties;
  std::vector<MethodInfo> methods;
  Attributes attributes;

  // Members are found on the class itself first, then up its bases.
  const PropertyInfo* FindProperty(std::string_view propertyName, bool ignoreCase = false) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
  const WindowEventHandler* FindWindowEventHandler(std::string_view event) const;
  const ClassTable* Base() const;
  bool IsA(std::string_view className) const;
};

// Introspection helpers: a data member as a property, with its type taken from the member.
template <class C, class T>
PropertyInfo MakeProperty(std::string name, T C::*member, Attributes attributes = {}) {
  return {std::move(name), TypeOf<T>::Get(),
          [member](Object& o) { return ToValue(static_cast<C&>(o).*member); },
          [member](Object& o, const Value& v) { static_cast<C&>(o).*member = FromValue<T>(v); },
          std::move(attributes)};
}

// The registry of class tables. A class is registered when it is first asked for (at the latest
// by `% initialize`), once; `Clear` drops every table and its introspection maps.
class ClassRegistry {
 public:
  using Describe = ClassTable (*)();

  const ClassTable& Get(std::string_view name, Describe describe);
  const ClassTable* Find(std::string_view name) const;
  const std::vector<std::string>& RegistrationOrder() const { return order_; }
  void Clear();

 private:
  std::vector<std::unique_ptr<ClassTable>> tables_;
  std::vector<std::string> order_;
};

ClassRegistry& Classes();

// The table of a class that the framework only names: no members of its own for introspection.
template <class T>
ClassTable NamedClass() {
  ClassTable table;
  table.name = T::kClassName;
  return table;
}

}  // namespace fw
