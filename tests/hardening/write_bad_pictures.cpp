// Writes, once per build, every spoiled variant of the standard pictures into the folder given as
// the only argument: encoding them takes most of a second in a debug build, which each of the
// table's processes would otherwise pay again.
#include <cstdio>
#include <filesystem>

#include "tests/hardening/bad_pictures.h"
#include "tests/support/png_writer.h"
#include "tests/support/standard_pictures.h"

int main(int argc, char** argv) {
  using namespace testing_support;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s folder\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const char* name : kPictureNames) {
    std::filesystem::create_directories(folder / name);
    for (Bad bad : kEveryBad) {
      if (bad != Bad::kMissing) WriteFile(folder / name / NameOf(bad), BadBytes(name, bad));
    }
  }
  return 0;
}
