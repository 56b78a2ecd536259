#include "framework/graphics/blit.h"

#include <algorithm>
#include <cstring>

#include "framework/graphics/color.h"

namespace fw {

namespace {

// The destination span [begin, end) that lands inside the target and reads inside the source.
struct Span {
  std::int64_t begin = 0, end = 0;
  bool Empty() const { return begin >= end; }
};

// Destination offsets d in [0, destSize) with target position `origin + d` inside
// [clipLow, clipHigh) and source position `sourceStart + d * sourceSize / destSize` inside
// [0, sourceExtent).
Span ClipAxis(std::int64_t origin, std::int64_t destSize, std::int64_t clipLow,
              std::int64_t clipHigh, std::int64_t sourceStart, std::int64_t sourceSize,
              std::int64_t sourceExtent) {
  Span span{std::max<std::int64_t>(0, clipLow - origin), std::min(destSize, clipHigh - origin)};
  // Source index grows with d; find the first d reading at or after 0 and the first past the end.
  auto firstAtLeast = [&](std::int64_t bound) {
    // Smallest d with sourceStart + floor(d * sourceSize / destSize) >= bound.
    const std::int64_t need = bound - sourceStart;
    if (need <= 0) return std::int64_t{0};
    return (need * destSize + sourceSize - 1) / sourceSize;
  };
  span.begin = std::max(span.begin, firstAtLeast(0));
  span.end = std::min(span.end, firstAtLeast(sourceExtent));
  return span;
}

bool ResolveSpans(const PixelBuffer& target, const Blit& b, Span& xs, Span& ys) {
  if (b.destWidth <= 0 || b.destHeight <= 0 || b.sourceWidth <= 0 || b.sourceHeight <= 0) {
    return false;
  }
  const std::int64_t left = std::max<std::int64_t>(0, b.clipLeft);
  const std::int64_t right = std::min<std::int64_t>(target.width, b.clipRight);
  const std::int64_t top = std::max<std::int64_t>(0, b.clipTop);
  const std::int64_t bottom = std::min<std::int64_t>(target.height, b.clipBottom);
  xs = ClipAxis(b.x, b.destWidth, left, right, b.sourceX, b.sourceWidth, b.source->width);
  ys = ClipAxis(b.y, b.destHeight, top, bottom, b.sourceY, b.sourceHeight, b.source->height);
  return !xs.Empty() && !ys.Empty();
}

std::int32_t SourceIndex(std::int64_t d, std::int32_t start, std::int32_t size,
                         std::int32_t destSize) {
  return static_cast<std::int32_t>(start + d * size / destSize);
}

// Pointers are formed only to pixels that are read or written: row + offset stays in the row.
void CopyRows(PixelBuffer& target, const Blit& b, Span xs, Span ys) {
  const auto count = static_cast<std::size_t>(xs.end - xs.begin);
  for (std::int64_t dy = ys.begin; dy < ys.end; ++dy) {
    const Color* from =
        b.source->Row(static_cast<std::int32_t>(b.sourceY + dy)) + (b.sourceX + xs.begin);
    Color* to = target.Row(static_cast<std::int32_t>(b.y + dy)) + (b.x + xs.begin);
    std::memmove(to, from, count * sizeof(Color));
  }
}

// Masks are mostly runs of white (the target stays) and black (the source shows): those runs
// are skipped or copied whole, and only the pixels between them are blended.
void MaskedRows(PixelBuffer& target, const Blit& b, Span xs, Span ys) {
  const auto count = static_cast<std::size_t>(xs.end - xs.begin);
  for (std::int64_t dy = ys.begin; dy < ys.end; ++dy) {
    const auto sy = static_cast<std::int32_t>(b.sourceY + dy);
    const Color* from = b.source->Row(sy) + (b.sourceX + xs.begin);
    const Color* mask = b.mask->Row(sy) + (b.sourceX + xs.begin);
    Color* to = target.Row(static_cast<std::int32_t>(b.y + dy)) + (b.x + xs.begin);
    std::size_t i = 0;
    while (i < count) {
      const Color m = mask[i];
      std::size_t run = i + 1;
      if (m == kWhite || m == kBlack) {
        // Sixteen at a time while the run lasts (the test of a block is free to vectorise).
        while (run + 16 <= count) {
          Color differs = 0;
          for (std::size_t k = 0; k < 16; ++k)
            differs |= mask[run + k] ^ m;
          if (differs != 0) break;
          run += 16;
        }
        while (run < count && mask[run] == m)
          ++run;
        if (m == kBlack) std::memcpy(to + i, from + i, (run - i) * sizeof(Color));
      } else {
        to[i] = BlendThroughMask(from[i], to[i], m);
      }
      i = run;
    }
  }
}

// Each source pixel becomes two in a row, and each even row is repeated below.
void DoubledRows(PixelBuffer& target, const Blit& b, Span xs, Span ys) {
  const auto count = static_cast<std::size_t>(xs.end - xs.begin);
  for (std::int64_t dy = ys.begin; dy < ys.end; ++dy) {
    Color* to = target.Row(static_cast<std::int32_t>(b.y + dy)) + (b.x + xs.begin);
    // An odd row repeats the even row above it when both are drawn.
    if (dy > ys.begin && (dy & 1) == 1) {
      std::memcpy(to, to - target.Stride(), count * sizeof(Color));
      continue;
    }
    const Color* from = b.source->Row(static_cast<std::int32_t>(b.sourceY + dy / 2)) + b.sourceX;
    std::int64_t dx = xs.begin;
    Color* out = to;
    if (dx & 1) {
      *out++ = from[dx / 2];
      ++dx;
    }
    const std::int64_t pairsEnd = xs.end & ~std::int64_t{1};
    const Color* in = from + dx / 2;
    for (; dx < pairsEnd; dx += 2, out += 2, ++in) {
      out[0] = *in;
      out[1] = *in;
    }
    if (dx < xs.end) *out = *in;
  }
}

}  // namespace

void BlitGeneral(PixelBuffer& target, const Blit& b) {
  Span xs, ys;
  if (!ResolveSpans(target, b, xs, ys)) return;
  for (std::int64_t dy = ys.begin; dy < ys.end; ++dy) {
    const std::int32_t sy = SourceIndex(dy, b.sourceY, b.sourceHeight, b.destHeight);
    Color* to = target.Row(static_cast<std::int32_t>(b.y + dy));
    for (std::int64_t dx = xs.begin; dx < xs.end; ++dx) {
      const std::int32_t sx = SourceIndex(dx, b.sourceX, b.sourceWidth, b.destWidth);
      const Color source = b.source->Row(sy)[sx];
      const std::int64_t tx = b.x + dx;
      to[tx] = b.mask ? BlendThroughMask(source, to[tx], b.mask->Row(sy)[sx]) : source;
    }
  }
}

void BlitFast(PixelBuffer& target, const Blit& b) {
  Span xs, ys;
  if (!ResolveSpans(target, b, xs, ys)) return;
  const bool naturalSize = b.destWidth == b.sourceWidth && b.destHeight == b.sourceHeight;
  const bool doubled = b.destWidth == 2 * b.sourceWidth && b.destHeight == 2 * b.sourceHeight;
  if (naturalSize && !b.mask) return CopyRows(target, b, xs, ys);
  if (naturalSize) return MaskedRows(target, b, xs, ys);
  if (doubled && !b.mask) return DoubledRows(target, b, xs, ys);
  BlitGeneral(target, b);
}

}  // namespace fw
