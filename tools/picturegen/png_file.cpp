/*
 * Encodes an RgbImage as an 8-bit truecolour PNG in memory with libspng, then writes it to a file.
 * Each nonzero libspng status becomes a std::runtime_error through check. The context and the
 * output buffer are released by unique_ptr even when an exception is thrown.
 */
#include "png_file.h"

#include <spng.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace picturegen {
namespace {

struct ContextDeleter {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

void check(int status, const char* what) {
  if (status != 0) {
    throw std::runtime_error(std::string("PNG encoding failed at ") + what + ": " +
                             spng_strerror(status));
  }
}

}  // namespace

std::vector<std::uint8_t> encodePng(const RgbImage& image) {
  // The deleter frees the context on every exit path, including the throws from check.
  const std::unique_ptr<spng_ctx, ContextDeleter> context(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!context) throw std::runtime_error("PNG encoding failed: no encoder context");
  spng_ctx* ctx = context.get();
  // Encoding goes to an in-memory buffer, and writePng then does the file output itself.
  check(spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1), "buffer output");
  check(spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, 6), "compression level");
  check(spng_set_option(ctx, SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_ALL), "filter choice");

  spng_ihdr header{};
  header.width = static_cast<std::uint32_t>(image.width);
  header.height = static_cast<std::uint32_t>(image.height);
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
  check(spng_set_ihdr(ctx, &header), "header");
  check(spng_encode_image(ctx, image.bytes.data(), image.bytes.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE),
        "image");

  std::size_t length = 0;
  int status = 0;
  // The buffer returned here belongs to the caller and must be released with free.
  void* buffer = spng_get_png_buffer(ctx, &length, &status);
  check(status, "output buffer");
  const std::unique_ptr<void, decltype(&std::free)> owned(buffer, &std::free);
  const auto* first = static_cast<const std::uint8_t*>(buffer);
  // The bytes are copied into the vector before owned frees the buffer at scope end.
  return {first, first + length};
}

void writePng(const std::filesystem::path& path, const RgbImage& image) {
  const std::vector<std::uint8_t> bytes = encodePng(image);
  // trunc replaces any existing file. The single state check after write also catches a failed
  // open.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace picturegen
