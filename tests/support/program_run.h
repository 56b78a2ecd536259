#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/backend/backend.h"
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

// The same, with `afterStartUp` done once the window has shown its first frame, before the
// first key arrives: the world can change under a program that is already running.
ProgramRun RunProgram(const std::vector<std::string>& keys,
                      const std::function<void()>& afterStartUp);

// A run on a backend of the test's own, which keeps what it does in `record`.
ProgramRun RunProgramOn(std::unique_ptr<fw::Backend> backend,
                        std::shared_ptr<fw::HeadlessBackend::Record> record);

// A record whose script is the given key presses.
std::shared_ptr<fw::HeadlessBackend::Record> KeyScript(const std::vector<std::string>& keys);

}  // namespace testing_support
