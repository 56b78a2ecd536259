#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "framework/runtime/object.h"

namespace fw {

// The start-up and event-loop services that a program calls, in the order it calls them.

// Runs `function(argument)` and gives the RuntimeException that escapes it, or nil; any other
// exception passes on. The framework runs every event handler through the one installed.
using ExceptionHelper = std::exception_ptr (*)(void (*function)(void*), void* argument);

void RuntimeInit();
void RuntimeSetExceptionHelper_(ExceptionHelper helper);
void RuntimeInitExternalClasses_();
void InitPluginEntrypoints_();
void RuntimeRegisterAppObject_(std::shared_ptr<Object> app);
// Calls `lateStartup` back once, on the main thread, before it returns.
void RunFrameworkInitialization_(void (*lateStartup)());
// The event loop, RuntimeRun_, comes next; it is ui/'s, since it drives windows and canvases.
// Runs one event handler, `function(argument)`, through the installed exception helper: a
// RuntimeException that escapes it is reported and the caller goes on.
void RunHandler(void (*function)(void*), void* argument);
// Reports `exception` on stderr in one line and marks the run as failed.
void UnhandledException_(std::exception_ptr exception);
// 0 after a normal end; 1 once an unhandled exception has ended the run.
std::int32_t RuntimeExit();
// Releases the framework's module-level objects: window lists, implicit windows, class tables.
void ReleaseModuleObjects();

// Raises ThreadAccessingUIException unless called on the thread that started the runtime.
void RequireMainThread(std::string_view operation);

// What the framework holds; for tests and for the window's own registration.
std::shared_ptr<Object> ApplicationObject();
std::size_t PluginEntrypointCount();
bool PluginEntrypointsAllocated();
// The runtime keeps the windows alive until ReleaseModuleObjects, as plain objects: what a
// window is, ui/ says.
void HoldWindow(const std::shared_ptr<Object>& window);
// The live held window of the class named `className`, or nil.
std::shared_ptr<Object> HeldWindow(std::string_view className);
// The first window held, or nil.
std::shared_ptr<Object> FirstHeldWindow();

// The file name of the running program, which starts every report on stderr.
std::string ProgramName();

// Writes the one-line report of an exception that no handler caught.
void ReportException(std::exception_ptr exception);

}  // namespace fw
