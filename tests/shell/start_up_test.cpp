#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "flyover/main_window.h"
#include "framework/backend/headless/headless_backend.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/runtime.h"
#include "framework/runtime/trace.h"
#include "framework/ui/canvas.h"
#include "shell/app.h"
#include "shell/main_sequence.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_bundle.h"

namespace testing_support {
namespace {

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override { fw::trace::Enable(true); }
  void TearDown() override { fw::trace::Enable(false); }

  // The calls of the run, without the window's own events.
  static std::vector<std::string> StartUpCalls() {
    std::vector<std::string> calls;
    for (std::string& call : fw::trace::Take()) {
      if (call.rfind("Window.", 0) != 0) calls.push_back(std::move(call));
    }
    return calls;
  }

  TempBundle bundle{Pictures::kStandard};
};

TEST_F(StartUpTest, ANormalRunMakesItsCallsInOrder) {
  const ProgramRun run = RunProgram();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(StartUpCalls(),
            (std::vector<std::string>{
                "RuntimeInit", "% initialize", "_RuntimeSetExceptionHelper",
                "_RuntimeInitExternalClasses", "_InitPluginEntrypoints", "_InitFileTypes",
                "_NewAppInstance", "App.Constructor", "_RuntimeRegisterAppObject",
                "_ApplicationAddMenuHandlers", "_RunFrameworkInitialization", "_LateStartup",
                "_MakeDefaultView", "Main.Main", "_RuntimeRun", "% finalize", "RuntimeExit"}));
}

TEST_F(StartUpTest, TheWindowIsMadeThroughItsEventsWithinInitialisation) {
  RunProgram();
  std::vector<std::string> calls = fw::trace::Take();
  auto at = [&](const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) - calls.begin();
  };
  EXPECT_LT(at("_RuntimeRegisterAppObject"), at("Window.Constructor"));
  EXPECT_LT(at("Window.Layout"), at("Window.CreateControls"));
  EXPECT_LT(at("Window.CreateControls"), at("Window.Open"));
  EXPECT_LT(at("Window.Open"), at("_RuntimeRun"));
}

// After the first frame the run waits for a key: the framework holds the application and the
// window, the program nothing.
TEST_F(StartUpTest, TheFrameworkHoldsTheApplicationAndTheWindow) {
  fw::RuntimeInit();
  percent_initialize();
  auto record = fw::HeadlessBackend::Install();
  fw::RuntimeSetExceptionHelper_(&CallFunctionWithExceptionHandling_);
  EarlyStartup_();
  fw::RunFrameworkInitialization_(&LateStartup_);
  std::weak_ptr<fw::Object> app = fw::ApplicationObject();
  std::weak_ptr<fw::Window> window = fw::GetImplicitWindow_("Main.Main");
  EXPECT_TRUE(fw::Cast<App>(app.lock()));
  EXPECT_TRUE(fw::PluginEntrypointsAllocated());
  EXPECT_EQ(fw::PluginEntrypointCount(), 0u);
  ASSERT_TRUE(window.lock());
  EXPECT_EQ(window.lock()->Class().name, "Main.Main");

  // A second request finds the same window and makes no other.
  MakeDefaultView_();
  EXPECT_EQ(fw::GetImplicitWindow_("Main.Main"), window.lock());

  percent_finalize();
  EXPECT_TRUE(app.expired());
  EXPECT_TRUE(window.expired());
}

// A class table for "App" that cannot make its objects: the early start-up fails in
// _NewAppInstance, as any step of it might.
fw::ClassTable BrokenApp() {
  fw::ClassTable table;
  table.name = "App";
  table.make = []() -> std::shared_ptr<fw::Object> { throw fw::RuntimeException("no App today"); };
  return table;
}

TEST_F(StartUpTest, AFailedEarlyStartUpSkipsTheRestAndStillFinalises) {
  fw::Classes().Get("App", BrokenApp);
  const ProgramRun run = RunProgram();
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("RuntimeException: no App today"), std::string::npos);
  const auto calls = StartUpCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "_RunFrameworkInitialization"), 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "_RuntimeRun"), 0);
  EXPECT_EQ(calls.back(), "RuntimeExit");
  EXPECT_EQ(calls[calls.size() - 3], "_UnhandledException");
}

