#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/graphics/color.h"
#include "framework/graphics/pixel_buffer.h"
#include "framework/runtime/class_table.h"

namespace fw {

// Pixel access to a picture. It shares the picture's pixels, so it stays valid (and keeps them
// alive) for as long as anyone holds it. Reads outside the picture give black and writes outside
// do nothing: no access ever leaves the picture's memory.
class RGBSurface : public Object {
 public:
  static constexpr const char* kClassName = "RGBSurface";
  static const ClassTable& ClassInfo();
  const ClassTable& Class() const override { return ClassInfo(); }

  explicit RGBSurface(std::shared_ptr<PixelBuffer> pixels) : pixels_(std::move(pixels)) {}

  Color Pixel(std::int32_t x, std::int32_t y) const {
    return pixels_->Contains(x, y) ? pixels_->Row(y)[x] : kBlack;
  }
  void Pixel(std::int32_t x, std::int32_t y, Color color) {
    if (pixels_->Contains(x, y)) pixels_->Row(y)[x] = color;
  }

  std::int32_t Width() const { return pixels_->width; }
  std::int32_t Height() const { return pixels_->height; }
  const PixelBuffer& Pixels() const { return *pixels_; }
  PixelBuffer& Pixels() { return *pixels_; }

 private:
  std::shared_ptr<PixelBuffer> pixels_;
};

}  // namespace fw
