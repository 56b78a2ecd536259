#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "flyover/main_window.h"

namespace orvessa_bench {

// The release bundle that the build made, whose pictures every measurement uses.
std::filesystem::path BundleExecutable();

// Starts the runtime on the headless backend with the release bundle as the program's own.
void StartRuntime();

// A window opened as the framework opens it (canvas, then "Open"): landscape 1 at the start
// camera, one frame already rendered.
std::shared_ptr<Main::Main> OpenWindow();

// FNV-1a over the pixels: a frame's fingerprint.
std::uint64_t Fingerprint(const fw::PixelBuffer& pixels);

}  // namespace orvessa_bench
