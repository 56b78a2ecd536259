#pragma once

#include <cstdint>

namespace fw {

// An area of a control, in its own coordinates.
struct Rect {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace fw
