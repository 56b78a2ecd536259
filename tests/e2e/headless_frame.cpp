// Plays key strings through the whole program on the headless backend and writes the last frame
// it presented as a PNG: what the window on a real display must show after the same keys.
//
// Usage: headless_frame <bundle executable> <frame.png> [key string ...]

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "framework/backend/headless/headless_backend.h"
#include "framework/files/folder_item.h"
#include "shell/main_sequence.h"
#include "tests/support/png_writer.h"

namespace {

void WriteFrame(const fw::PixelBuffer& frame, const char* path) {
  testing_support::Image image(frame.width, frame.height);
  image.pixels = frame.pixels;
  testing_support::WriteFile(path, testing_support::EncodePng(image));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: headless_frame <bundle executable> <frame.png> [key string ...]\n", stderr);
    return 2;
  }
  // The pictures are found next to the bundle's executable, not next to this tool.
  fw::FolderItem::OverrideExecutableFile(argv[1]);
  const auto record = fw::HeadlessBackend::Install(std::vector<std::string>(argv + 3, argv + argc));
  const std::int32_t status = percent_main();
  if (status != 0 || record->presented.empty()) {
    std::fprintf(stderr, "headless_frame: the program ended with %d after %zu frames\n", status,
                 record->presented.size());
    return 1;
  }
  try {
    WriteFrame(record->presented.back(), argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "headless_frame: %s\n", e.what());
    return 1;
  }
  return 0;
}
