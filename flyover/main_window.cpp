/*
 * Gives the window its render sizes and height array, releases its pictures and surfaces, finds
 * its canvas by name, and returns the window's implicit instance.
 */
#include "flyover/main_window.h"

#include "framework/runtime/exceptions.h"
#include "framework/runtime/runtime.h"
#include "framework/runtime/trace.h"

namespace Main {

Main::Main() {
  VoxDepth = 400;
  VoxelHeight = fw::CreateArray(1023, 1023);
  // The build buffer is VoxWidth by VoxHeight, that is 512 by 256, and Update enlarges it to 1024
  // by 512.
  VoxHeight = 256;
  VoxWidth = 512;
}

// The window's pictures and surfaces go in a fixed order.
Main::~Main() {
  Chopper.reset();
  mBuffer.reset();
  mBuildBuffer.reset();
  mBuildBufferRGB.reset();
  VoxelHeight.reset();
  VoxelMapRGB.reset();
}

std::shared_ptr<fw::Canvas> Main::Canvas1() {
  return fw::Cast<fw::Canvas>(ControlByName_("Canvas1"));
}

std::shared_ptr<Main> Main_() {
  fw::trace::Record("Main.Main");
  std::shared_ptr<fw::Window> window = fw::GetImplicitWindow_(Main::kClassName);
  if (!window) {
    window = std::static_pointer_cast<fw::Window>(Main::ClassInfo().make());
    window->Constructor();
  }
  return fw::Cast<Main>(window);
}

}  // namespace Main
