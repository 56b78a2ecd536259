#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/hardening/bad_pictures.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_bundle.h"

namespace testing_support {
namespace {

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

struct Case {
  std::string picture;
  Bad bad;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.picture << " " << NameOf(c.bad);
}

std::vector<Case> EveryCase() {
  std::vector<Case> cases;
  for (const char* name : kPictureNames) {
    for (Bad bad : kEveryBad)
      cases.push_back({name, bad});
  }
  return cases;
}

class BadPicturesTest : public ::testing::TestWithParam<Case> {};

// Each case runs the whole program with one picture spoiled and the four landscape keys. The
// files come from the folder that the build wrote (write_bad_pictures.cpp).
TEST_P(BadPicturesTest, IsReportedOrReadAsItIs) {
  const std::string& name = GetParam().picture;
  const Bad bad = GetParam().bad;
  const std::filesystem::path files = ORVESSA_BAD_PICTURES;
  TempBundle bundle(Pictures::kStandard);
  bundle.Remove(name);
  if (bad != Bad::kMissing)
    std::filesystem::copy_file(files / name / NameOf(bad), bundle.Resources() / name);

  const ProgramRun run = RunProgram({"m", "m", "m", "m"});
  const std::vector<std::string> lines = Lines(run.errors);

  if (bad >= Bad::kSmaller) {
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
  std::string name = info.param.picture;
  name.resize(name.size() - 4);  // ".png"
  return name + "_" + NameOf(info.param.bad);
}

INSTANTIATE_TEST_SUITE_P(EveryPictureEveryFault, BadPicturesTest, ::testing::ValuesIn(EveryCase()),
                         CaseName);

}  // namespace
}  // namespace testing_support
