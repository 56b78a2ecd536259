#include "framework/graphics/png_decoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <span>
#include <string>

#include "framework/graphics/picture.h"
#include "tests/support/png_writer.h"

namespace {

using testing_support::EncodePng;
using testing_support::Image;
using testing_support::PngForm;

std::shared_ptr<fw::Picture> Decode(const std::string& bytes, std::string& error) {
  return fw::DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                       error);
}

// Colours whose three channels differ, in more rows than one filter type would cover.
Image Pattern() {
  Image image(37, 6);
  for (std::int32_t y = 0; y < image.height; ++y) {
    for (std::int32_t x = 0; x < image.width; ++x) {
      image.at(x, y) =
          fw::RGB(static_cast<std::uint32_t>(7 * x + 3 * y),
                  static_cast<std::uint32_t>(255 - 5 * x), static_cast<std::uint32_t>(40 * y));
    }
  }
  image.at(0, 0) = fw::kBlack;
  image.at(1, 0) = fw::kWhite;
  return image;
}

struct FormCase {
  const char* name;
  PngForm form;
  bool grey;
};

class PngFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(PngFormTest, DecodesToTheColoursThatWereWritten) {
  const Image image = Pattern();
  std::string error;
  auto picture = Decode(EncodePng(image, GetParam().form), error);
  ASSERT_NE(picture, nullptr) << error;
  ASSERT_EQ(picture->Width(), image.width);
  ASSERT_EQ(picture->Height(), image.height);
  for (std::int32_t y = 0; y < image.height; ++y) {
    for (std::int32_t x = 0; x < image.width; ++x) {
      const fw::Color written = image.pixels[static_cast<std::size_t>(y * image.width + x)];
      // Grey forms keep the red channel, and an alpha channel leaves the colour as it is.
      const fw::Color expected =
          GetParam().grey ? fw::RGB(fw::Red(written), fw::Red(written), fw::Red(written)) : written;
      ASSERT_EQ(picture->Pixels().Row(y)[x], expected) << "pixel (" << x << ", " << y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, PngFormTest,
                         ::testing::Values(FormCase{"Rgb8", PngForm::kRgb8, false},
                                           FormCase{"Rgba8", PngForm::kRgba8, false},
                                           FormCase{"Rgb16", PngForm::kRgb16, false},
                                           FormCase{"Grey8", PngForm::kGrey8, true},
                                           FormCase{"Grey16", PngForm::kGrey16, true},
                                           FormCase{"GreyAlpha8", PngForm::kGreyAlpha8, true},
                                           FormCase{"Palette8", PngForm::kPalette8, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- Files that must not decode ----

// The PNG signature takes 8 bytes; IHDR's length, type, 13 bytes of data and CRC follow.
constexpr std::size_t kIhdrType = 12, kIhdrWidth = 16, kIhdrHeight = 20, kIhdrCrc = 29;

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}

std::uint32_t GetBigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// A header that claims another size, with its CRC made right again so that only the size is
// wrong.
std::string WithClaimedSize(std::string bytes, std::uint32_t width, std::uint32_t height) {
  PutBigEndian(bytes, kIhdrWidth, width);
  PutBigEndian(bytes, kIhdrHeight, height);
  const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data() + kIhdrType), 4 + 13);
  PutBigEndian(bytes, kIhdrCrc, static_cast<std::uint32_t>(crc));
  return bytes;
}

// Where the data of the first IDAT chunk starts, and its length.
std::pair<std::size_t, std::uint32_t> ImageData(const std::string& bytes) {
  const std::size_t type = bytes.find("IDAT");
  return {type + 4, GetBigEndian(bytes, type - 4)};
}

std::string Flipped(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
  return bytes;
}

TEST(PngBadFileTest, GivesNilWithAReason) {
  const std::string good = EncodePng(Pattern());
  const auto [data, length] = ImageData(good);
  ASSERT_GT(length, 8u);
  const struct {
    const char* fault;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not a PNG", "GIF89a, or anything else that is not a PNG at all"},
      {"only the signature", good.substr(0, 8)},
      {"cut inside the header", good.substr(0, 20)},
      {"cut in the middle of the image data", good.substr(0, data + length / 2)},
      {"cut after the image data", good.substr(0, data + length + 4)},
      {"bad CRC in the image data", Flipped(good, data + length / 2)},
      {"bad CRC in the header", Flipped(good, kIhdrWidth + 3)},
      {"40000 x 40000", WithClaimedSize(good, 40000, 40000)},
      {"40000 wide", WithClaimedSize(good, 40000, 1)},
      {"20000 x 20000, over 256 MiB", WithClaimedSize(good, 20000, 20000)},
      {"0 x 0", WithClaimedSize(good, 0, 0)},
      {"larger than its image data", WithClaimedSize(good, 37, 600)},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(Decode(c.bytes, error), nullptr) << c.fault;
    EXPECT_FALSE(error.empty()) << c.fault;
  }
}

// ---- Checksums ----

std::string BigEndian(std::uint32_t value) {
  std::string bytes(4, '\0');
  PutBigEndian(bytes, 0, value);
  return bytes;
}

// Where the first chunk of type `type` starts (at its length), found by walking the chunks.
std::size_t ChunkStart(const std::string& bytes, const std::string& type) {
  std::size_t at = 8;
  while (bytes.compare(at + 4, 4, type) != 0)
    at += 12 + GetBigEndian(bytes, at);
  return at;
}

// The file with one byte of the checksum of its first `type` chunk changed.
std::string WithBadChecksumOn(const std::string& bytes, const std::string& type) {
  const std::size_t start = ChunkStart(bytes, type);
  return Flipped(bytes, start + 8 + GetBigEndian(bytes, start));
}

// The file with a text chunk of a wrong checksum put in before the first `type` chunk.
std::string WithBadTextChunkBefore(const std::string& bytes, const std::string& type) {
  const std::string typeAndData = std::string("tEXt") + "Comment" + '\0' + "nothing that is used";
  const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(typeAndData.data()),
                         static_cast<uInt>(typeAndData.size()));
  const std::string chunk = BigEndian(static_cast<std::uint32_t>(typeAndData.size() - 4)) +
                            typeAndData + BigEndian(static_cast<std::uint32_t>(crc) ^ 0x5A5A5A5A);
  std::string spoiled = bytes;
  spoiled.insert(ChunkStart(bytes, type), chunk);
  return spoiled;
}

// As PNG readers have always done: a chunk that no picture needs is dropped when its checksum is
// wrong, and the picture opens as if it had never been there; one that every picture needs
// refuses the file.
TEST(PngChecksumTest, AnAncillaryChunkIsDroppedACriticalOneRefusesTheFile) {
  const std::string rgb = EncodePng(Pattern());
  const std::string palette = EncodePng(Pattern(), PngForm::kPalette8);
  std::string error;
  const auto untouched = Decode(rgb, error);
  ASSERT_NE(untouched, nullptr) << error;
  ASSERT_NE(palette.find("PLTE"), std::string::npos);

  const struct {
    const char* chunk;
    std::string bytes;
    bool opens;
  } cases[] = {
      {"tEXt after the header", WithBadTextChunkBefore(rgb, "IDAT"), true},
      {"tEXt after the image data", WithBadTextChunkBefore(rgb, "IEND"), true},
      {"IHDR", WithBadChecksumOn(rgb, "IHDR"), false},
      {"PLTE", WithBadChecksumOn(palette, "PLTE"), false},
      {"IDAT", WithBadChecksumOn(rgb, "IDAT"), false},
      {"IEND", WithBadChecksumOn(rgb, "IEND"), false},
  };
  for (const auto& c : cases) {
    error.clear();
    const auto picture = Decode(c.bytes, error);
    if (c.opens) {
      ASSERT_NE(picture, nullptr) << c.chunk << ": " << error;
      EXPECT_EQ(picture->Width(), untouched->Width()) << c.chunk;
      EXPECT_EQ(picture->Pixels().pixels, untouched->Pixels().pixels) << c.chunk;
    } else {
      EXPECT_EQ(picture, nullptr) << c.chunk;
      EXPECT_NE(error.find("checksum"), std::string::npos) << c.chunk << ": " << error;
    }
  }
}

TEST(PngBadFileTest, SizesOverTheLimitsAreNamedInTheReason) {
  const std::string good = EncodePng(Pattern());
  std::string error;
  ASSERT_EQ(Decode(WithClaimedSize(good, 20000, 20000), error), nullptr);
  EXPECT_NE(error.find("256 MiB"), std::string::npos) << error;
}

}  // namespace
