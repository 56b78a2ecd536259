/*
 * Encodes test Images as PNG bytes with libspng in one of seven sample layouts, and writes bytes
 * to files. FormatOf maps a layout to its PNG colour type and bit depth. Samples turns each pixel,
 * in order, into that layout's channel bytes, filling a palette for the indexed layout. EncodePng
 * sets the header and palette, encodes into a memory buffer and copies the result into a string.
 */
#include "tests/support/png_writer.h"

#include <spng.h>

#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

namespace testing_support {

namespace {

struct Format {
  std::uint8_t colorType;
  std::uint8_t bitDepth;
};

// Every enum value returns from the switch; the throw is reached only by a value outside the enum.
Format FormatOf(PngForm form) {
  switch (form) {
    case PngForm::kRgb8:
      return {SPNG_COLOR_TYPE_TRUECOLOR, 8};
    case PngForm::kRgba8:
      return {SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 8};
    case PngForm::kRgb16:
      return {SPNG_COLOR_TYPE_TRUECOLOR, 16};
    case PngForm::kGrey8:
      return {SPNG_COLOR_TYPE_GRAYSCALE, 8};
    case PngForm::kGrey16:
      return {SPNG_COLOR_TYPE_GRAYSCALE, 16};
    case PngForm::kGreyAlpha8:
      return {SPNG_COLOR_TYPE_GRAYSCALE_ALPHA, 8};
    case PngForm::kPalette8:
      return {SPNG_COLOR_TYPE_INDEXED, 8};
  }
  throw std::logic_error("unknown PNG form");
}

// Only the low 8 bits of the channel are written.
void Put(std::vector<std::uint8_t>& out, std::uint32_t channel, std::uint8_t bitDepth) {
  out.push_back(static_cast<std::uint8_t>(channel));
  // 16-bit channels repeat the byte, so that scaling back to 8 bits gives the same value.
  if (bitDepth == 16) out.push_back(static_cast<std::uint8_t>(channel));
}

// Grey layouts take the red channel alone. Layouts with alpha append a fixed 0x40 after each
// pixel's colour.
std::vector<std::uint8_t> Samples(const Image& image, PngForm form, spng_plte& palette) {
  const Format format = FormatOf(form);
  std::vector<std::uint8_t> out;
  std::map<fw::Color, std::uint8_t> indexes;
  for (fw::Color c : image.pixels) {
    switch (form) {
      case PngForm::kPalette8: {
        // The new colour's index is the map's size before insertion: the first colour gets 0, the
        // second 1, and a repeated colour reuses its index.
        auto [it, added] = indexes.emplace(c, static_cast<std::uint8_t>(indexes.size()));
        if (added) {
          // The 257th distinct colour would wrap to index 0, so this throws before that entry is
          // written.
          if (indexes.size() > 256) throw std::invalid_argument("too many colours for a palette");
          palette.entries[it->second] = {static_cast<std::uint8_t>(fw::Red(c)),
                                         static_cast<std::uint8_t>(fw::Green(c)),
                                         static_cast<std::uint8_t>(fw::Blue(c)), 255};
          palette.n_entries = static_cast<std::uint32_t>(indexes.size());
        }
        out.push_back(it->second);
        break;
      }
      case PngForm::kGrey8:
      case PngForm::kGrey16:
      case PngForm::kGreyAlpha8:
        Put(out, fw::Red(c), format.bitDepth);
        if (form == PngForm::kGreyAlpha8) out.push_back(0x40);
        break;
      default:
        Put(out, fw::Red(c), format.bitDepth);
        Put(out, fw::Green(c), format.bitDepth);
        Put(out, fw::Blue(c), format.bitDepth);
        if (form == PngForm::kRgba8) out.push_back(0x40);
    }
  }
  return out;
}

}  // namespace

std::string EncodePng(const Image& image, PngForm form) {
  // The context is freed on every exit, including a throw from Samples.
  std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(SPNG_CTX_ENCODER),
                                                              &spng_ctx_free);
  spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
  // Compression level 1 favours speed over size.
  spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
  const Format format = FormatOf(form);
  spng_ihdr header{};
  header.width = static_cast<std::uint32_t>(image.width);
  header.height = static_cast<std::uint32_t>(image.height);
  header.color_type = format.colorType;
  header.bit_depth = format.bitDepth;
  spng_set_ihdr(context.get(), &header);
  spng_plte palette{};
  // Samples must run before spng_set_plte, because it is what fills the palette.
  std::vector<std::uint8_t> samples = Samples(image, form, palette);
  if (form == PngForm::kPalette8) spng_set_plte(context.get(), &palette);
  if (int error = spng_encode_image(context.get(), samples.data(), samples.size(), SPNG_FMT_PNG,
                                    SPNG_ENCODE_FINALIZE)) {
    throw std::runtime_error(std::string("PNG encoding failed: ") + spng_strerror(error));
  }
  std::size_t size = 0;
  int error = 0;
  // libspng hands the buffer to the caller, so it is copied into the string and then freed.
  void* buffer = spng_get_png_buffer(context.get(), &size, &error);
  std::string bytes(static_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The stream's state after the write covers both a file that did not open and a write that
  // failed.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace testing_support
