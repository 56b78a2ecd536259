#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "flyover/main_window.h"
#include "framework/backend/headless/headless_backend.h"
#include "framework/runtime/runtime.h"
#include "tests/support/temp_bundle.h"

namespace testing_support {

// A window made as the framework makes it, but not constructed: each test sets up only what it
// needs. The runtime is started and the standard bundle is in place.
class FlyoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::RuntimeInit();
    record = fw::HeadlessBackend::Install();
    window = std::static_pointer_cast<Main::Main>(Main::Main::ClassInfo().make());
  }
  void TearDown() override {
    window.reset();
    fw::ReleaseModuleObjects();
  }

  // The render target and its surface, as the window opens them, filled with `fill`.
  void MakeRenderTarget(fw::Color fill) {
    window->mBuildBuffer = fw::Picture::Make(512, 256);
    window->mBuildBufferRGB = window->mBuildBuffer->RGBSurface();
    window->mBuildBuffer->Pixels().Fill(0, 0, 512, 256, fill);
  }

  TempBundle bundle{Pictures::kStandard};
  std::shared_ptr<fw::HeadlessBackend::Record> record;
  std::shared_ptr<Main::Main> window;
};

}  // namespace testing_support
