// Makes the SDL backend the platform's own in the binary that links it.
#include "framework/backend/sdl/sdl_backend.h"

namespace fw {

std::unique_ptr<Backend> CreatePlatformBackend() {
  return std::make_unique<SdlBackend>();
}

}  // namespace fw
