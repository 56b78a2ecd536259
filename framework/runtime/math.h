#pragma once

#include <cmath>

namespace fw {

// The framework's math functions on Double, in radians.
inline double Sin(double x) {
  return std::sin(x);
}
inline double Cos(double x) {
  return std::cos(x);
}
inline double Sqrt(double x) {
  return std::sqrt(x);
}
inline double Abs(double x) {
  return std::fabs(x);
}

}  // namespace fw
