#include "framework/backend/backend.h"

namespace fw {

namespace {
// One per process, like the window it stands for.
std::unique_ptr<Backend>& Installed() {
  static std::unique_ptr<Backend> backend;
  return backend;
}
}  // namespace

void InstallBackend(std::unique_ptr<Backend> backend) {
  Installed() = std::move(backend);
}

Backend& CurrentBackend() {
  std::unique_ptr<Backend>& backend = Installed();
  if (!backend) backend = CreatePlatformBackend();
  return *backend;
}

}  // namespace fw
