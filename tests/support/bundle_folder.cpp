/*
 * Lays out a temporary bundle: an empty executable file under Orvessa.app/Contents/MacOS with a
 * Resources folder beside it. While the object lives, the framework's executable file is
 * overridden to point into that tree. Destruction clears the override and deletes the tree.
 */
#include "tests/support/bundle_folder.h"

#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <system_error>

#include "framework/files/folder_item.h"
#include "tests/support/png_writer.h"

namespace testing_support {

namespace {

std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvessa-bundle-XXXXXX").string();
  // mkdtemp fills in the six X's in place, so on success the string holds the new folder's path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

}  // namespace

BundleFolder::BundleFolder() : root_(MakeTempFolder()) {
  std::filesystem::create_directories(Executable().parent_path());
  std::filesystem::create_directories(Resources());
  WriteFile(Executable(), "");
  fw::FolderItem::OverrideExecutableFile(Executable());
}

BundleFolder::~BundleFolder() {
  // The override is cleared before the tree goes. Removal errors are swallowed so the destructor
  // never throws.
  fw::FolderItem::OverrideExecutableFile(std::nullopt);
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path BundleFolder::Executable() const {
  return root_ / "Orvessa.app" / "Contents" / "MacOS" / "Orvessa";
}

std::filesystem::path BundleFolder::Resources() const {
  return root_ / "Orvessa.app" / "Contents" / "Resources";
}

void BundleFolder::Write(const std::string& fileName, const std::string& bytes) const {
  // Recreating the folder lets Write work even after RemoveResourcesFolder.
  std::filesystem::create_directories(Resources());
  std::filesystem::remove(Resources() / fileName);
  WriteFile(Resources() / fileName, bytes);
}

void BundleFolder::Remove(const std::string& fileName) const {
  std::filesystem::remove(Resources() / fileName);
}

void BundleFolder::RemoveResourcesFolder() const {
  std::filesystem::remove_all(Resources());
}

}  // namespace testing_support
