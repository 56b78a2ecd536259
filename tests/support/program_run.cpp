#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include "shell/main_sequence.h"

namespace testing_support {

ProgramRun RunProgram(const std::vector<std::string>& keys) {
  ProgramRun run;
  run.record = fw::HeadlessBackend::Install(keys);
  ::testing::internal::CaptureStderr();
  run.status = percent_main();
  run.errors = ::testing::internal::GetCapturedStderr();
  return run;
}

}  // namespace testing_support
