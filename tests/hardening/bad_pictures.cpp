#include "tests/hardening/bad_pictures.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string_view>

#include "framework/graphics/picture_file_limits.h"
#include "tests/support/png_writer.h"
#include "tests/support/standard_pictures.h"

namespace testing_support {

namespace {

// A PNG's header chunk sits at a fixed place: length, "IHDR", width and height at 16 and 20,
// and its CRC (over type and data) at 29.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

void SealHeader(std::string& png) {
  const auto* type = reinterpret_cast<const Bytef*>(png.data() + 12);
  PutBigEndian(png, 29, static_cast<std::uint32_t>(crc32(0, type, 17)));
}

std::string BigEndian(std::uint32_t value) {
  std::string bytes(4, '\0');
  PutBigEndian(bytes, 0, value);
  return bytes;
}

std::string Chunk(std::string_view type, const std::string& data) {
  std::string typeAndData = std::string(type) + data;
  const auto* start = reinterpret_cast<const Bytef*>(typeAndData.data());
  const auto crc =
      static_cast<std::uint32_t>(crc32(0, start, static_cast<uInt>(typeAndData.size())));
  return BigEndian(static_cast<std::uint32_t>(data.size())) + typeAndData + BigEndian(crc);
}

// The image data of a picture of one colour, deflated a row at a time: the whole of it would
// take as much memory as the decoder is to run out of.
std::string DeflatedRowsOfOneColour(std::uint32_t width, std::uint32_t height) {
  std::string row(1 + 3 * std::size_t{width}, '\0');  // filter byte "none", then the pixels
  for (std::size_t x = 0; x < width; ++x)
    row.replace(1 + 3 * x, 3, "\x28\x78\x3c");
  z_stream stream{};
  if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) throw std::runtime_error("deflateInit");
  std::string out;
  char buffer[1 << 16];
  for (std::uint32_t y = 0; y <= height; ++y) {
    const bool last = y == height;
    stream.next_in = reinterpret_cast<Bytef*>(last ? nullptr : row.data());
    stream.avail_in = last ? 0 : static_cast<uInt>(row.size());
    do {
      stream.next_out = reinterpret_cast<Bytef*>(buffer);
      stream.avail_out = sizeof buffer;
      deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
      out.append(buffer, sizeof buffer - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return out;
}

// The standard picture's bytes, encoded once for the several cases that spoil them.
const std::string& StandardBytes(const std::string& name) {
  static std::map<std::string, std::string> encoded;
  auto it = encoded.find(name);
  if (it == encoded.end()) it = encoded.emplace(name, EncodePng(StandardImage(name))).first;
  return it->second;
}

// The standard picture reduced to at most 256 colours, for the palette form.
std::string PaletteForm(Image image) {
  try {
    return EncodePng(image, PngForm::kPalette8);
  } catch (const std::invalid_argument&) {
    for (fw::Color& c : image.pixels)
      c &= 0xE0E0C0;
    return EncodePng(image, PngForm::kPalette8);
  }
}

// An image of the given size that holds the standard one at its top left.
Image Resized(const Image& standard, std::int32_t width, std::int32_t height) {
  Image image(width, height, fw::RGB(200, 30, 30));
  for (std::int32_t y = 0; y < std::min(height, standard.height); ++y) {
    for (std::int32_t x = 0; x < std::min(width, standard.width); ++x)
      image.at(x, y) = standard.pixels[static_cast<std::size_t>(y) * standard.width + x];
  }
  return image;
}

}  // namespace

const char* NameOf(Bad bad) {
  switch (bad) {
    case Bad::kMissing:
      return "Missing";
    case Bad::kEmpty:
      return "Empty";
    case Bad::kTruncated:
      return "Truncated";
    case Bad::kNotPng:
      return "NotPng";
    case Bad::kBadChecksum:
      return "BadChecksum";
    case Bad::kHugeHeader:
      return "Header40000x40000";
    case Bad::kSmaller:
      return "Smaller";
    case Bad::kLarger:
      return "Larger";
    case Bad::kSixteenBit:
      return "SixteenBit";
    case Bad::kGrey:
      return "Grey";
    case Bad::kPalette:
      return "Palette";
    case Bad::kAlpha:
      return "Alpha";
  }
  return "?";
}

std::string BadBytes(const std::string& name, Bad bad) {
  const std::string& good = StandardBytes(name);
  switch (bad) {
    case Bad::kMissing:
    case Bad::kEmpty:
      return "";
    case Bad::kTruncated:
      return good.substr(0, good.size() / 2);
    case Bad::kNotPng:
      return "GIF89a: this is no PNG, only a few words of text\n";
    case Bad::kBadChecksum: {
      std::string bytes = good;
      bytes[32] = static_cast<char>(bytes[32] ^ 0x5A);
      return bytes;
    }
    case Bad::kHugeHeader: {
      std::string bytes = good;
      PutBigEndian(bytes, 16, 40000);
      PutBigEndian(bytes, 20, 40000);
      SealHeader(bytes);
      return bytes;
    }
    case Bad::kSmaller: {
      const Image standard = StandardImage(name);
      return EncodePng(Resized(standard, standard.width / 2, standard.height / 3));
    }
    case Bad::kLarger: {
      const Image standard = StandardImage(name);
      return EncodePng(Resized(standard, standard.width + 100, standard.height + 60));
    }
    case Bad::kSixteenBit:
      return EncodePng(StandardImage(name), PngForm::kRgb16);
    case Bad::kGrey:
      return EncodePng(StandardImage(name), PngForm::kGrey8);
    case Bad::kPalette:
      return PaletteForm(StandardImage(name));
    case Bad::kAlpha:
      return EncodePng(StandardImage(name), PngForm::kRgba8);
  }
  throw std::logic_error("unknown case");
}

std::string LargestPicture() {
  constexpr std::uint32_t kSide = 8192;
  static_assert(std::uint64_t{kSide} * kSide * sizeof(fw::Color) == fw::kMaxDecodedBytes);
  std::string header = BigEndian(kSide) + BigEndian(kSide);
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) +
         Chunk("IDAT", DeflatedRowsOfOneColour(kSide, kSide)) + Chunk("IEND", "");
}

}  // namespace testing_support
