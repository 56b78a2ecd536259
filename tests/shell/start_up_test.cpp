#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <ostream>
#include <stdexcept>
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

// The calls of a run that ends when its window is closed.
std::vector<std::string> NormalRunCalls() {
  return {"RuntimeInit",
          "% initialize",
          "_RuntimeSetExceptionHelper",
          "_RuntimeInitExternalClasses",
          "_InitPluginEntrypoints",
          "_InitFileTypes",
          "_NewAppInstance",
          "App.Constructor",
          "_RuntimeRegisterAppObject",
          "_ApplicationAddMenuHandlers",
          "_RunFrameworkInitialization",
          "_LateStartup",
          "_MakeDefaultView",
          "Main.Main",
          "_RuntimeRun",
          "% finalize",
          "RuntimeExit"};
}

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
  EXPECT_EQ(StartUpCalls(), NormalRunCalls());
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

// How the display fails a run, if it does.
enum class Display { kWorking, kCannotOpenTheWindow, kCannotShowAFrame, kGoesAwayInTheLoop };

// The headless backend on such a display. Its failure in the loop is no RuntimeException, so it
// escapes the loop, as a failure of the platform would.
class DisplayBackend : public fw::HeadlessBackend {
 public:
  DisplayBackend(std::shared_ptr<Record> record, Display display)
      : HeadlessBackend(record), record_(std::move(record)), display_(display) {}
  void OpenWindow(const fw::WindowSpec& spec) override {
    if (display_ == Display::kCannotOpenTheWindow) {
      throw fw::RuntimeException("cannot draw on this display");
    }
    HeadlessBackend::OpenWindow(spec);
  }
  void Present(const fw::PixelBuffer& frame) override {
    if (display_ == Display::kCannotShowAFrame) {
      throw fw::RuntimeException("cannot show the window's picture");
    }
    HeadlessBackend::Present(frame);
  }
  fw::BackendEvent WaitEvent() override {
    if (display_ != Display::kGoesAwayInTheLoop) return HeadlessBackend::WaitEvent();
    ++record_->waits;
    throw std::runtime_error("the display went away");
  }

 private:
  std::shared_ptr<Record> record_;
  Display display_;
};

// What the program is given broken before its run.
enum class Broken { kNothing, kAppClass, kCockpitPicture };

void Break(Broken broken, const TempBundle& bundle) {
  switch (broken) {
    case Broken::kNothing:
      return;
    case Broken::kAppClass:
      fw::Classes().Get("App", BrokenApp);
      return;
    case Broken::kCockpitPicture:
      bundle.Remove("Talvane.png");
      return;
  }
}

// A run that fails, whether in its start-up, on its display or in its loop: whatever escapes
// ends it with that exception's one line and a failure status, the remaining steps skipped but
// the program still finalised. It never looks like a success with a blank window.
struct FailedRun {
  const char* name;
  Broken broken;
  Display display;
  const char* lastStep;  // the last call of a normal run that this one makes
  const char* report;    // how its one line starts, after the program's name
  std::size_t presented;
  int waits;
};

const FailedRun kFailedRuns[] = {
    {"AnAppThatCannotBeMade", Broken::kAppClass, Display::kWorking, "_NewAppInstance",
     "RuntimeException: no App today", 0, 0},
    {"AWindowWithoutItsPicture", Broken::kCockpitPicture, Display::kWorking, "Main.Main",
     "NilObjectException: the picture file \"Talvane.png\" is not in ", 0, 0},
    {"ADisplayThatCannotOpenTheWindow", Broken::kNothing, Display::kCannotOpenTheWindow,
     "Main.Main", "RuntimeException: cannot draw on this display", 0, 0},
    {"ADisplayThatCannotShowAFrame", Broken::kNothing, Display::kCannotShowAFrame, "_RuntimeRun",
     "RuntimeException: cannot show the window's picture", 0, 0},
    {"ADisplayThatGoesAwayInTheLoop", Broken::kNothing, Display::kGoesAwayInTheLoop, "_RuntimeRun",
     "unexpected exception: the display went away", 1, 1},
};

void PrintTo(const FailedRun& run, std::ostream* out) {
  *out << run.name;
}

class FailedRunTest : public StartUpTest, public ::testing::WithParamInterface<FailedRun> {};

TEST_P(FailedRunTest, EndsWithOneLineAndAFailureStatus) {
  const FailedRun& failure = GetParam();
  Break(failure.broken, bundle);
  auto record = KeyScript({"8"});
  const ProgramRun run =
      RunProgramOn(std::make_unique<DisplayBackend>(record, failure.display), record);
  EXPECT_EQ(run.status, 1);

  const std::string start = fw::ProgramName() + ": " + failure.report;
  EXPECT_EQ(run.errors.substr(0, start.size()), start);
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  EXPECT_TRUE(run.errors.ends_with('\n')) << run.errors;

  std::vector<std::string> calls = NormalRunCalls();
  calls.erase(std::find(calls.begin(), calls.end(), failure.lastStep) + 1, calls.end());
  calls.insert(calls.end(), {"_UnhandledException", "% finalize", "RuntimeExit"});
  EXPECT_EQ(StartUpCalls(), calls);

  EXPECT_EQ(run.record->presented.size(), failure.presented);
  EXPECT_EQ(run.record->waits, failure.waits)
      << "the times the loop waited: it is not entered again";
  EXPECT_EQ(run.record->script.size(), 1u) << "no key is delivered";
}

INSTANTIATE_TEST_SUITE_P(StartUpDisplayAndLoop, FailedRunTest, ::testing::ValuesIn(kFailedRuns),
                         [](const auto& run) { return std::string(run.param.name); });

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
