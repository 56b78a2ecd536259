/*
 * Holds the runtime's process-wide state and implements the start-up, handler, exception-report
 * and shutdown calls on it. Start-up calls record themselves in the trace. RuntimeInit fixes the
 * thread that RequireMainThread checks. UnhandledException_ sets the failure that RuntimeExit
 * turns into exit code 1, and ReleaseModuleObjects drops the held windows, the application object
 * and every class table.
 */
#include "framework/runtime/runtime.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "framework/runtime/class_table.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/runtime_state.h"
#include "framework/runtime/trace.h"

namespace fw {

namespace detail {
// Built on first use; its mainThread starts as the thread that first asks, until RuntimeInit sets
// it.
RuntimeState& State() {
  static RuntimeState state;
  return state;
}
}  // namespace detail

using detail::State;

// Reads the /proc/self/exe link; where it cannot be read, reports are headed "program".
std::string ProgramName() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("program") : path.filename().string();
}

namespace {

// Rethrows to sort the exception: framework exceptions show their class name, others a fixed
// prefix.
std::string Describe(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const RuntimeException& e) {
    return std::string(e.ClassName()) + ": " + e.what();
  } catch (const std::exception& e) {
    return std::string("unexpected exception: ") + e.what();
  } catch (...) {
    return "unexpected exception of unknown type";
  }
}
}  // namespace

void RuntimeInit() {
  trace::Record("RuntimeInit");
  auto& state = State();
  state.mainThread = std::this_thread::get_id();
  state.failed = false;
}

void RuntimeSetExceptionHelper_(ExceptionHelper helper) {
  trace::Record("_RuntimeSetExceptionHelper");
  State().exceptionHelper = helper;
}

void RuntimeInitExternalClasses_() {
  trace::Record("_RuntimeInitExternalClasses");
}

void InitPluginEntrypoints_() {
  trace::Record("_InitPluginEntrypoints");
  State().pluginEntrypoints = std::make_unique<std::vector<void*>>();
}

void RuntimeRegisterAppObject_(std::shared_ptr<Object> app) {
  trace::Record("_RuntimeRegisterAppObject");
  State().app = std::move(app);
}

void RunFrameworkInitialization_(void (*lateStartup)()) {
  trace::Record("_RunFrameworkInitialization");
  RequireMainThread("_RunFrameworkInitialization");
  // An exception from the call-back (a window that cannot open) goes back to the caller's guard.
  lateStartup();
}

// Without a helper, the handler runs bare and its exceptions propagate; an exception the helper
// returns is reported but does not mark the run failed.
void RunHandler(void (*function)(void*), void* argument) {
  const ExceptionHelper helper = State().exceptionHelper;
  if (!helper) return function(argument);
  if (std::exception_ptr escaped = helper(function, argument)) ReportException(escaped);
}

void UnhandledException_(std::exception_ptr exception) {
  trace::Record("_UnhandledException");
  ReportException(exception);
  State().failed = true;
}

// For example "prog: OutOfBoundsException: array index (3, 0) is out of bounds", flushed at once.
void ReportException(std::exception_ptr exception) {
  const std::string line = ProgramName() + ": " + Describe(exception) + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

std::int32_t RuntimeExit() {
  trace::Record("RuntimeExit");
  return State().failed ? 1 : 0;
}

// Windows and the application object go before the class tables, which are cleared last.
void ReleaseModuleObjects() {
  auto& state = State();
  state.windows.clear();
  state.implicitWindows.clear();
  state.app.reset();
  state.pluginEntrypoints.reset();
  state.exceptionHelper = nullptr;
  Classes().Clear();
}

// Expired entries are skipped, so a later live entry of the same class can still be found.
std::shared_ptr<Object> HeldWindow(std::string_view className) {
  for (const auto& [name, window] : State().implicitWindows) {
    if (name == className) {
      if (auto live = window.lock()) return live;
    }
  }
  return nullptr;
}

std::shared_ptr<Object> FirstHeldWindow() {
  const auto& windows = State().windows;
  return windows.empty() ? nullptr : windows.front();
}

// `window` must not be nil, since its class name is read; the weak entry alone does not keep it
// alive.
void HoldWindow(const std::shared_ptr<Object>& window) {
  auto& state = State();
  state.windows.push_back(window);
  state.implicitWindows.emplace_back(window->Class().name, window);
}

void RequireMainThread(std::string_view operation) {
  if (std::this_thread::get_id() != State().mainThread) {
    throw ThreadAccessingUIException(std::string(operation) +
                                     " may only be called on the main thread");
  }
}

std::shared_ptr<Object> ApplicationObject() {
  return State().app;
}
// Zero both before InitPluginEntrypoints_ and after ReleaseModuleObjects.
std::size_t PluginEntrypointCount() {
  return State().pluginEntrypoints ? State().pluginEntrypoints->size() : 0;
}
bool PluginEntrypointsAllocated() {
  return State().pluginEntrypoints != nullptr;
}

}  // namespace fw
