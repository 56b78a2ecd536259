#pragma once

#include <memory>

namespace fw {

struct ClassTable;

// The root of every framework object. Shared ownership stands for the framework's reference
// counts; each class answers with its class table, which carries its name and introspection.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  virtual const ClassTable& Class() const = 0;
};

// The tested cast to a class: nil when `object` is nil or not of class T.
template <class T, class From>
std::shared_ptr<T> Cast(const std::shared_ptr<From>& object) {
  return std::dynamic_pointer_cast<T>(object);
}

}  // namespace fw
