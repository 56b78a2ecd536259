#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/class_table.h"
#include "framework/runtime/exceptions.h"

namespace fw {

// A two-dimensional array of Int32 with upper bounds (ub1, ub2): indexes 0 to ub1 and 0 to ub2.
// Elements start at zero. An index outside the bounds raises OutOfBoundsException.
class Int32Array2D : public Object {
 public:
  static constexpr const char* kClassName = "Int32(,)";
  static const ClassTable& ClassInfo();
  const ClassTable& Class() const override { return ClassInfo(); }

  Int32Array2D(std::int32_t upperBound1, std::int32_t upperBound2);

  std::int32_t UpperBound1() const { return size1_ - 1; }
  std::int32_t UpperBound2() const { return size2_ - 1; }

  std::int32_t operator()(std::int32_t i, std::int32_t j) const { return data_[Index(i, j)]; }
  std::int32_t& operator()(std::int32_t i, std::int32_t j) { return data_[Index(i, j)]; }

  // True when every index pair below (size1, size2) is inside the bounds, so that a caller who
  // has proven its indexes in that range may read without the check.
  bool Covers(std::int32_t size1, std::int32_t size2) const {
    return size1_ >= size1 && size2_ >= size2;
  }
  // Only for indexes inside the bounds (see Covers): no check.
  std::int32_t Unchecked(std::int32_t i, std::int32_t j) const { return data_[Offset(i, j)]; }

 private:
  std::size_t Index(std::int32_t i, std::int32_t j) const {
    if (static_cast<std::uint32_t>(i) >= static_cast<std::uint32_t>(size1_) ||
        static_cast<std::uint32_t>(j) >= static_cast<std::uint32_t>(size2_)) {
      OutOfBounds(i, j);
    }
    return Offset(i, j);
  }
  [[noreturn]] static void OutOfBounds(std::int32_t i, std::int32_t j) {
    throw OutOfBoundsException("array index (" + std::to_string(i) + ", " + std::to_string(j) +
                               ") is out of bounds");
  }
  // The second index runs fastest, so cells that share a first index sit side by side.
  std::size_t Offset(std::int32_t i, std::int32_t j) const {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(size2_) +
           static_cast<std::size_t>(j);
  }

  std::int32_t size1_;
  std::int32_t size2_;
  std::vector<std::int32_t> data_;
};

// The framework's array creation: a new array with the given upper bounds.
std::shared_ptr<Int32Array2D> CreateArray(std::int32_t upperBound1, std::int32_t upperBound2);

}  // namespace fw
