/*
 * Drives the program from process entry to exit status: runtime start-up, registration of every
 * class table, the guarded run in Main_, release of module objects, and the runtime's exit. Inside
 * Main_ the exception helper is installed first. Early start-up then makes the App object,
 * framework initialization calls back into LateStartup_ to build the main view, and the event loop
 * runs until it returns.
 */
#include "shell/main_sequence.h"

#include <memory>

#include "flyover/main_window.h"
#include "framework/files/folder_item.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/picture.h"
#include "framework/graphics/rgb_surface.h"
#include "framework/runtime/application.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/int32_array.h"
#include "framework/runtime/runtime.h"
#include "framework/runtime/trace.h"
#include "framework/ui/canvas.h"
#include "framework/ui/event_loop.h"
#include "framework/ui/window.h"
#include "shell/app.h"

std::int32_t percent_main() {
  fw::RuntimeInit();
  percent_initialize();
  Main_();
  percent_finalize();
  return fw::RuntimeExit();
}

// Every class table, the framework's first, then the program's.
void percent_initialize() {
  fw::trace::Record("% initialize");
  fw::Application::ClassInfo();
  fw::Picture::ClassInfo();
  fw::RGBSurface::ClassInfo();
  fw::Graphics::ClassInfo();
  fw::Int32Array2D::ClassInfo();
  fw::FolderItem::ClassInfo();
  fw::Window::ClassInfo();
  fw::Control::ClassInfo();
  fw::RectControl::ClassInfo();
  fw::Canvas::ClassInfo();
  fw::DelegateClassInfo();
  App::ClassInfo();
  Main::Main::ClassInfo();
}

void percent_finalize() {
  fw::trace::Record("% finalize");
  fw::ReleaseModuleObjects();
}

// One guard covers the whole run: whatever escapes goes to the framework, unchanged, and the
// remaining steps are skipped.
void Main_() {
  try {
    // Installed before any start-up step runs, so that handlers run through RunHandler from then
    // on use it.
    fw::RuntimeSetExceptionHelper_(&CallFunctionWithExceptionHandling_);
    EarlyStartup_();
    fw::RunFrameworkInitialization_(&LateStartup_);
    fw::RuntimeRun_();
  } catch (...) {
    fw::UnhandledException_(std::current_exception());
  }
}

void EarlyStartup_() {
  fw::RuntimeInitExternalClasses_();
  fw::InitPluginEntrypoints_();
  InitFileTypes_();
  NewAppInstance_();
  ApplicationAddMenuHandlers_();
}

void InitFileTypes_() {
  fw::trace::Record("_InitFileTypes");
}

void NewAppInstance_() {
  fw::trace::Record("_NewAppInstance");
  // make gives an App that is not yet constructed; Constructor runs before the runtime is given
  // it.
  auto app = std::static_pointer_cast<App>(App::ClassInfo().make());
  app->Constructor();
  fw::RuntimeRegisterAppObject_(std::move(app));
}

void ApplicationAddMenuHandlers_() {
  fw::trace::Record("_ApplicationAddMenuHandlers");
}

void LateStartup_() {
  fw::trace::Record("_LateStartup");
  MakeDefaultView_();
}

void MakeDefaultView_() {
  fw::trace::Record("_MakeDefaultView");
  Main::Main_();
}

std::exception_ptr CallFunctionWithExceptionHandling_(void (*function)(void*), void* argument) {
  try {
    function(argument);
    // Nil tells the caller that the function returned normally.
    return nullptr;
  } catch (const fw::RuntimeException&) {
    return std::current_exception();
  }
}
