#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace fw {

// The one rule by which a Double becomes an Int32 anywhere in the program: truncation toward
// zero, saturation at the Int32 bounds, and 0 for NaN. A plain cast of an out-of-range value
// would be undefined behaviour.
constexpr std::int32_t ToInt32(double value) noexcept {
  if (value != value) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// Plain 32-bit integer arithmetic wraps around, as two's complement hardware does.
constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) noexcept {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrappingSub(std::int32_t a, std::int32_t b) noexcept {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrappingNeg(std::int32_t a) noexcept {
  return WrappingSub(0, a);
}

}  // namespace fw
