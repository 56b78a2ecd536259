/*
 * Tests FolderItem's path navigation, picture loading and search for the bundle's Resources
 * folder, each against a BundleFolder fixture that provides a Resources directory the tests write
 * into and can remove. A failure shows as a nil result with one stderr line that starts with the
 * program name, while success prints nothing. GetApplicationBundleResources_ locates the folder
 * starting from the executable, which a test can override.
 */
#include "framework/files/folder_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>

#include "framework/graphics/picture.h"
#include "framework/graphics/png_decoder.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/runtime.h"
#include "tests/support/bundle_folder.h"
#include "tests/support/png_writer.h"

namespace {

using testing_support::BundleFolder;

class FolderItemTest : public ::testing::Test {
 protected:
  void TearDown() override { fw::ReleaseModuleObjects(); }

  // A new FolderItem is made on each call.
  std::shared_ptr<fw::FolderItem> Resources() const {
    return std::make_shared<fw::FolderItem>(bundle.Resources());
  }

  BundleFolder bundle;
};

TEST_F(FolderItemTest, ParentClimbsToTheRoot) {
  auto parent = Resources()->Parent();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->Path(), bundle.Resources().parent_path());
  // "/tmp" climbs to "/", and "/" itself has no parent.
  EXPECT_EQ(fw::FolderItem("/tmp").Parent()->Path(), "/");
  EXPECT_EQ(fw::FolderItem("/").Parent(), nullptr);
}

TEST_F(FolderItemTest, AFolderNamedWithATrailingSlashHasTheFolderAboveAsParent) {
  // A path ending in "/" still names Resources, so its parent is the folder above and not
  // Resources itself.
  auto parent = fw::FolderItem(bundle.Resources().string() + "/").Parent();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->Path(), bundle.Resources().parent_path());
}

TEST_F(FolderItemTest, ChildGivesOnlyExistingItemsDirectlyInside) {
  bundle.Write("Sky.png", "x");
  std::filesystem::create_directories(bundle.Resources() / "Sub");
  testing_support::WriteFile(bundle.Resources() / "Sub" / "Inner.png", "x");

  auto sky = Resources()->Child("Sky.png");
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(sky->Path(), bundle.Resources() / "Sky.png");
  auto sub = Resources()->Child("Sub");
  ASSERT_NE(sub, nullptr);
  EXPECT_NE(sub->Child("Inner.png"), nullptr);

  // Child gives only a single name that exists directly inside: empty names, "." and "..", names
  // with a separator, and the root all give nil.
  for (const char* name : {"Missing.png", "", ".", "..", "Sub/Inner.png", "../Resources", "/"}) {
    EXPECT_EQ(Resources()->Child(name), nullptr) << "\"" << name << "\"";
  }
}

TEST_F(FolderItemTest, OpenAsPictureDecodesAGoodFileQuietly) {
  testing_support::Image image(3, 2, 0x336699);
  bundle.Write("Good.png", testing_support::EncodePng(image));
  testing::internal::CaptureStderr();
  auto picture = Resources()->Child("Good.png")->OpenAsPicture();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 3);
  EXPECT_EQ(picture->Height(), 2);
  // Row 1, column 2 is the last pixel of the 3 × 2 picture.
  EXPECT_EQ(picture->Pixels().Row(1)[2], 0x336699u);
}

TEST_F(FolderItemTest, OpenAsPictureReportsABadFileInOneLine) {
  const std::string notPng = "this is not a picture";
  bundle.Write("Bad.png", notPng);
  std::string decodeReason;
  // The decoder's own reason for these bytes is what the report must contain; it is asserted
  // non-empty, because an empty one would match any report.
  fw::DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(notPng.data()), notPng.size()),
                decodeReason);
  ASSERT_FALSE(decodeReason.empty());

  const struct {
    std::filesystem::path path;
    std::string reason;  // empty: any
  } cases[] = {
      {bundle.Resources() / "Bad.png", decodeReason},
      {bundle.Resources() / "Missing.png", ""},
      {bundle.Resources(), ""},  // a folder
  };
  // A bad file, a missing file and a folder each give nil and exactly one newline-terminated line
  // that names the path.
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    auto picture = fw::FolderItem(c.path).OpenAsPicture();
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(picture, nullptr) << c.path;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    EXPECT_TRUE(report.ends_with("\n")) << report;
    EXPECT_TRUE(report.starts_with(fw::ProgramName() + ": ")) << report;
    EXPECT_NE(report.find(c.path.string()), std::string::npos) << report;
    // std::string::find with an empty reason returns 0, which is how an empty reason accepts any
    // report.
    EXPECT_NE(report.find(c.reason), std::string::npos) << report;
    // A reason follows what was opened.
    EXPECT_GT(report.size(), report.find(c.path.string()) + c.path.string().size() + 4) << report;
  }
}

TEST_F(FolderItemTest, BundleResourcesAreFoundFromTheExecutable) {
  testing::internal::CaptureStderr();
  // Found, the folder is returned with nothing printed, and its path is the bundle's Resources.
  auto resources = fw::GetApplicationBundleResources_();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_NE(resources, nullptr);
  EXPECT_EQ(resources->Path(), bundle.Resources());
}

TEST_F(FolderItemTest, AMissingResourcesFolderIsNilAndNamesTheFolderSearchedOnce) {
  bundle.RemoveResourcesFolder();
  testing::internal::CaptureStderr();
  // Three calls give nil but report only once, naming the folder searched, which is the parent of
  // Resources.
  for (int call = 0; call < 3; ++call)
    EXPECT_EQ(fw::GetApplicationBundleResources_(), nullptr) << "call " << call;
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            fw::ProgramName() + ": no Resources folder in \"" +
                bundle.Resources().parent_path().string() + "\"\n");

  // Found again, it is given without a word; lost again, it is not told twice.
  std::filesystem::create_directories(bundle.Resources());
  testing::internal::CaptureStderr();
  EXPECT_NE(fw::GetApplicationBundleResources_(), nullptr);
  // Losing the folder again after it was found prints nothing, so the single report is not renewed
  // by a success in between.
  bundle.RemoveResourcesFolder();
  EXPECT_EQ(fw::GetApplicationBundleResources_(), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(FolderItemTest, BundleResourcesRaiseWhenTheExecutableHasNoGrandParent) {
  // The executable is placed directly under "/", whose own parent is nil, so the search raises
  // NilObjectException instead of returning nil.
  fw::FolderItem::OverrideExecutableFile("/Orvessa");
  EXPECT_THROW(fw::GetApplicationBundleResources_(), fw::NilObjectException);
}

}  // namespace
