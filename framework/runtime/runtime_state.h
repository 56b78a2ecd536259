#pragma once

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/runtime/runtime.h"

namespace fw::detail {

// Everything the runtime holds between calls. One per process, used on the main thread only.
struct RuntimeState {
  std::thread::id mainThread = std::this_thread::get_id();
  ExceptionHelper exceptionHelper = nullptr;
  std::unique_ptr<std::vector<void*>> pluginEntrypoints;
  std::shared_ptr<Object> app;
  std::vector<std::shared_ptr<Object>> windows;
  std::vector<std::pair<std::string, std::weak_ptr<Object>>> implicitWindows;
  bool failed = false;
};

RuntimeState& State();

}  // namespace fw::detail
