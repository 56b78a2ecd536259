#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// An application bundle laid out in a temporary folder, which the framework takes for the running
// program's own while the object lives: its executable is reported inside the bundle.
class BundleFolder {
 public:
  BundleFolder();
  ~BundleFolder();
  BundleFolder(const BundleFolder&) = delete;
  BundleFolder& operator=(const BundleFolder&) = delete;

  std::filesystem::path Executable() const;
  std::filesystem::path Resources() const;
  // Puts a new file in place of any old one, so that a file linked from elsewhere stays as it was.
  void Write(const std::string& fileName, const std::string& bytes) const;
  void Remove(const std::string& fileName) const;
  void RemoveResourcesFolder() const;

 private:
  std::filesystem::path root_;
};

}  // namespace testing_support
