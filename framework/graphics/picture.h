#pragma once

#include <cstdint>
#include <memory>

#include "framework/graphics/pixel_buffer.h"
#include "framework/runtime/class_table.h"

namespace fw {

class Graphics;
class RGBSurface;

// A raster image of depth 32. A new picture is opaque white. Its mask, once asked for, is a
// picture of the same size that decides which pixels show when the picture is drawn: black shows
// the pixel, white hides it, grey blends in proportion.
class Picture : public Object {
 public:
  static constexpr const char* kClassName = "Picture";
  static constexpr std::int32_t kMaxSide = 32767;
  static const ClassTable& ClassInfo();
  const ClassTable& Class() const override { return ClassInfo(); }

  // A picture made and constructed in one step.
  static std::shared_ptr<Picture> Make(std::int32_t width, std::int32_t height,
                                       std::int32_t depth = 32);

  void Constructor(std::int32_t width, std::int32_t height, std::int32_t depth);

  std::int32_t Width() const { return pixels_->width; }
  std::int32_t Height() const { return pixels_->height; }

  std::shared_ptr<fw::Graphics> Graphics();
  std::shared_ptr<fw::RGBSurface> RGBSurface();
  // The mask; with `create` a missing one is made, all black, so that every pixel shows.
  std::shared_ptr<Picture> Mask(bool create);
  // The mask if one was ever asked for, without making one.
  const Picture* ExistingMask() const { return mask_.get(); }

  PixelBuffer& Pixels() { return *pixels_; }
  const PixelBuffer& Pixels() const { return *pixels_; }

 private:
  std::shared_ptr<PixelBuffer> pixels_ = std::make_shared<PixelBuffer>(0, 0, 0);
  std::shared_ptr<Picture> mask_;
};

}  // namespace fw
