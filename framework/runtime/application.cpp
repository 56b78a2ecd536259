#include "framework/runtime/application.h"

namespace fw {

namespace {
ClassTable DescribeApplication() {
  ClassTable table;
  table.name = Application::kClassName;
  return table;
}
}  // namespace

const ClassTable& Application::ClassInfo() {
  return Classes().Get(kClassName, DescribeApplication);
}

}  // namespace fw
