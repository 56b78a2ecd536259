#pragma once

#include <string>

#include "tests/support/png_writer.h"

namespace testing_support {

// The standard fixture: small, cheap pictures of the sizes the program expects, each landscape
// told apart by its colours.
Image StandardImage(const std::string& fileName);
const char* const kPictureNames[] = {"Sky.png", "Talvane.png", "TalvaneMask.png", "C1D.png",
                                     "C1W.png", "C2D.png",     "C2W.png",         "C3D.png",
                                     "C3W.png", "C4D.png",     "C4W.png"};

}  // namespace testing_support
