#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/temp_bundle.h"

namespace testing_support {
namespace {

// What can be wrong with a picture file of the bundle.
enum class Bad {
  kMissing,
  kEmpty,
  kTruncated,
  kNotPng,
  kBadChecksum,
  kHugeHeader,
  kSmaller,
  kLarger,
  kSixteenBit,
  kGrey,
  kPalette,
  kAlpha
};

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

// Sizes and forms that the decoder takes: the program reads such a picture as it is.
bool Decodes(Bad bad) {
  return bad >= Bad::kSmaller;
}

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

std::string BadBytes(const std::string& name, Bad bad) {
  const std::string& good = StandardPicture(name);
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

// The pictures that the window needs before its first frame; the other six are maps 2 to 4.
bool NeededAtStartUp(const std::string& name) {
  return name == "Talvane.png" || name == "TalvaneMask.png" || name == "C1W.png" ||
         name == "C1D.png" || name == "Sky.png";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

using Case = std::tuple<const char*, Bad>;

class BadPicturesTest : public ::testing::TestWithParam<Case> {};

// Each case runs the whole program with one picture spoiled and the four landscape keys.
TEST_P(BadPicturesTest, IsReportedOrReadAsItIs) {
  const std::string name = std::get<0>(GetParam());
  const Bad bad = std::get<1>(GetParam());
  TempBundle bundle;
  if (bad == Bad::kMissing) {
    bundle.Remove(name);
  } else {
    bundle.Write(name, BadBytes(name, bad));
  }

  const ProgramRun run = RunProgram({"m", "m", "m", "m"});
  const std::vector<std::string> lines = Lines(run.errors);

  if (Decodes(bad)) {
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.record->presented.size(), 5u) << "the first frame and one per key";
  } else {
    if (NeededAtStartUp(name)) {
      EXPECT_EQ(run.status, 1);
      EXPECT_TRUE(run.record->presented.empty());
    } else {
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.record->presented.size(), 4u) << "the spoiled map's key renders nothing";
    }
    // The failure is told once: a missing file by the exception, a file that does not decode
    // by the decoder's line and then the exception of the caller that got nil.
    const std::size_t expectedLines = bad == Bad::kMissing ? 1 : 2;
    EXPECT_EQ(lines.size(), expectedLines) << run.errors;
    EXPECT_NE(run.errors.find(name), std::string::npos) << run.errors;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                              return line.find(": NilObjectException: ") != std::string::npos;
                            }),
              1)
        << run.errors;
    if (bad != Bad::kMissing) {
      EXPECT_NE(lines.front().find("cannot open \""), std::string::npos) << run.errors;
      EXPECT_NE(lines.front().find(name + "\" as a picture: "), std::string::npos) << run.errors;
    }
  }
  // A header that claims 40000 x 40000 would need over 6 GB of pixels if it were believed.
  EXPECT_LT(PeakResidentKiB(), 1024L * 1024) << "peak resident size in KiB";
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = std::get<0>(info.param);
  name.resize(name.size() - 4);  // ".png"
  return name + "_" + NameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPictureEveryFault, BadPicturesTest,
    ::testing::Combine(::testing::ValuesIn(kPictureNames),
                       ::testing::Values(Bad::kMissing, Bad::kEmpty, Bad::kTruncated, Bad::kNotPng,
                                         Bad::kBadChecksum, Bad::kHugeHeader, Bad::kSmaller,
                                         Bad::kLarger, Bad::kSixteenBit, Bad::kGrey, Bad::kPalette,
                                         Bad::kAlpha)),
    CaseName);

}  // namespace
}  // namespace testing_support
