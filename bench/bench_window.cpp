/*
 * Prepares what the benchmarks and frame checks share. StartRuntime initialises the runtime,
 * installs the headless backend and sets the release bundle's executable as the program's own
 * file; it must run before OpenWindow, which builds the main window, adds its canvas and runs its
 * Open event. Fingerprint hashes a buffer's size and then its colours.
 */
#include "bench/bench_window.h"

#include "framework/backend/headless/headless_backend.h"
#include "framework/files/folder_item.h"
#include "framework/runtime/runtime.h"
#include "framework/ui/canvas.h"

namespace orvessa_bench {

std::filesystem::path BundleExecutable() {
  return std::filesystem::path(ORVESSA_BUNDLE_EXECUTABLE_DIR) / "Orvessa";
}

void StartRuntime() {
  fw::RuntimeInit();
  fw::HeadlessBackend::Install();
  fw::FolderItem::OverrideExecutableFile(BundleExecutable());
}

std::shared_ptr<Main::Main> OpenWindow() {
  auto window = std::static_pointer_cast<Main::Main>(Main::Main::ClassInfo().make());
  window->AddControl_("Canvas1", std::make_shared<fw::Canvas>());
  window->Event_Open();
  return window;
}

std::uint64_t Fingerprint(const fw::PixelBuffer& pixels) {
  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](std::uint64_t value) {
    // Folds in the four low bytes of each value, least significant first; the width and height go
    // in first, so the same colours at another size hash differently.
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (value >> shift) & 0xFFu;
      hash *= 1099511628211ull;
    }
  };
  mix(static_cast<std::uint32_t>(pixels.width));
  mix(static_cast<std::uint32_t>(pixels.height));
  for (fw::Color c : pixels.pixels)
    mix(c);
  return hash;
}

}  // namespace orvessa_bench
