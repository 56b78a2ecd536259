/*
 * Pins down the numeric helpers. ToInt32 truncates a double toward zero, clamps anything outside
 * the Int32 range (infinities included) to the nearest limit, maps NaN of either sign to 0, and
 * can run at compile time. WrappingAdd, WrappingSub and WrappingNeg wrap modulo 2^32 instead of
 * overflowing.
 */
#include "framework/runtime/conversions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct ToInt32Case {
  double value;
  std::int32_t expected;
};

TEST(ToInt32Test, TruncatesTowardZeroAndSaturates) {
  const double inf = std::numeric_limits<double>::infinity();
  // Each limit is probed on both sides. 2147483647.5 lies above the maximum yet gives the maximum,
  // and -2147483648.9 truncates to the minimum rather than past it.
  const ToInt32Case cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {0.999, 0},
      {-0.5, 0},
      {-0.999, 0},
      {2.5, 2},
      {-2.5, -2},
      {-7.9, -7},
      {2147483646.9, 2147483646},
      {2147483647.0, kMax},
      {2147483647.5, kMax},
      {2147483648.0, kMax},
      {1e300, kMax},
      {inf, kMax},
      {-2147483647.9, -2147483647},
      {-2147483648.0, kMin},
      {-2147483648.9, kMin},
      {-2147483649.0, kMin},
      {-1e300, kMin},
      {-inf, kMin},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {-std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const ToInt32Case& c : cases) {
    EXPECT_EQ(fw::ToInt32(c.value), c.expected) << "value " << c.value;
  }
}

TEST(ToInt32Test, IsUsableInConstantExpressions) {
  // static_assert forces evaluation at compile time, so a ToInt32 that is not constexpr fails the
  // build.
  static_assert(fw::ToInt32(-3.7) == -3);
  static_assert(fw::ToInt32(1e20) == kMax);
}

TEST(WrappingTest, WrapsAtTheInt32Edges) {
  EXPECT_EQ(fw::WrappingAdd(kMax, 1), kMin);
  EXPECT_EQ(fw::WrappingAdd(kMax, 2), kMin + 1);
  EXPECT_EQ(fw::WrappingAdd(kMin, -1), kMax);
  EXPECT_EQ(fw::WrappingAdd(kMin, kMin), 0);
  EXPECT_EQ(fw::WrappingAdd(-5, 3), -2);
  EXPECT_EQ(fw::WrappingSub(kMin, 1), kMax);
  EXPECT_EQ(fw::WrappingSub(kMax, -1), kMin);
  EXPECT_EQ(fw::WrappingSub(0, kMin), kMin);
  EXPECT_EQ(fw::WrappingSub(3, 5), -2);
  // Negating the minimum gives the minimum back, because +2147483648 does not fit in Int32.
  EXPECT_EQ(fw::WrappingNeg(kMin), kMin);
  EXPECT_EQ(fw::WrappingNeg(kMax), kMin + 1);
  EXPECT_EQ(fw::WrappingNeg(7), -7);
  EXPECT_EQ(fw::WrappingNeg(0), 0);
}

}  // namespace
