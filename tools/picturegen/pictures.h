#pragma once

#include <filesystem>

namespace picturegen {

// Writes the program's eleven pictures into `folder`: four landscapes (height and colour),
// the sky, and the cockpit with its mask. Throws std::runtime_error on failure.
void writeAllPictures(const std::filesystem::path& folder);

}  // namespace picturegen
