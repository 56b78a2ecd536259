/*
 * Gives the program's files as FolderItem objects and finds the bundle's Resources folder from the
 * executable's path. Parent works on the path alone, Child also checks that the item exists, and
 * OpenAsPicture reads a file whole and hands its bytes to the PNG decoder, reporting every failure
 * on stderr. Two process-wide values are shared by these functions: the executable override, and
 * whether the missing Resources folder was already reported. Setting the override clears the
 * second.
 */
#include "framework/files/folder_item.h"

#include <cstdio>
#include <fstream>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "framework/graphics/picture.h"
#include "framework/graphics/picture_file_limits.h"
#include "framework/graphics/png_decoder.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/runtime.h"

namespace fw {

namespace {

// Function-local statics are made on their first call, so these exist whenever any function here
// runs.
std::optional<std::filesystem::path>& ExecutableOverride() {
  static std::optional<std::filesystem::path> path;
  return path;
}

bool& MissingResourcesReported() {
  static bool reported = false;
  return reported;
}

// The size is checked before the buffer is resized, so a file over the bound is refused without
// taking its memory (the message says 256 MiB, from kMaxFileBytes / kMiB). A missing file fails at
// file_size with the system's message, and a file that cannot be opened fails at read.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                   std::string& error) {
  std::error_code code;
  const auto size = std::filesystem::file_size(path, code);
  if (code) {
    error = code.message();
    return false;
  }
  if (size > kMaxFileBytes) {
    error = "the file is larger than " + std::to_string(kMaxFileBytes / kMiB) + " MiB";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  bytes.resize(static_cast<std::size_t>(size));
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    error = "the file cannot be read";
    return false;
  }
  return true;
}

void ReportUnreadable(const std::filesystem::path& path, const std::string& reason) {
  const std::string line =
      ProgramName() + ": cannot open \"" + path.string() + "\" as a picture: " + reason + "\n";
  std::fputs(line.c_str(), stderr);
}

// Without the folder every picture is nil, and what its callers report names no file: this line
// says why, and once is enough however many pictures are asked for.
void ReportMissingResourcesOnce(const std::filesystem::path& searched) {
  bool& reported = MissingResourcesReported();
  if (reported) return;
  reported = true;
  const std::string line =
      ProgramName() + ": no Resources folder in \"" + searched.string() + "\"\n";
  std::fputs(line.c_str(), stderr);
}

}  // namespace

const ClassTable& FolderItem::ClassInfo() {
  return Classes().Get(kClassName, NamedClass<FolderItem>);
}

std::shared_ptr<FolderItem> FolderItem::ExecutableFile() {
  // An override wins over the system, even one naming a file that does not exist.
  if (ExecutableOverride()) return std::make_shared<FolderItem>(*ExecutableOverride());
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return nullptr;
  return std::make_shared<FolderItem>(std::move(path));
}

void FolderItem::OverrideExecutableFile(std::optional<std::filesystem::path> path) {
  ExecutableOverride() = std::move(path);
  MissingResourcesReported() = false;
}

std::shared_ptr<FolderItem> FolderItem::Parent() const {
  // "a/b/" names the folder b, whose parent is a.
  std::filesystem::path self = path_.lexically_normal();
  // Example: "/opt/app/bin/" becomes "/opt/app/bin", whose parent is "/opt/app"; "/" has no
  // relative part left and gives nil.
  if (!self.has_filename() && self.has_relative_path()) self = self.parent_path();
  if (!self.has_relative_path()) return nullptr;
  return std::make_shared<FolderItem>(self.parent_path());
}

std::shared_ptr<FolderItem> FolderItem::Child(std::string_view name) const {
  // Only a single path component is accepted, so the result is always directly inside this folder.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) {
    return nullptr;
  }
  auto child = path_ / name;
  std::error_code error;
  // An error from exists counts as no such item.
  if (!std::filesystem::exists(child, error)) return nullptr;
  return std::make_shared<FolderItem>(std::move(child));
}

// A picture within the size limits can still need more memory than the process has left; that
// picture is refused like any other, and whatever was taken for it is given back first.
std::shared_ptr<Picture> FolderItem::OpenAsPicture() const {
  std::string reason;
  std::shared_ptr<Picture> picture;
  try {
    std::vector<std::uint8_t> bytes;
    if (ReadWholeFile(path_, bytes, reason)) picture = DecodePng(bytes, reason);
  } catch (const std::bad_alloc&) {
    reason = "out of memory";
  }
  // Every nil, whether from reading, decoding or memory, is reported here, once.
  if (!picture) ReportUnreadable(path_, reason);
  return picture;
}

std::shared_ptr<FolderItem> GetApplicationBundleResources_() {
  auto executable = FolderItem::ExecutableFile();
  // Example: an executable at "/opt/app/bin/prog" gives "/opt/app/bin", then "/opt/app", then
  // "/opt/app/Resources".
  auto folder = NotNil(executable, "the executable file").Parent();
  auto bundleContents = NotNil(folder, "the executable's folder").Parent();
  auto resources =
      NotNil(bundleContents, "the parent of the executable's folder").Child("Resources");
  if (!resources) ReportMissingResourcesOnce(bundleContents->Path());
  return resources;
}

}  // namespace fw
