#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace fw {

class Picture;

// The largest picture that a file may decode to: its pixels at depth 32.
constexpr std::uint64_t kMaxDecodedBytes = 256ull * 1024 * 1024;

// Decodes a PNG of any colour type and bit depth into a depth-32 picture. The alpha channel is
// dropped: pictures are opaque, and only masks make pixels transparent. Anything that cannot be
// decoded whole gives nil, with the reason in `error`; sizes are checked from the header before
// any pixel memory is taken.
std::shared_ptr<Picture> DecodePng(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace fw
