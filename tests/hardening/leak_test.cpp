#include <gtest/gtest.h>

#include "tests/support/program_run.h"
#include "tests/support/temp_bundle.h"

namespace testing_support {
namespace {

// Under the sanitize preset LeakSanitizer checks at the end of this test's own process, so a
// window, picture or delegate that outlives the run fails it there.
TEST(LeakTest, AWholeFlightThroughAllFourLandscapesLeavesNothingBehind) {
  TempBundle bundle(Pictures::kStandard);
  const ProgramRun run =
      RunProgram({"8", "4", "8", "7", "9", "m", "6", "2", "m", "1", "3", "m", "8", "m", "x"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.record->presented.size(), 16u);
  EXPECT_TRUE(run.record->closed);
}

}  // namespace
}  // namespace testing_support
