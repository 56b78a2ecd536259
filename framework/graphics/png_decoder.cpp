/*
 * Decodes a PNG held in memory with libspng. Limits are set on the context, the header is read and
 * its size checked, and the pixels are decoded as 8-bit RGB triples. The remaining chunks are then
 * read, and the triples are packed into a picture's &h00RRGGBB colours.
 */
#include "framework/graphics/png_decoder.h"

#include <spng.h>

#include <new>
#include <vector>

#include "framework/graphics/picture.h"
#include "framework/graphics/picture_file_limits.h"

namespace fw {

namespace {

struct ContextDeleter {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

// Zero is libspng's success; any other code becomes its message.
bool Failed(int code, std::string& error) {
  if (code == 0) return false;
  error = spng_strerror(code);
  return true;
}

bool SizeAllowed(const spng_ihdr& header, std::string& error) {
  const std::string size = std::to_string(header.width) + " x " + std::to_string(header.height);
  if (header.width < 1 || header.width > kMaxPictureSide || header.height < 1 ||
      header.height > kMaxPictureSide) {
    error = "its size " + size + " is outside 1-" + std::to_string(kMaxPictureSide);
    return false;
  }
  // Counted in 64 bits, since 32767 x 32767 x 4 does not fit in 32. Example: 8192 x 8192 x 4 is
  // exactly 256 MiB and passes; 8193 x 8192 is refused.
  if (std::uint64_t{header.width} * header.height * sizeof(Color) > kMaxDecodedBytes) {
    error = "its size " + size + " would take more than " +
            std::to_string(kMaxDecodedBytes / kMiB) + " MiB";
    return false;
  }
  return true;
}

std::shared_ptr<Picture> ToPicture(const spng_ihdr& header, const std::vector<std::uint8_t>& rgb) {
  auto picture = Picture::Make(static_cast<std::int32_t>(header.width),
                               static_cast<std::int32_t>(header.height));
  std::vector<Color>& pixels = picture->Pixels().pixels;
  // pixels holds width x height colours and rgb holds three bytes for each, as decoded in
  // SPNG_FMT_RGB8.
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    pixels[i] = RGB(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
  }
  return picture;
}

}  // namespace

std::shared_ptr<Picture> DecodePng(std::span<const std::uint8_t> bytes, std::string& error) {
  Context context(spng_ctx_new(0));
  // A context that cannot be made is treated as running out of memory, so OpenAsPicture reports it
  // as out of memory.
  if (!context) throw std::bad_alloc();
  // Critical chunks must be whole; an ancillary one with a bad checksum is dropped on its own.
  spng_set_crc_action(context.get(), SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
  spng_set_image_limits(context.get(), kMaxPictureSide, kMaxPictureSide);
  spng_set_chunk_limits(context.get(), kMaxChunkBytes, kMaxChunkCacheBytes);
  if (Failed(spng_set_png_buffer(context.get(), bytes.data(), bytes.size()), error)) return nullptr;

  spng_ihdr header{};
  if (Failed(spng_get_ihdr(context.get(), &header), error)) return nullptr;
  if (!SizeAllowed(header, error)) return nullptr;

  std::size_t size = 0;
  if (Failed(spng_decoded_image_size(context.get(), SPNG_FMT_RGB8, &size), error)) return nullptr;
  // The buffer is sized only after SizeAllowed, so its length is bounded by the header check.
  std::vector<std::uint8_t> rgb(size);
  if (Failed(spng_decode_image(context.get(), rgb.data(), rgb.size(), SPNG_FMT_RGB8, 0), error)) {
    return nullptr;
  }
  // A file cut after its pixels is still cut: the chunks after them must read to the end.
  if (Failed(spng_decode_chunks(context.get()), error)) return nullptr;
  return ToPicture(header, rgb);
}

}  // namespace fw
