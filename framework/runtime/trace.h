#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw::trace {

// A record of the framework's and the start-up's calls, in order, for tests that check the
// order. Off unless a test switches it on; recording then costs nothing in a normal run.
void Enable(bool on);
void Record(std::string_view call);
std::vector<std::string> Take();

}  // namespace fw::trace
