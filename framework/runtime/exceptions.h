#pragma once

#include <stdexcept>
#include <string>

namespace fw {

// The framework's failures. Every one carries a message that says what was nil or out of range,
// and the name of its class, which the unhandled-exception report prints.
class RuntimeException : public std::runtime_error {
 public:
  explicit RuntimeException(const std::string& message) : std::runtime_error(message) {}
  virtual const char* ClassName() const noexcept { return "RuntimeException"; }
};

class NilObjectException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  const char* ClassName() const noexcept override { return "NilObjectException"; }
};

class OutOfBoundsException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  const char* ClassName() const noexcept override { return "OutOfBoundsException"; }
};

class ThreadAccessingUIException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  const char* ClassName() const noexcept override { return "ThreadAccessingUIException"; }
};

// A serialized property block that cannot be read whole: a fault in a constant of the program.
class PropertyBlockException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  const char* ClassName() const noexcept override { return "PropertyBlockException"; }
};

// Raises NilObjectException unless `object` holds something; `what` names the object.
template <class Pointer>
auto& NotNil(const Pointer& object, const char* what) {
  if (!object) throw NilObjectException(std::string(what) + " is nil");
  return *object;
}

}  // namespace fw
