#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "framework/graphics/color.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/object.h"

namespace fw {

// The kinds of value that properties hold and methods take, as introspection sees them.
enum class ValueKind { kNothing, kInt32, kDouble, kBoolean, kColor, kString, kObject };

// A Color is kept apart from an Int32 by its own alternative.
struct ColorValue {
  Color value = 0;
  friend bool operator==(ColorValue, ColorValue) = default;
};

using Value = std::variant<std::monostate, std::int32_t, double, bool, ColorValue, std::string,
                           std::shared_ptr<Object>>;

// A type as introspection reports it: its kind, and for objects the class name ("Picture").
struct TypeInfo {
  ValueKind kind = ValueKind::kNothing;
  std::string name;
  friend bool operator==(const TypeInfo&, const TypeInfo&) = default;
};

template <class T>
struct TypeOf;
template <>
struct TypeOf<std::int32_t> {
  static TypeInfo Get() { return {ValueKind::kInt32, "Int32"}; }
};
template <>
struct TypeOf<double> {
  static TypeInfo Get() { return {ValueKind::kDouble, "Double"}; }
};
template <>
struct TypeOf<bool> {
  static TypeInfo Get() { return {ValueKind::kBoolean, "Boolean"}; }
};
template <>
struct TypeOf<ColorValue> {
  static TypeInfo Get() { return {ValueKind::kColor, "Color"}; }
};
template <>
struct TypeOf<std::string> {
  static TypeInfo Get() { return {ValueKind::kString, "String"}; }
};
template <class T>
struct TypeOf<std::shared_ptr<T>> {
  static TypeInfo Get() { return {ValueKind::kObject, T::kClassName}; }
};

inline Value ToValue(std::int32_t v) {
  return v;
}
inline Value ToValue(double v) {
  return v;
}
inline Value ToValue(bool v) {
  return v;
}
inline Value ToValue(ColorValue v) {
  return v;
}
inline Value ToValue(const std::string& v) {
  return v;
}
template <class T>
Value ToValue(const std::shared_ptr<T>& v) {
  return std::static_pointer_cast<Object>(v);
}

// Reads a Value as T; a value of another kind raises, since introspection is typed.

namespace detail {
template <class T>
T Expect(const Value& value, const char* type) {
  if (const T* v = std::get_if<T>(&value)) return *v;
  throw RuntimeException(std::string("a value of type ") + type + " was expected");
}
template <class T>
struct FromValueImpl {
  static T Get(const Value& value) { return Expect<T>(value, TypeOf<T>::Get().name.c_str()); }
};
template <class T>
struct FromValueImpl<std::shared_ptr<T>> {
  static std::shared_ptr<T> Get(const Value& value) {
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    auto object = Expect<std::shared_ptr<Object>>(value, T::kClassName);
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (object && !typed)
      throw RuntimeException(std::string("a ") + T::kClassName + " was expected");
    return typed;
  }
};
}  // namespace detail

template <class T>
T FromValue(const Value& value) {
  return detail::FromValueImpl<T>::Get(value);
}

}  // namespace fw
