#pragma once

#include <string>

#include "tests/support/bundle_folder.h"
#include "tests/support/png_writer.h"
#include "tests/support/standard_pictures.h"

namespace testing_support {

// Whether a bundle starts with the eleven pictures of the standard fixture or with none.
enum class Pictures { kNone, kStandard };

// A bundle that the program takes for its own while the object lives: the picture caches start
// and end empty. The standard pictures are the build's own files, linked in (or copied where no
// link can be made); Write and Remove never change those files.
class TempBundle : public BundleFolder {
 public:
  explicit TempBundle(Pictures pictures);
  ~TempBundle();
  TempBundle(const TempBundle&) = delete;
  TempBundle& operator=(const TempBundle&) = delete;
};

// The standard picture's bytes, as the build wrote them.
std::string StandardPicture(const std::string& fileName);

}  // namespace testing_support
