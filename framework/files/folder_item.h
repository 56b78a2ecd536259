#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/runtime/class_table.h"

namespace fw {

class Picture;

// A file or a folder of the file system.
class FolderItem : public Object {
 public:
  static constexpr const char* kClassName = "FolderItem";
  static const ClassTable& ClassInfo();
  const ClassTable& Class() const override { return ClassInfo(); }

  explicit FolderItem(std::filesystem::path path) : path_(std::move(path)) {}

  // The running program's executable file, or nil when the system does not say.
  static std::shared_ptr<FolderItem> ExecutableFile();
  // Makes ExecutableFile report `path` instead (nullopt: the real one again). For tests that
  // run the program against a bundle they make; the bundle counts as a new program's, whose
  // missing Resources folder is reported anew.
  static void OverrideExecutableFile(std::optional<std::filesystem::path> path);

  // The folder that holds this item, or nil at the root.
  std::shared_ptr<FolderItem> Parent() const;
  // The item named `name` inside this folder, or nil when there is none.
  std::shared_ptr<FolderItem> Child(std::string_view name) const;
  // The file decoded as a picture, or nil, with a one-line report on stderr naming the file
  // and the reason.
  std::shared_ptr<Picture> OpenAsPicture() const;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The bundle's Resources folder: the child "Resources" of the parent of the folder that holds
// the executable. Nil when there is no such child, told on stderr in one line naming the folder
// searched, the first time only: once per process. NilObjectException when the executable or
// one of the two folders above it cannot be found.
std::shared_ptr<FolderItem> GetApplicationBundleResources_();

}  // namespace fw
