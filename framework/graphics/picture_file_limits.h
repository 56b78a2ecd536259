#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/graphics/picture.h"

namespace fw {

// How much one picture file may ask for before it is opened. A file's header can claim any size
// and its chunks any length; the file is believed only within these bounds, checked before the
// memory is taken. They lie far above any picture that a program shows on a screen and well
// below what a desktop has, so a good picture never meets them, and a file that lies about its
// size is refused at its header instead of taking gigabytes before its data runs out.

constexpr std::uint64_t kMiB = 1024 * 1024;

// A decoded picture is an ordinary picture: its sides are those that Picture.Constructor takes.
constexpr std::int32_t kMaxPictureSide = Picture::kMaxSide;

// Its pixels at depth 32: 8192 x 8192 for a square picture. Decoding holds them together with
// the decoder's 3 bytes per pixel, so one picture takes at most 448 MiB besides its file while
// it is opened.
constexpr std::uint64_t kMaxDecodedBytes = 256 * kMiB;

// The file is read whole before it is decoded, so it is held to the bound of the pixels that it
// may give; any compression at all makes a picture's file far smaller than that.
constexpr std::uint64_t kMaxFileBytes = kMaxDecodedBytes;

// Chunks other than the image data (text, colour profiles) are read into memory, though no
// picture uses them: one may take 16 MiB and those kept from one file 64 MiB together, so that
// a file cannot make the decoder hold any amount of them.
constexpr std::size_t kMaxChunkBytes = 16 * kMiB;
constexpr std::size_t kMaxChunkCacheBytes = 64 * kMiB;

}  // namespace fw
