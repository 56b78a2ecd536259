/*
 * Registers App as a class derived from the framework's Application, with a make function and a
 * Constructor that only records a trace entry.
 */
#include "shell/app.h"

#include <memory>

#include "framework/runtime/trace.h"

namespace {
fw::ClassTable DescribeApp() {
  fw::ClassTable table;
  table.name = App::kClassName;
  table.base = fw::Application::ClassInfo().name;
  table.make = [] { return std::make_shared<App>(); };
  table.operations = {"Constructor"};
  return table;
}
}  // namespace

const fw::ClassTable& App::ClassInfo() {
  return fw::Classes().Get(kClassName, DescribeApp);
}

void App::Constructor() {
  fw::trace::Record("App.Constructor");
}
