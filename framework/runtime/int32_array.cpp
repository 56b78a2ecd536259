/*
 * Builds two-dimensional Int32 arrays from upper bounds, turning each bound into a size and
 * zero-filling the element storage.
 */
#include "framework/runtime/int32_array.h"

namespace fw {

namespace {
// An upper bound of -1 gives an empty dimension; 65535 gives 65536 elements.
std::int32_t SizeFromUpperBound(std::int32_t upperBound) {
  if (upperBound < -1 || upperBound > 65535) {
    throw OutOfBoundsException("array upper bound " + std::to_string(upperBound) +
                               " is out of range");
  }
  return upperBound + 1;
}
}  // namespace

const ClassTable& Int32Array2D::ClassInfo() {
  return Classes().Get(kClassName, NamedClass<Int32Array2D>);
}

// Sizes multiply in size_t, because 65536 by 65536 would overflow Int32.
Int32Array2D::Int32Array2D(std::int32_t upperBound1, std::int32_t upperBound2)
    : size1_(SizeFromUpperBound(upperBound1)),
      size2_(SizeFromUpperBound(upperBound2)),
      data_(static_cast<std::size_t>(size1_) * static_cast<std::size_t>(size2_), 0) {}

std::shared_ptr<Int32Array2D> CreateArray(std::int32_t upperBound1, std::int32_t upperBound2) {
  return std::make_shared<Int32Array2D>(upperBound1, upperBound2);
}

}  // namespace fw
