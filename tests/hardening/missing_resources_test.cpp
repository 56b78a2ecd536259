#include <gtest/gtest.h>

#include <string>

#include "framework/runtime/runtime.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_bundle.h"

namespace testing_support {
namespace {

std::string NoResourcesLine(const TempBundle& bundle) {
  return fw::ProgramName() + ": no Resources folder in \"" +
         bundle.Resources().parent_path().string() + "\"\n";
}

// Without its Resources folder every picture is nil. The run goes as it always went: the first
// picture drawn ends it before the loop ever waits, but a line before that says which folder was
// searched.
TEST(MissingResourcesTest, AtStartUpTheFolderSearchedIsNamedBeforeTheFailure) {
  TempBundle bundle(Pictures::kNone);
  bundle.RemoveResourcesFolder();
  const ProgramRun run = RunProgram();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.record->waits, 0);
  EXPECT_TRUE(run.record->presented.empty());
  EXPECT_EQ(run.errors, NoResourcesLine(bundle) + fw::ProgramName() +
                            ": NilObjectException: the picture passed to Graphics.DrawPicture "
                            "is nil\n");
}

// The folder goes once the first frame is shown. The pictures already loaded stay; each switch
// to a landscape not yet loaded looks for the folder again and fails on its own line, but the
// folder is named only the first time.
TEST(MissingResourcesTest, AFolderGoneAfterStartUpIsNamedOnceHoweverOftenItIsSought) {
  TempBundle bundle(Pictures::kStandard);
  const ProgramRun run =
      RunProgram({"m", "m", "m", "m", "m"}, [&] { bundle.RemoveResourcesFolder(); });
  EXPECT_EQ(run.status, 0);
  const std::string noColours =
      fw::ProgramName() + ": NilObjectException: the colour picture of the landscape is nil\n";
  EXPECT_EQ(run.errors, NoResourcesLine(bundle) + noColours + noColours + noColours + noColours)
      << "landscapes 2, 3 and 4, then 1 from the cache, then 2 again";
  ASSERT_EQ(run.record->presented.size(), 2u) << "the first frame and landscape 1's";
  EXPECT_EQ(run.record->presented[1].pixels, run.record->presented[0].pixels)
      << "landscape 1 again, from the pictures kept since start-up";
}

}  // namespace
}  // namespace testing_support
