/*
 * Runs the program's main sequence in the same process on a headless backend that is fed a script
 * of key presses, and collects its exit status, its record and its stderr into a ProgramRun. Each
 * public entry point gets a Record, either built from keys or passed in, makes sure a backend is
 * in place, and then calls Run. The variant with a start-up step wraps the headless backend so
 * that the step happens at the loop's first wait.
 */
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <utility>

#include "shell/main_sequence.h"

namespace testing_support {

namespace {

// The headless backend, doing a test's step at its first wait: the loop waits only once the
// window is open and its first frame shown.
class StepAfterStartUp : public fw::HeadlessBackend {
 public:
  StepAfterStartUp(std::shared_ptr<Record> record, std::function<void()> step)
      : HeadlessBackend(std::move(record)), step_(std::move(step)) {}

  fw::BackendEvent WaitEvent() override {
    // std::exchange empties step_ before the call, so the step runs once even though WaitEvent is
    // called again for every later event.
    if (step_) std::exchange(step_, nullptr)();
    return HeadlessBackend::WaitEvent();
  }

 private:
  std::function<void()> step_;
};

ProgramRun Run(std::shared_ptr<fw::HeadlessBackend::Record> record) {
  ProgramRun run;
  run.record = std::move(record);
  ::testing::internal::CaptureStderr();
  // The run lasts until the scripted keys run out; everything it writes to stderr in that time
  // ends up in errors.
  run.status = percent_main();
  run.errors = ::testing::internal::GetCapturedStderr();
  return run;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& keys) {
  return Run(fw::HeadlessBackend::Install(keys));
}

ProgramRun RunProgram(const std::vector<std::string>& keys,
                      const std::function<void()>& afterStartUp) {
  auto record = KeyScript(keys);
  // The wrapping backend and Run share one record, so what the backend logs is what the returned
  // ProgramRun holds.
  return RunProgramOn(std::make_unique<StepAfterStartUp>(record, afterStartUp), record);
}

ProgramRun RunProgramOn(std::unique_ptr<fw::Backend> backend,
                        std::shared_ptr<fw::HeadlessBackend::Record> record) {
  // The backend is installed before Run starts the program, so that run uses it.
  fw::InstallBackend(std::move(backend));
  return Run(std::move(record));
}

std::shared_ptr<fw::HeadlessBackend::Record> KeyScript(const std::vector<std::string>& keys) {
  auto record = std::make_shared<fw::HeadlessBackend::Record>();
  // Each key becomes one Key event, and the events keep the order of the list.
  for (const std::string& key : keys)
    record->script.push_back({fw::BackendEvent::Kind::Key, key});
  return record;
}

}  // namespace testing_support
