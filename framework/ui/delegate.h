#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/runtime/class_table.h"
#include "framework/runtime/exceptions.h"

namespace fw {

const ClassTable& DelegateClassInfo();

// A handler bound to a target object, as an event stores it. The invoker is the glue made for
// one handler signature: it reaches the target and calls the handler on it. With flag 1 the
// delegate holds its target weakly, so that a binding does not keep its window alive.
template <class Result, class... Args>
class Delegate : public Object {
 public:
  static constexpr const char* kClassName = "Delegate";
  const ClassTable& Class() const override { return DelegateClassInfo(); }

  using Handler = std::function<Result(Object& target, Args...)>;
  using Invoker = Result (*)(const Delegate& delegate, Args...);

  Delegate(Invoker invoker, Handler handler, const std::shared_ptr<Object>& target,
           std::string signature, std::int32_t flags)
      : invoker_(invoker),
        handler_(std::move(handler)),
        strongTarget_(flags == 1 ? nullptr : target),
        weakTarget_(target),
        signature_(std::move(signature)),
        flags_(flags) {}

  Result Invoke(Args... args) const { return invoker_(*this, std::forward<Args>(args)...); }

  // The target, or nil once a weakly held target is gone.
  std::shared_ptr<Object> Target() const {
    return flags_ == 1 ? weakTarget_.lock() : strongTarget_;
  }
  const Handler& HandlerFunction() const { return handler_; }
  const std::string& Signature() const { return signature_; }

 private:
  Invoker invoker_;
  Handler handler_;
  std::shared_ptr<Object> strongTarget_;
  std::weak_ptr<Object> weakTarget_;
  std::string signature_;
  std::int32_t flags_;
};

// The invoker for a method of the target: the target is reached through the delegate, and a
// target that is gone raises NilObjectException before any handler runs.
template <class Result, class... Args>
Result InvokeMethod(const Delegate<Result, Args...>& delegate, Args... args) {
  std::shared_ptr<Object> target = delegate.Target();
  if (!target) throw NilObjectException("the object bound to this event is gone");
  return delegate.HandlerFunction()(*target, std::forward<Args>(args)...);
}

template <class D>
std::shared_ptr<D> RuntimeCreateDelegate(typename D::Invoker invoker, typename D::Handler handler,
                                         const std::shared_ptr<Object>& target,
                                         std::string signature, std::int32_t flags) {
  return std::make_shared<D>(invoker, std::move(handler), target, std::move(signature), flags);
}

}  // namespace fw
