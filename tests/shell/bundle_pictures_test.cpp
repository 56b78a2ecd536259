/*
 * Tests the shell's picture accessors against a temporary bundle. Each accessor opens its own file
 * in the Resources folder and keeps the picture once it has one; until then every call tries
 * again. A failure shows up in one of three ways. A missing folder gives nil. A file that does not
 * open as a picture gives nil and one line on standard error per attempt. A missing file raises
 * NilObjectException naming it.
 */
#include <gtest/gtest.h>

#include "framework/files/folder_item.h"
#include "framework/runtime/exceptions.h"
#include "shell/bundle_pictures.h"
#include "tests/support/temp_bundle.h"

namespace testing_support {
namespace {

// Pairing each accessor with its file lets one loop check all eleven.
TEST(BundlePicturesTest, EachAccessorOpensItsOwnFileOnceAndKeepsIt) {
  TempBundle bundle(Pictures::kStandard);
  const struct {
    std::shared_ptr<fw::Picture> (*accessor)();
    const char* file;
  } pictures[] = {{Sky, "Sky.png"}, {Talvane, "Talvane.png"}, {TalvaneMask, "TalvaneMask.png"},
                  {C1D, "C1D.png"}, {C1W, "C1W.png"},         {C2D, "C2D.png"},
                  {C2W, "C2W.png"}, {C3D, "C3D.png"},         {C3W, "C3W.png"},
                  {C4D, "C4D.png"}, {C4W, "C4W.png"}};
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.file);
    auto first = p.accessor();
    ASSERT_TRUE(first);
    const Image expected = StandardImage(p.file);
    EXPECT_EQ(first->Width(), expected.width);
    EXPECT_EQ(first->Pixels().pixels, expected.pixels);
    // Removing or replacing the file changes nothing once the picture is kept.
    bundle.Remove(p.file);
    // The same shared object comes back after the file is gone, so nothing is reopened.
    EXPECT_EQ(p.accessor(), first);
    // A different, tiny picture is put in the file's place; a reopened picture would be a new
    // object and fail the comparison.
    bundle.Write(p.file, EncodePng(Image(2, 2, 0x010101)));
    EXPECT_EQ(p.accessor(), first);
  }
}

TEST(BundlePicturesTest, WhileTheFolderIsMissingEveryCallTriesAgain) {
  TempBundle bundle(Pictures::kNone);
  bundle.RemoveResourcesFolder();
  EXPECT_EQ(Sky(), nullptr);
  EXPECT_EQ(Sky(), nullptr);
  bundle.Write("Sky.png", StandardPicture("Sky.png"));
  auto sky = Sky();
  ASSERT_TRUE(sky);
  EXPECT_EQ(Sky(), sky);
}

TEST(BundlePicturesTest, AFileThatDoesNotOpenGivesNilUntilItDoes) {
  TempBundle bundle(Pictures::kNone);
  // An empty file exists but cannot open as a picture, which is the nil case rather than the
  // raising one.
  bundle.Write("C2W.png", "");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(C2W(), nullptr);
  EXPECT_EQ(C2W(), nullptr);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  // A failed attempt keeps nothing, so each call reports again: two calls, two lines.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << "one report per attempt";
  EXPECT_NE(errors.find("C2W.png"), std::string::npos);
  bundle.Write("C2W.png", StandardPicture("C2W.png"));
  EXPECT_TRUE(C2W());
}

TEST(BundlePicturesTest, AMissingFileRaisesAndTheNextCallTriesAgain) {
  TempBundle bundle(Pictures::kNone);
  try {
    // Pictures::kNone leaves C3D.png unwritten, so this call raises instead of returning.
    C3D();
    FAIL() << "no exception";
  } catch (const fw::NilObjectException& e) {
    EXPECT_NE(std::string(e.what()).find("C3D.png"), std::string::npos);
  }
  bundle.Write("C3D.png", StandardPicture("C3D.png"));
  EXPECT_TRUE(C3D());
}

TEST(BundlePicturesTest, AnExecutableWithoutTwoFoldersAboveItRaises) {
  TempBundle bundle(Pictures::kNone);
  // The executable sits directly under the root, with no two folders above it to climb to.
  fw::FolderItem::OverrideExecutableFile("/Orvessa");
  EXPECT_THROW(Sky(), fw::NilObjectException);
}

}  // namespace
}  // namespace testing_support
