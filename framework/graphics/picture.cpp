/*
 * Implements Picture. Its class table exposes Width and Height as read-only properties,
 * Constructor sets a fresh white pixel buffer, and Graphics hands out a context over that same
 * buffer, so drawing through it changes the picture.
 */
#include "framework/graphics/picture.h"

#include <string>

#include "framework/graphics/graphics.h"
#include "framework/graphics/rgb_surface.h"
#include "framework/runtime/exceptions.h"

namespace fw {

namespace {
ClassTable DescribePicture() {
  ClassTable table;
  table.name = Picture::kClassName;
  table.make = [] { return std::make_shared<Picture>(); };
  table.properties = {
      {"Width",
       TypeOf<std::int32_t>::Get(),
       [](Object& o) { return Value(static_cast<Picture&>(o).Width()); },
       nullptr,
       {}},
      {"Height",
       TypeOf<std::int32_t>::Get(),
       [](Object& o) { return Value(static_cast<Picture&>(o).Height()); },
       nullptr,
       {}},
  };
  return table;
}
}  // namespace

const ClassTable& Picture::ClassInfo() {
  return Classes().Get(kClassName, DescribePicture);
}

const ClassTable& RGBSurface::ClassInfo() {
  return Classes().Get(kClassName, NamedClass<RGBSurface>);
}

std::shared_ptr<Picture> Picture::Make(std::int32_t width, std::int32_t height,
                                       std::int32_t depth) {
  auto picture = std::make_shared<Picture>();
  picture->Constructor(width, height, depth);
  return picture;
}

void Picture::Constructor(std::int32_t width, std::int32_t height, std::int32_t depth) {
  // Both sides are checked against kMaxSide, 32767, before any memory is taken.
  if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) {
    throw OutOfBoundsException("Width/Height needs to be in the range 1-32767");
  }
  if (depth != 32) {
    throw RuntimeException("picture depth " + std::to_string(depth) +
                           " is not supported; pictures are of depth 32");
  }
  // A new buffer replaces the old one; a Graphics made earlier keeps the old buffer.
  pixels_ = std::make_shared<PixelBuffer>(width, height, kWhite);
  // The old mask is dropped, since its size may no longer match.
  mask_.reset();
}

std::shared_ptr<fw::Graphics> Picture::Graphics() {
  return std::make_shared<fw::Graphics>(pixels_);
}

std::shared_ptr<fw::RGBSurface> Picture::RGBSurface() {
  return std::make_shared<fw::RGBSurface>(pixels_);
}

std::shared_ptr<Picture> Picture::Mask(bool create) {
  // A picture that was never constructed has a 0 x 0 buffer and gets no mask, so nil is returned.
  if (!mask_ && create && pixels_->width > 0) {
    mask_ = std::make_shared<Picture>();
    mask_->Constructor(pixels_->width, pixels_->height, 32);
    // Constructor fills white, which would hide every pixel; black makes them all show.
    mask_->pixels_->pixels.assign(mask_->pixels_->pixels.size(), kBlack);
  }
  return mask_;
}

}  // namespace fw
