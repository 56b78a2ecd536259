/*
 * Runs the whole program on the headless backend with scripted keys and checks the frames it
 * presents: the window's size, sample pixels, which keys change the view, and how missing or
 * unreadable pictures are reported. The red of the pixel at (512, 490) tells the landscapes apart:
 * 40 for map 1, 80, 120 and 160 for maps 2 to 4.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/color.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_bundle.h"

namespace testing_support {
namespace {

// The whole program on the headless backend, from `% main` to its exit status.
class WholeProgramTest : public ::testing::Test {
 protected:
  // Each test gets its own bundle holding the standard pictures.
  TempBundle bundle{Pictures::kStandard};
};

// The buffer is read row first, then column within that row.
fw::Color Pixel(const fw::PixelBuffer& frame, std::int32_t x, std::int32_t y) {
  return frame.Row(y)[x];
}

TEST_F(WholeProgramTest, TheFirstFrameIsShownBeforeAnyKey) {
  const ProgramRun run = RunProgram();
  EXPECT_EQ(run.status, 0);
  // With no keys, only the frame drawn at start-up is presented.
  ASSERT_EQ(run.record->presented.size(), 1u);
  ASSERT_TRUE(run.record->opened);
  EXPECT_EQ(run.record->opened->width, 1024);
  EXPECT_EQ(run.record->opened->height, 768);
  EXPECT_TRUE(run.record->closed);
  const fw::PixelBuffer& frame = run.record->presented[0];
  EXPECT_EQ(frame.width, 1024);
  // The cockpit's panel below, the first landscape's ground at the bottom of the view.
  EXPECT_EQ(Pixel(frame, 10, 700), StandardImage("Talvane.png").at(10, 700));
  EXPECT_EQ(fw::Red(Pixel(frame, 512, 490)), 40u) << "map 1's colours carry 40 in red";
}

TEST_F(WholeProgramTest, EveryKeyPresentsAFrameAndMSwitchesLandscape) {
  const ProgramRun run = RunProgram({"8", "4", "x", "m", "7", "M", "m", "m"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  // Eight keys plus the start-up frame give nine frames.
  ASSERT_EQ(run.record->presented.size(), 9u);
  EXPECT_NE(run.record->presented[0].pixels, run.record->presented[1].pixels) << "moved";
  EXPECT_EQ(run.record->presented[2].pixels, run.record->presented[3].pixels)
      << "'x' changes nothing";
  // Frames 0 to 3 are start-up, "8", "4" and "x", all on map 1. "m" goes to map 2 (80) and "7"
  // stays there. "M" goes to map 3 (120), so the capital switches too. "m" goes to map 4 (160),
  // and the last "m" wraps back to map 1 (40).
  const std::uint32_t reds[] = {40, 40, 40, 40, 80, 80, 120, 160, 40};
  for (std::size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fw::Red(Pixel(run.record->presented[i], 512, 490)), reds[i]);
  }
}

// A landscape that cannot be loaded is reported, and the program goes on with what it has.
TEST_F(WholeProgramTest, AMissingLandscapeIsReportedAndTheProgramGoesOn) {
  // Only one of landscape 2's two pictures goes.
  bundle.Remove("C2D.png");
  const ProgramRun run = RunProgram({"m", "8", "m"});
  EXPECT_EQ(run.status, 0);
  // The missing picture is met once, on the first "m", and gives exactly one line.
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1);
  EXPECT_NE(run.errors.find("NilObjectException"), std::string::npos);
  EXPECT_NE(run.errors.find("C2D.png"), std::string::npos);
  // "m" renders nothing; "8" shows map 2's colours on map 1's heights; "m" shows map 3.
  ASSERT_EQ(run.record->presented.size(), 3u);
  EXPECT_EQ(fw::Red(Pixel(run.record->presented[1], 512, 490)), 80u);
  EXPECT_EQ(fw::Red(Pixel(run.record->presented[2], 512, 490)), 120u);
}

TEST_F(WholeProgramTest, TheOtherLandscapesAreNotOpenedUntilAskedFor) {
  for (const char* name : {"C2D.png", "C2W.png", "C3D.png", "C3W.png", "C4D.png", "C4W.png"}) {
    bundle.Write(name, "not a picture");
  }
  // Keys "8" and "4" never leave landscape 1, so the unreadable files of landscapes 2 to 4 produce
  // no error. Three frames: start-up plus two keys.
  const ProgramRun run = RunProgram({"8", "4"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.record->presented.size(), 3u);
}

TEST_F(WholeProgramTest, AMissingPictureAtStartUpEndsTheProgram) {
  for (const char* name : {"Sky.png", "TalvaneMask.png", "C1W.png", "C1D.png"}) {
    SCOPED_TRACE(name);
    // A fresh bundle per name, so each run misses only that one picture.
    TempBundle broken(Pictures::kStandard);
    broken.Remove(name);
    const ProgramRun run = RunProgram({"8"});
    // Only a nonzero status is required here, not a particular value.
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find(name), std::string::npos);
    EXPECT_TRUE(run.record->presented.empty());
  }
}

}  // namespace
}  // namespace testing_support
