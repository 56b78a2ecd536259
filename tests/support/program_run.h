#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/backend/headless/headless_backend.h"

namespace testing_support {

// One whole run of the program on the headless backend: `% main` with the given key presses,
// ending when they run out.
struct ProgramRun {
  std::int32_t status = -1;
  std::shared_ptr<fw::HeadlessBackend::Record> record;
  std::string errors;  // what the run wrote on stderr
};

ProgramRun RunProgram(const std::vector<std::string>& keys = {});

}  // namespace testing_support
