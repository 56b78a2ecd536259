// Makes the headless backend the platform's own in the binary that links it: a window that
// nobody installed a script for closes at once.
#include "framework/backend/headless/headless_backend.h"

namespace fw {

std::unique_ptr<Backend> CreatePlatformBackend() {
  return std::make_unique<HeadlessBackend>(std::make_shared<HeadlessBackend::Record>());
}

}  // namespace fw
