#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace fw {

class Picture;

// Decodes a PNG of any colour type and bit depth into a depth-32 picture. The alpha channel is
// dropped: pictures are opaque, and only masks make pixels transparent. Anything that cannot be
// decoded whole gives nil, with the reason in `error`; sizes are checked from the header against
// picture_file_limits.h before any pixel memory is taken. A checksum that fails on a chunk that
// the picture cannot do without refuses the file; on any other chunk, that chunk alone is
// dropped, as PNG readers have always done. Running out of memory raises std::bad_alloc, as any
// allocation does, except inside libspng, which gives nil with the reason "out of memory".
std::shared_ptr<Picture> DecodePng(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace fw
