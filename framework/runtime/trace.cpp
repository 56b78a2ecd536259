/*
 * Keeps an in-process list of recorded call names; Enable resets it, and Take hands it over,
 * leaving it empty.
 */
#include "framework/runtime/trace.h"

#include <utility>

namespace fw::trace {

namespace {
bool enabled = false;
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}
}  // namespace

void Enable(bool on) {
  enabled = on;
  Calls().clear();
}

void Record(std::string_view call) {
  if (enabled) Calls().emplace_back(call);
}

std::vector<std::string> Take() {
  return std::exchange(Calls(), {});
}

}  // namespace fw::trace
