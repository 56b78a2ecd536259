#include "tests/support/temp_bundle.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "shell/bundle_pictures_testing.h"

namespace testing_support {

namespace {

// Written once per build by write_standard_pictures.
std::filesystem::path StandardPictureFile(const std::string& fileName) {
  return std::filesystem::path(ORVESSA_STANDARD_PICTURES) / fileName;
}

// A hard link costs nothing; where the file systems allow none, a copy does as well.
void LinkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code notLinked;
  std::filesystem::create_hard_link(from, to, notLinked);
  if (notLinked) std::filesystem::copy_file(from, to);
}

}  // namespace

std::string StandardPicture(const std::string& fileName) {
  std::ifstream file(StandardPictureFile(fileName), std::ios::binary);
  if (!file) throw std::runtime_error("cannot read the standard picture " + fileName);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TempBundle::TempBundle(Pictures pictures) {
  ForgetBundlePicturesForTesting();
  if (pictures == Pictures::kNone) return;
  for (const char* name : kPictureNames)
    LinkOrCopy(StandardPictureFile(name), Resources() / name);
}

TempBundle::~TempBundle() {
  ForgetBundlePicturesForTesting();
}

}  // namespace testing_support
