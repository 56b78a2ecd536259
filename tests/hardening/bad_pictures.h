#pragma once

#include <string>

namespace testing_support {

// What can be wrong with a picture file of the bundle. From kSmaller on, the file decodes: a
// size or a PNG form that the program reads as it is.
enum class Bad {
  kMissing,
  kEmpty,
  kTruncated,
  kNotPng,
  kBadChecksum,
  kHugeHeader,
  kSmaller,
  kLarger,
  kSixteenBit,
  kGrey,
  kPalette,
  kAlpha
};

constexpr Bad kEveryBad[] = {Bad::kMissing,     Bad::kEmpty,      Bad::kTruncated, Bad::kNotPng,
                             Bad::kBadChecksum, Bad::kHugeHeader, Bad::kSmaller,   Bad::kLarger,
                             Bad::kSixteenBit,  Bad::kGrey,       Bad::kPalette,   Bad::kAlpha};

const char* NameOf(Bad bad);

// The bytes of the standard picture `name` spoiled as `bad` says (empty for kMissing).
std::string BadBytes(const std::string& name, Bad bad);

// A picture of one colour at the largest size that a file may decode to: a few hundred KB on
// disk, hundreds of MiB while it is opened.
std::string LargestPicture();

}  // namespace testing_support
