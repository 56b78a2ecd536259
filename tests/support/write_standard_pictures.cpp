// Writes, once per build, the standard pictures into the folder given as the only argument:
// encoding them takes most of a second in a debug build, which each test process would otherwise
// pay again.
#include <cstdio>
#include <filesystem>

#include "tests/support/png_writer.h"
#include "tests/support/standard_pictures.h"

int main(int argc, char** argv) {
  using namespace testing_support;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s folder\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const char* name : kPictureNames)
    WriteFile(folder / name, EncodePng(StandardImage(name)));
  return 0;
}
