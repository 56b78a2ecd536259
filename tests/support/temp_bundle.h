#pragma once

#include <filesystem>
#include <string>

#include "tests/support/png_writer.h"

namespace testing_support {

// An application bundle in a temporary folder, which the program takes for its own while the
// object lives: its executable is reported inside the bundle and the picture caches start empty.
class TempBundle {
 public:
  // With `withPictures`, the eleven pictures of the standard fixture are written at once.
  explicit TempBundle(bool withPictures = true);
  ~TempBundle();
  TempBundle(const TempBundle&) = delete;
  TempBundle& operator=(const TempBundle&) = delete;

  std::filesystem::path Executable() const;
  std::filesystem::path Resources() const;
  void Write(const std::string& fileName, const std::string& bytes) const;
  void Remove(const std::string& fileName) const;
  void RemoveResourcesFolder() const;

 private:
  std::filesystem::path root_;
};

// The standard fixture: small, cheap pictures of the sizes the program expects, each landscape
// told apart by its colours. Encoded once per test process.
const std::string& StandardPicture(const std::string& fileName);
Image StandardImage(const std::string& fileName);
const char* const kPictureNames[] = {"Sky.png", "Talvane.png", "TalvaneMask.png", "C1D.png",
                                     "C1W.png", "C2D.png",     "C2W.png",         "C3D.png",
                                     "C3W.png", "C4D.png",     "C4W.png"};

}  // namespace testing_support
