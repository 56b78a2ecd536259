/*
 * Registers the Application class table, without members, on first request.
 */
#include "framework/runtime/application.h"

namespace fw {

const ClassTable& Application::ClassInfo() {
  return Classes().Get(kClassName, NamedClass<Application>);
}

}  // namespace fw
