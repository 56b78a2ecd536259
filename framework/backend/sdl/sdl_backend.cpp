#include "framework/backend/backend.h"
#include "framework/runtime/exceptions.h"

namespace fw {

std::unique_ptr<Backend> CreatePlatformBackend() {
  throw RuntimeException("cannot open a window: the desktop backend is not built yet");
}

}  // namespace fw
