/*
 * Decodes PNG bytes with libspng into a DecodedPng, keeping the header's bit depth and colour type
 * while converting the pixels to 8-bit RGB, and reads whole files into byte vectors. Any libspng
 * failure is thrown as std::runtime_error carrying libspng's message.
 */
#include "png_decoding.h"

#include <spng.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace picturegen::testing {
namespace {

struct ContextDeleter {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

void check(int status) {
  if (status != 0) throw std::runtime_error(spng_strerror(status));
}

}  // namespace

DecodedPng decodePng(const std::vector<std::uint8_t>& bytes) {
  // The deleter frees the context on every path, including when check throws partway through.
  const std::unique_ptr<spng_ctx, ContextDeleter> context(spng_ctx_new(0));
  check(spng_set_png_buffer(context.get(), bytes.data(), bytes.size()));
  spng_ihdr header{};
  check(spng_get_ihdr(context.get(), &header));
  // The image is sized from the header before decoding, so the buffer holds exactly width*height*3
  // bytes.
  DecodedPng decoded{header.bit_depth, header.color_type,
                     RgbImage(static_cast<int>(header.width), static_cast<int>(header.height))};
  check(spng_decode_image(context.get(), decoded.image.bytes.data(), decoded.image.bytes.size(),
                          SPNG_FMT_RGB8, 0));
  return decoded;
}

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A missing or unreadable file fails here, before any decoding.
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace picturegen::testing
