#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/graphics/pixel_buffer.h"
#include "framework/runtime/class_table.h"

namespace fw {

class Picture;

// A drawing context over the pixels of a picture (or of a window's canvas). It is short-lived
// and apart from what it draws into; several may act on the same pixels.
class Graphics : public Object {
 public:
  static constexpr const char* kClassName = "Graphics";
  // In DrawPicture's four sizes: take the size from the picture itself.
  static constexpr std::int32_t kNaturalSize = -10000;
  static const ClassTable& ClassInfo();
  const ClassTable& Class() const override { return ClassInfo(); }

  // A context over the whole of `target`.
  explicit Graphics(std::shared_ptr<PixelBuffer> target);
  // A context over the area of `target` at (left, top) of the given size, whose (0, 0) is that
  // area's top left corner: a control's share of its window.
  Graphics(std::shared_ptr<PixelBuffer> target, std::int32_t left, std::int32_t top,
           std::int32_t width, std::int32_t height);

  // Draws the source area of `picture` scaled to destWidth × destHeight at (x, y), through the
  // picture's mask if it has one, clipped to this context. Nearest-neighbour scaling.
  void DrawPicture(const std::shared_ptr<Picture>& picture, std::int32_t x, std::int32_t y,
                   std::int32_t destWidth = kNaturalSize, std::int32_t destHeight = kNaturalSize,
                   std::int32_t sourceX = 0, std::int32_t sourceY = 0,
                   std::int32_t sourceWidth = kNaturalSize,
                   std::int32_t sourceHeight = kNaturalSize);

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }

 private:
  std::shared_ptr<PixelBuffer> target_;
  std::int32_t left_, top_, width_, height_;
};

}  // namespace fw
