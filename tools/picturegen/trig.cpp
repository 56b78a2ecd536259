#include "trig.h"

#include <cmath>

namespace picturegen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Taylor series to x^15 on [-pi, pi], accurate to about 1e-7, far below what a pixel shows.
double sinReduced(double x) {
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int n = 1; n <= 7; ++n) {
    term *= -x2 / ((2.0 * n) * (2.0 * n + 1.0));
    sum += term;
  }
  return sum;
}

}  // namespace

double sinTurns(double turns) {
  const double wrapped = turns - std::floor(turns + 0.5);
  return sinReduced(wrapped * kTwoPi);
}

double cosTurns(double turns) {
  return sinTurns(turns + 0.25);
}

}  // namespace picturegen
