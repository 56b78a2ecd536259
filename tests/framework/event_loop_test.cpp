/*
 * Exercises the framework's event loop through the headless backend. Each test installs the
 * backend with a script of keys and builds a TestWindow, whose Constructor raises its window
 * events. It then calls RuntimeRun_ to work through the scripted events and checks what the
 * backend recorded: the opened window, the presented frames and whether it closed. TestWindow
 * sends canvas Paint and KeyDown to its onPaint and onKey members through weakly held delegates,
 * so a test sets those after Open and before RuntimeRun_. Other tests drive delegates directly,
 * and check that UI calls from a second thread raise ThreadAccessingUIException.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/backend/headless/headless_backend.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/picture.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/runtime.h"
#include "framework/ui/canvas.h"
#include "framework/ui/delegate.h"
#include "framework/ui/event_loop.h"
#include "framework/ui/window.h"

namespace {

// kBack is the window's back colour. kDirt is painted over the screen first, so erased pixels can
// be told from pixels left alone, and kInk marks what a paint handler draws.
constexpr fw::Color kBack = 0x0000FF;
constexpr fw::Color kDirt = 0x777777;
constexpr fw::Color kInk = 0xFF0000;
// Flags passed to RuntimeCreateDelegate: the delegate tests show that 1 holds the target weakly
// and that 0 keeps it alive until the delegate is dropped.
constexpr std::int32_t kWeakTarget = 1, kStrongTarget = 0;

// A window of its own class, as a program declares one: its handlers record the events they
// see, and its canvas "View" covers (2, 1) to (6, 4) of an 8 × 6 window.
class TestWindow : public fw::Window {
 public:
  static constexpr const char* kClassName = "TestWindow";
  // Classes().Get is given the name and Describe, which builds the table; Class() returns the same
  // table, so the framework dispatches on TestWindow's handlers.
  static const fw::ClassTable& ClassInfo() { return fw::Classes().Get(kClassName, Describe); }
  const fw::ClassTable& Class() const override { return ClassInfo(); }

  std::vector<std::string> events;
  // CreateControls copies this into the canvas, so it only has effect when set before Constructor,
  // which is why Open calls configure first.
  bool eraseBackground = true;
  // Both start empty: with no onPaint a paint draws nothing, and with no onKey a key is reported
  // as not handled (false).
  std::function<void(fw::Canvas&, fw::Graphics&, const std::vector<fw::Rect>&)> onPaint;
  std::function<bool(const std::string&)> onKey;

  std::shared_ptr<fw::Canvas> View() const {
    return std::static_pointer_cast<fw::Canvas>(ControlByName_("View"));
  }

 private:
  // The handlers are registered under the event names; the first test shows that Constructor runs
  // them in the order Layout, CreateControls, Open.
  static fw::ClassTable Describe() {
    fw::ClassTable table;
    table.name = kClassName;
    table.base = fw::Window::ClassInfo().name;
    table.make = [] { return std::make_shared<TestWindow>(); };
    table.windowEventHandlers = {
        {"Layout", [](fw::Object& o) { static_cast<TestWindow&>(o).Layout(); }},
        {"CreateControls", [](fw::Object& o) { static_cast<TestWindow&>(o).CreateControls(); }},
        {"Open", [](fw::Object& o) { static_cast<TestWindow&>(o).events.push_back("Open"); }},
    };
    return table;
  }

  void Layout() {
    events.push_back("Layout");
    // The backend records these as the opened window: 8 × 6 and titled "Test".
    Width = 8;
    Height = 6;
    Title = "Test";
    HasBackColor = true;
    BackColor = fw::ColorValue{kBack};
  }

  void CreateControls() {
    events.push_back("CreateControls");
    auto canvas = std::static_pointer_cast<fw::Canvas>(New_(fw::Canvas::ClassInfo()));
    // The canvas is created through the Canvas class table and then constructed, before its
    // geometry is set and it is added under the name "View".
    canvas->Constructor();
    canvas->Left = 2;
    canvas->Top = 1;
    canvas->Width = 4;
    canvas->Height = 3;
    canvas->EraseBackground = eraseBackground;
    // The name is matched exactly; the first test finds "View" but not "view".
    AddControl_("View", canvas);
    // Held weakly, as a program binds its window, so that the binding keeps nothing alive.
    auto self = shared_from_this();
    // The handler casts the delegate's target back to TestWindow and forwards to onPaint only if
    // one is set; the signature string has to match the event, as
    // ADelegateOfTheWrongSignatureIsRefused shows for a KeyDown delegate added to Paint.
    fw::RuntimeAddEventHandler(
        *canvas, fw::CanvasEvent::Paint,
        fw::RuntimeCreateDelegate<fw::PaintDelegate>(
            &fw::InvokeMethod,
            [](fw::Object& target, std::shared_ptr<fw::Canvas> c, std::shared_ptr<fw::Graphics> g,
               const std::vector<fw::Rect>& areas) {
              auto& window = static_cast<TestWindow&>(target);
              if (window.onPaint) window.onPaint(*c, *g, areas);
            },
            self, "Paint(g As Graphics, areas() As Rect)", kWeakTarget));
    fw::RuntimeAddEventHandler(
        *canvas, fw::CanvasEvent::KeyDown,
        fw::RuntimeCreateDelegate<fw::KeyDownDelegate>(
            &fw::InvokeMethod,
            [](fw::Object& target, std::shared_ptr<fw::Canvas>, const std::string& key) {
              auto& window = static_cast<TestWindow&>(target);
              // The returned flag is what RaiseKeyDown gives back, so true marks the key as
              // handled.
              return window.onKey ? window.onKey(key) : false;
            },
            self, "KeyDown(key As String) As Boolean", kWeakTarget));
  }
};

// The program's helper: a RuntimeException comes back, anything else passes on.
std::exception_ptr CallWithHandling(void (*function)(void*), void* argument) {
  // Only a RuntimeException is turned into the returned exception_ptr; a null result means the
  // call finished normally, and any other exception escapes this helper.
  try {
    function(argument);
    return nullptr;
  } catch (const fw::RuntimeException&) {
    return std::current_exception();
  }
}

class EventLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::RuntimeInit();
    // Installed after RuntimeInit; the tests that throw from handlers expect one report line per
    // exception and the run to carry on.
    fw::RuntimeSetExceptionHelper_(&CallWithHandling);
  }
  void TearDown() override { fw::ReleaseModuleObjects(); }

  // The backend is installed before the window is made, so opening the window is recorded; keys
  // become scripted key events, and tests later push to record->script to give a further
  // RuntimeRun_ more events.
  std::shared_ptr<TestWindow> Open(const std::vector<std::string>& keys = {}) {
    record = fw::HeadlessBackend::Install(keys);
    auto window = std::static_pointer_cast<TestWindow>(TestWindow::ClassInfo().make());
    configure(*window);
    // Raises Layout, CreateControls and Open, in that order.
    window->Constructor();
    return window;
  }

  std::shared_ptr<fw::HeadlessBackend::Record> record;
  std::function<void(TestWindow&)> configure = [](TestWindow&) {};
};

TEST_F(EventLoopTest, ConstructorRaisesTheWindowEventsInOrderAndTheFrameworkHoldsTheWindow) {
  auto window = Open();
  EXPECT_EQ(window->events, (std::vector<std::string>{"Layout", "CreateControls", "Open"}));
  ASSERT_TRUE(record->opened.has_value());
  EXPECT_EQ(record->opened->title, "Test");
  EXPECT_EQ(record->opened->width, 8);
  EXPECT_EQ(record->opened->height, 6);

  // Dropping the test's own pointer leaves the window alive only if the framework holds it, which
  // the weak pointer then proves is the same object.
  std::weak_ptr<TestWindow> weak = window;
  window.reset();
  auto held = fw::GetImplicitWindow_("TestWindow");
  EXPECT_NE(held, nullptr);
  EXPECT_EQ(held, weak.lock());
  // The window is held under its own class name, not under its base class "Window".
  EXPECT_EQ(fw::GetImplicitWindow_("Window"), nullptr);

  EXPECT_EQ(held->ControlByName_("Unknown"), nullptr);
  EXPECT_EQ(held->ControlByName_("view"), nullptr);
  auto view = held->ControlByName_("View");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ParentWindow(), held);
}

class PaintTest : public EventLoopTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PaintTest, ARefreshedCanvasIsPaintedOnceAndTheFrameShown) {
  // Runs once with erasing on and once with it off (see INSTANTIATE_TEST_SUITE_P below).
  const bool erase = GetParam();
  configure = [erase](TestWindow& w) { w.eraseBackground = erase; };
  auto window = Open();
  int paints = 0;
  window->onPaint = [&](fw::Canvas& canvas, fw::Graphics& graphics,
                        const std::vector<fw::Rect>& areas) {
    ++paints;
    EXPECT_EQ(&canvas, window->View().get());
    // The graphics are local to the canvas: 4 × 3, and the single area given is the whole canvas
    // at (0, 0).
    EXPECT_EQ(graphics.Width(), 4);
    EXPECT_EQ(graphics.Height(), 3);
    EXPECT_EQ(areas, (std::vector<fw::Rect>{{0, 0, 4, 3}}));
    // Whether the background was erased is seen before anything is drawn.
    EXPECT_EQ(window->Screen()->Row(3)[5], erase ? kBack : kDirt);
    auto ink = fw::Picture::Make(2, 2);
    ink->Pixels().Fill(0, 0, 2, 2, kInk);
    graphics.DrawPicture(ink, -1, -1);  // only its bottom right pixel lies in the canvas
  };
  window->Screen()->Fill(0, 0, 8, 6, kDirt);
  // Refresh(false) only requests a repaint; the paint itself happens inside RuntimeRun_.
  window->View()->Refresh(false);

  // With an empty key script, the run paints once, presents one frame and closes the backend.
  fw::RuntimeRun_();
  EXPECT_EQ(paints, 1);
  ASSERT_EQ(record->presented.size(), 1u);
  EXPECT_TRUE(record->closed);
  const fw::PixelBuffer& frame = record->presented[0];
  for (std::int32_t y = 0; y < 6; ++y) {
    for (std::int32_t x = 0; x < 8; ++x) {
      // The canvas covers 4 × 3 = 12 pixels; outside it the frame keeps kDirt, and inside it shows
      // kBack only when erasing is on.
      const bool inCanvas = x >= 2 && x < 6 && y >= 1 && y < 4;
      fw::Color expected = inCanvas && erase ? kBack : kDirt;
      // The ink's pixel at (1, 1) of the picture lands at canvas (0, 0), which is window (2 + 0, 1
      // + 0) = (2, 1).
      if (x == 2 && y == 1) expected = kInk;
      EXPECT_EQ(frame.Row(y)[x], expected) << x << ", " << y;
    }
  }
  // Painting clears the repaint request.
  EXPECT_FALSE(window->View()->RepaintRequested());
}

INSTANTIATE_TEST_SUITE_P(EraseBackground, PaintTest, ::testing::Bool());

TEST_F(EventLoopTest, NothingIsPaintedWithoutARefreshAndAnExposeRepaints) {
  auto window = Open();
  int paints = 0;
  window->onPaint = [&](fw::Canvas&, fw::Graphics&, const std::vector<fw::Rect>&) { ++paints; };
  fw::RuntimeRun_();
  EXPECT_EQ(paints, 0);
  EXPECT_TRUE(record->presented.empty());

  // An Expose event in the script makes the next run paint and present once, with no Refresh
  // called.
  record->script.push_back({fw::BackendEvent::Kind::Expose, {}});
  fw::RuntimeRun_();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(record->presented.size(), 1u);
}

TEST_F(EventLoopTest, KeysGoToTheFocusedCanvas) {
  auto window = Open({"a", "Up", "b"});
  std::vector<std::string> seen;
  window->onKey = [&](const std::string& key) {
    seen.push_back(key);
    return key == "a";
  };
  // Without a canvas that accepts the focus, keys reach nobody.
  fw::RuntimeRun_();
  EXPECT_TRUE(seen.empty());

  // Accepting focus is enough for the canvas to be the focused control; it is checked before any
  // key is sent.
  window->View()->AcceptFocus = true;
  EXPECT_EQ(window->FocusedControl(), window->View());
  // The script is replaced, so this run sends only "a" and "Up".
  record->script = {{fw::BackendEvent::Kind::Key, "a"}, {fw::BackendEvent::Kind::Key, "Up"}};
  fw::RuntimeRun_();
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "Up"}));

  // onKey returns true only for "a", so RaiseKeyDown gives true for "a" and false for "b".
  EXPECT_TRUE(window->View()->RaiseKeyDown("a"));
  EXPECT_FALSE(window->View()->RaiseKeyDown("b"));

  // A canvas that is hidden or disabled has no focus.
  window->View()->Visible = false;
  EXPECT_EQ(window->FocusedControl(), nullptr);
  window->View()->Visible = true;
  window->View()->Enabled = false;
  EXPECT_EQ(window->FocusedControl(), nullptr);
}

TEST_F(EventLoopTest, AnExceptionFromAHandlerIsReportedInOneLineAndTheLoopGoesOn) {
  auto window = Open({"boom", "after"});
  window->View()->AcceptFocus = true;
  std::vector<std::string> seen;
  window->onKey = [&](const std::string& key) {
    seen.push_back(key);
    // NilObjectException is a RuntimeException, so CallWithHandling hands it back to the loop
    // instead of letting it escape.
    if (key == "boom") throw fw::NilObjectException("the test's object is nil");
    return true;
  };
  testing::internal::CaptureStderr();
  fw::RuntimeRun_();
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(seen, (std::vector<std::string>{"boom", "after"}));
  // The report is one line: the program name and ": ", then the exception's class name and its
  // message.
  EXPECT_TRUE(report.starts_with(fw::ProgramName() + ": ")) << report;
  EXPECT_NE(report.find("NilObjectException"), std::string::npos) << report;
  EXPECT_NE(report.find("the test's object is nil"), std::string::npos) << report;
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
  EXPECT_TRUE(report.ends_with("\n"));
  EXPECT_TRUE(record->closed);
  // An exception reported during the run still leaves the exit status at 0.
  EXPECT_EQ(fw::RuntimeExit(), 0);
}

// ---- Delegates ----

class Target : public fw::Object {
 public:
  // Target uses the delegate class table as its class.
  const fw::ClassTable& Class() const override { return fw::DelegateClassInfo(); }
  // Counts calls that reached the handler through this target.
  int calls = 0;
};

// handlerCalls is captured by reference, so it must outlive the delegate; the handler returns true
// only for "yes".
std::shared_ptr<fw::KeyDownDelegate> CountingDelegate(const std::shared_ptr<Target>& target,
                                                      std::int32_t flags, int& handlerCalls) {
  return fw::RuntimeCreateDelegate<fw::KeyDownDelegate>(
      &fw::InvokeMethod,
      [&handlerCalls](fw::Object& object, std::shared_ptr<fw::Canvas>, const std::string& key) {
        ++handlerCalls;
        ++static_cast<Target&>(object).calls;
        return key == "yes";
      },
      target, "KeyDown(key As String) As Boolean", flags);
}

TEST_F(EventLoopTest, AWeakDelegateWhoseTargetIsGoneRaisesAndCallsNoHandler) {
  int handlerCalls = 0;
  auto target = std::make_shared<Target>();
  auto delegate = CountingDelegate(target, kWeakTarget, handlerCalls);
  // The canvas argument is null because the handler ignores it.
  EXPECT_TRUE(delegate->Invoke(nullptr, "yes"));
  EXPECT_EQ(target->calls, 1);

  target.reset();
  EXPECT_EQ(delegate->Target(), nullptr);
  // A weakly held target that has gone makes Invoke raise before the handler runs, so handlerCalls
  // stays at 1.
  EXPECT_THROW(delegate->Invoke(nullptr, "yes"), fw::NilObjectException);
  EXPECT_EQ(handlerCalls, 1);
}

TEST_F(EventLoopTest, AStrongDelegateKeepsItsTargetAlive) {
  int handlerCalls = 0;
  auto target = std::make_shared<Target>();
  std::weak_ptr<Target> watch = target;
  auto delegate = CountingDelegate(target, kStrongTarget, handlerCalls);
  target.reset();
  // The strong flag alone keeps the target alive after the test's pointer is dropped, until the
  // delegate itself is reset.
  ASSERT_FALSE(watch.expired());
  EXPECT_FALSE(delegate->Invoke(nullptr, "no"));
  EXPECT_EQ(watch.lock()->calls, 1);
  delegate.reset();
  EXPECT_TRUE(watch.expired());
}

TEST_F(EventLoopTest, AGoneTargetDuringTheLoopIsReportedAndTheRunGoesOn) {
  auto window = Open({"x", "y"});
  auto canvas = window->View();
  canvas->AcceptFocus = true;
  int handlerCalls = 0;
  auto target = std::make_shared<Target>();
  fw::RuntimeAddEventHandler(*canvas, fw::CanvasEvent::KeyDown,
                             CountingDelegate(target, kWeakTarget, handlerCalls));
  // The target is gone before the run, so each of the two keys reaches a delegate with no target.
  target.reset();
  testing::internal::CaptureStderr();
  fw::RuntimeRun_();
  const std::string report = testing::internal::GetCapturedStderr();
  // The handler never runs, yet each key gives one NilObjectException report, and the exit status
  // stays 0.
  EXPECT_EQ(handlerCalls, 0);
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 2) << report;  // one per key
  EXPECT_NE(report.find("NilObjectException"), std::string::npos) << report;
  EXPECT_EQ(fw::RuntimeExit(), 0);
}

TEST_F(EventLoopTest, ADelegateOfTheWrongSignatureIsRefused) {
  auto window = Open();
  int handlerCalls = 0;
  auto keyDown = CountingDelegate(std::make_shared<Target>(), kStrongTarget, handlerCalls);
  // A KeyDown delegate given for the Paint event is refused with NilObjectException.
  EXPECT_THROW(fw::RuntimeAddEventHandler(*window->View(), fw::CanvasEvent::Paint, keyDown),
               fw::NilObjectException);
}

// ---- Threads ----

template <class Work>
std::exception_ptr OnAnotherThread(Work work) {
  // The thread is joined before returning, so capturing by reference holds; catching inside the
  // thread matters because an exception escaping a std::thread calls std::terminate.
  std::exception_ptr escaped;
  std::thread thread([&] {
    try {
      work();
    } catch (...) {
      escaped = std::current_exception();
    }
  });
  thread.join();
  return escaped;
}

void ExpectThreadAccess(std::exception_ptr escaped, const char* what) {
  // An exception is required, and it must be a ThreadAccessingUIException.
  ASSERT_TRUE(escaped) << what << " ran on another thread";
  try {
    std::rethrow_exception(escaped);
  } catch (const fw::ThreadAccessingUIException&) {
  } catch (...) {
    ADD_FAILURE() << what << " raised something else";
  }
}

TEST_F(EventLoopTest, UIOperationsOnAnotherThreadRaise) {
  auto window = Open();
  auto canvas = std::make_shared<fw::Canvas>();
  ExpectThreadAccess(OnAnotherThread([&] { canvas->Constructor(); }), "RectControl.Constructor");
  ExpectThreadAccess(OnAnotherThread([&] { window->AddControl_("Late", canvas); }),
                     "Window.AddControl_");
  ExpectThreadAccess(OnAnotherThread([&] { canvas->Refresh(false); }), "RectControl.Refresh");
  // A TestWindow built and constructed entirely on the other thread raises as well.
  ExpectThreadAccess(OnAnotherThread([] { TestWindow().Constructor(); }), "Window.Constructor");
  // The refused calls left no trace: "Late" was not added and no repaint was requested.
  EXPECT_EQ(window->ControlByName_("Late"), nullptr);
  EXPECT_FALSE(canvas->RepaintRequested());

  // The same calls succeed on the test's own thread, so it was the thread that was refused, not
  // the canvas.
  EXPECT_NO_THROW(canvas->Constructor());
  EXPECT_NO_THROW(window->AddControl_("Late", canvas));
}

}  // namespace
