/*
 * Turns a DrawPicture call, given in a context's own coordinates, into one Blit on the target's
 * pixels. The context's top left corner is added to the position, its area becomes the clip
 * rectangle, and kNaturalSize is replaced by real sizes before BlitFast draws.
 */
#include "framework/graphics/graphics.h"

#include "framework/graphics/blit.h"
#include "framework/graphics/picture.h"
#include "framework/runtime/exceptions.h"

namespace fw {

namespace {
std::int32_t Resolve(std::int32_t size, std::int32_t natural) {
  return size == Graphics::kNaturalSize ? natural : size;
}
}  // namespace

const ClassTable& Graphics::ClassInfo() {
  return Classes().Get(kClassName, NamedClass<Graphics>);
}

// The target is copied into the delegated call rather than moved, so reading its width and height
// in the same argument list is valid in any order of evaluation.
Graphics::Graphics(std::shared_ptr<PixelBuffer> target)
    : Graphics(target, 0, 0, target->width, target->height) {}

Graphics::Graphics(std::shared_ptr<PixelBuffer> target, std::int32_t left, std::int32_t top,
                   std::int32_t width, std::int32_t height)
    : target_(std::move(target)), left_(left), top_(top), width_(width), height_(height) {}

void Graphics::DrawPicture(const std::shared_ptr<Picture>& picture, std::int32_t x, std::int32_t y,
                           std::int32_t destWidth, std::int32_t destHeight, std::int32_t sourceX,
                           std::int32_t sourceY, std::int32_t sourceWidth,
                           std::int32_t sourceHeight) {
  if (!picture) throw NilObjectException("the picture passed to Graphics.DrawPicture is nil");
  Blit blit;
  blit.source = &picture->Pixels();
  blit.mask = picture->ExistingMask() ? &picture->ExistingMask()->Pixels() : nullptr;
  blit.x = std::int64_t{left_} + x;
  blit.y = std::int64_t{top_} + y;
  blit.clipLeft = left_;
  blit.clipTop = top_;
  blit.clipRight = std::int64_t{left_} + width_;
  blit.clipBottom = std::int64_t{top_} + height_;
  blit.sourceX = sourceX;
  blit.sourceY = sourceY;
  blit.sourceWidth = Resolve(sourceWidth, picture->Width());
  blit.sourceHeight = Resolve(sourceHeight, picture->Height());
  // Destination sizes resolve against the already resolved source sizes: a 100-wide picture with
  // sourceWidth 40 and destWidth kNaturalSize draws 40 wide.
  blit.destWidth = Resolve(destWidth, blit.sourceWidth);
  blit.destHeight = Resolve(destHeight, blit.sourceHeight);
  BlitFast(*target_, blit);
}

}  // namespace fw
