#include <gtest/gtest.h>

#include <string>

#include "framework/runtime/runtime.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_bundle.h"

namespace testing_support {
namespace {

// Without its Resources folder every picture is nil. The run goes as it always went, ended by
// the first picture drawn, but a line before that says which folder was searched.
TEST(MissingResourcesTest, TheFolderSearchedIsNamedOnceBeforeTheFailure) {
  TempBundle bundle(Pictures::kNone);
  bundle.RemoveResourcesFolder();
  const ProgramRun run = RunProgram({"m", "m"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.record->presented.empty());
  const std::string program = fw::ProgramName();
  EXPECT_EQ(run.errors, program + ": no Resources folder in \"" +
                            bundle.Resources().parent_path().string() + "\"\n" + program +
                            ": NilObjectException: the picture passed to Graphics.DrawPicture "
                            "is nil\n");
}

}  // namespace
}  // namespace testing_support
