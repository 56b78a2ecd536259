/*
 * Tests fw::SetProperties_, which reads a binary block of entries, each a name, one space and a
 * value, and sets the matching properties of a target. The tests show an Int32 as four big-endian
 * bytes, a Boolean as one byte 00 or 01, a Color as three bytes and a string as a four-byte
 * big-endian length followed by that many raw bytes. A bad entry raises PropertyBlockException
 * naming its 1-based entry number and the offset where it starts, and leaves every property of the
 * target as it was.
 */
#include "framework/ui/property_block.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/graphics/picture.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/runtime.h"
#include "framework/ui/window.h"

namespace {

using namespace std::string_literals;

class PropertyBlockTest : public ::testing::Test {
 protected:
  void TearDown() override { fw::ReleaseModuleObjects(); }

  fw::Window window;
};

TEST_F(PropertyBlockTest, SetsEveryKindOfValue) {
  // The `s` literals keep embedded zero bytes. MinWidth's 00 00 01 02 reads as 0x0102 = 258, and
  // Title's length 5 covers A, FF, 80, 00 and z.
  const std::string block =
      "Width \x80\0\0\0"s         // the smallest Int32
      "Height \x7F\xFF\xFF\xFF"s  // the largest
      "MinWidth \0\0\x01\x02"s    // big-endian
      "HasBackColor \x01"s        //
      "Visible \0"s               //
      "BackColor \x12\x34\x56"s   // red, green, blue
      "Title \0\0\0\x05"s
      "A\xFF\x80\0z"s;  // bytes, not text
  fw::SetProperties_(window, block);
  EXPECT_EQ(window.Width, -2147483647 - 1);
  EXPECT_EQ(window.Height, 2147483647);
  EXPECT_EQ(window.MinWidth, 258);
  EXPECT_TRUE(window.HasBackColor);
  EXPECT_FALSE(window.Visible);
  EXPECT_EQ(window.BackColor.value, 0x123456u);
  EXPECT_EQ(window.Title, "A\xFF\x80\0z"s);
}

// "TITLE" first sets "x", then "title" with length 0 sets it back to empty, so the last matching
// entry wins.
TEST_F(PropertyBlockTest, MatchesNamesWithoutRegardToCaseAndAppliesEntriesInOrder) {
  fw::SetProperties_(window,
                     "MacProcID \0\0\0\x07"s
                     "resizeable \0"s
                     "TITLE \0\0\0\x01x"s
                     "title \0\0\0\0"s);
  EXPECT_EQ(window.MacProcId, 7);
  EXPECT_FALSE(window.Resizeable);
  EXPECT_EQ(window.Title, "");
}

// Width 0, an empty Title and Visible true are a fresh Window's values, so any change would show
// here.
TEST_F(PropertyBlockTest, TheEmptyBlockSetsNothing) {
  EXPECT_NO_THROW(fw::SetProperties_(window, ""));
  EXPECT_EQ(window.Width, 0);
  EXPECT_EQ(window.Title, "");
  EXPECT_TRUE(window.Visible);
}

struct BadEntry {
  const char* fault;
  std::string bytes;
};

TEST_F(PropertyBlockTest, AMalformedBlockRaisesNamingTheEntryAndOffsetAndSetsNothing) {
  // Three good entries come first: none of them may be set when a later one is bad.
  const std::string good =
      "Width \0\0\0\x05"s
      "Title \0\0\0\x03"
      "abc"s
      "Visible \0"s;
  // The good prefix is 10 + 13 + 9 = 32 bytes, so each bad entry is entry 4 at offset 32.
  const BadEntry bad[] = {
      {"ends inside an Int32", "Height \0\0"s},
      {"ends before a value", "Height "s},
      {"ends inside a Color", "BackColor \x01\x02"s},
      {"ends inside a string's length", "Title \0\0"s},
      {"string runs past the end",
       "Title \0\0\0\x09"
       "abc"s},
      {"string length FF FF FF FF",
       "Title \xFF\xFF\xFF\xFF"
       "abc"s},
      {"unknown name", "Colour \0\0\0"s},
      {"no space after the name", "Width"s},
      {"Boolean 02", "Visible \x02"s},
      {"Boolean FF", "Visible \xFF"s},
      {"empty name", " \0\0\0\x01"s},
  };
  for (const BadEntry& entry : bad) {
    // A new Window for each case, so what one case leaves behind cannot hide another's.
    fw::Window fresh;
    try {
      fw::SetProperties_(fresh, good + entry.bytes);
      ADD_FAILURE() << entry.fault << ": no exception";
    } catch (const fw::PropertyBlockException& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr("entry 4")) << entry.fault;
      EXPECT_THAT(e.what(), ::testing::HasSubstr("offset " + std::to_string(good.size())))
          << entry.fault;
    }
    EXPECT_EQ(fresh.Width, 0) << entry.fault;
    EXPECT_EQ(fresh.Title, "") << entry.fault;
    EXPECT_TRUE(fresh.Visible) << entry.fault;
  }
}

TEST_F(PropertyBlockTest, AFaultInTheFirstEntryIsAtOffsetZero) {
  try {
    fw::SetProperties_(window, "Nonsense \x01"s);
    FAIL() << "no exception";
  } catch (const fw::PropertyBlockException& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("entry 1"));
    EXPECT_THAT(e.what(), ::testing::HasSubstr("offset 0"));
  }
}

// Width can be read on a Picture but not set through a block, which raises and keeps it at 3.
TEST_F(PropertyBlockTest, AReadOnlyPropertyCannotBeSet) {
  auto picture = fw::Picture::Make(3, 3);
  EXPECT_THROW(fw::SetProperties_(*picture, "Width \0\0\0\x05"s), fw::PropertyBlockException);
  EXPECT_EQ(picture->Width(), 3);
}

}  // namespace