TEST_F(StartUpTest, AWindowThatCannotOpenEndsTheRunWithItsReport) {
  bundle.Remove("Talvane.png");
  const ProgramRun run = RunProgram({"8"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("NilObjectException"), std::string::npos);
  EXPECT_NE(run.errors.find("Talvane.png"), std::string::npos);
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1);
  const auto calls = StartUpCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "_RuntimeRun"), 0);
  EXPECT_TRUE(run.record->presented.empty());
}

// A backend that fails while the loop waits: the failure escapes the loop.
class FailingBackend : public fw::HeadlessBackend {
 public:
  FailingBackend() : HeadlessBackend(std::make_shared<Record>()) {}
  fw::BackendEvent WaitEvent() override {
    ++waits;
    throw std::runtime_error("the display went away");
  }
  static inline int waits = 0;
};

TEST_F(StartUpTest, AnExceptionEscapingTheLoopEndsTheProgram) {
  fw::InstallBackend(std::make_unique<FailingBackend>());
  FailingBackend::waits = 0;
  ::testing::internal::CaptureStderr();
  const std::int32_t status = percent_main();
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(FailingBackend::waits, 1) << "the loop is not entered again";
  EXPECT_NE(errors.find("the display went away"), std::string::npos);
}

// A display on which the window cannot be opened or cannot show a frame: the run must end with
// the backend's one line and a failure status, never look like a success with a blank window.
enum class Refused { kOpen, kPresent };

class RefusingBackend : public fw::HeadlessBackend {
 public:
  explicit RefusingBackend(Refused refused)
      : HeadlessBackend(std::make_shared<Record>()), refused_(refused) {}
  void OpenWindow(const fw::WindowSpec& spec) override {
    if (refused_ == Refused::kOpen) throw fw::RuntimeException("cannot draw on this display");
    HeadlessBackend::OpenWindow(spec);
  }
  void Present(const fw::PixelBuffer&) override {
    throw fw::RuntimeException("cannot show the window's picture");
  }

 private:
  Refused refused_;
};

class DisplayRefusalTest : public StartUpTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(DisplayRefusalTest, EndsTheRunWithOneLineAndAFailureStatus) {
  fw::InstallBackend(std::make_unique<RefusingBackend>(GetParam()));
  ::testing::internal::CaptureStderr();
  const std::int32_t status = percent_main();
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  const char* expected = GetParam() == Refused::kOpen ? "cannot draw on this display"
                                                      : "cannot show the window's picture";
  EXPECT_NE(errors.find(std::string("RuntimeException: ") + expected), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(OpenOrPresent, DisplayRefusalTest,
                         ::testing::Values(Refused::kOpen, Refused::kPresent));

TEST_F(StartUpTest, UserInterfaceOperationsRefuseOtherThreads) {
  fw::RuntimeInit();
  auto window = std::make_shared<fw::Window>();
  bool refused = false;
  std::thread([&] {
    try {
      window->Constructor();
    } catch (const fw::ThreadAccessingUIException&) {
      refused = true;
    }
  }).join();
  EXPECT_TRUE(refused);
  fw::ReleaseModuleObjects();
}

TEST_F(StartUpTest, TheExceptionHelperReturnsRuntimeExceptionsAndPassesOthersOn) {
  auto ok = [](void*) {};
  auto nil = [](void*) { throw fw::NilObjectException("x is nil"); };
  auto other = [](void*) { throw std::logic_error("not ours"); };
  EXPECT_EQ(CallFunctionWithExceptionHandling_(ok, nullptr), nullptr);
  EXPECT_NE(CallFunctionWithExceptionHandling_(nil, nullptr), nullptr);
  EXPECT_THROW(CallFunctionWithExceptionHandling_(other, nullptr), std::logic_error);
}

}  // namespace
}  // namespace testing_support
