#pragma once

#include <memory>

#include "framework/graphics/picture.h"

// The program's eleven pictures, each read from its file in the bundle's Resources folder by the
// first call that finds nothing cached, then kept for the life of the process. Nil while the
// file cannot be opened; every such call tries again.
std::shared_ptr<fw::Picture> Sky();
std::shared_ptr<fw::Picture> Talvane();
std::shared_ptr<fw::Picture> TalvaneMask();
std::shared_ptr<fw::Picture> C1D();
std::shared_ptr<fw::Picture> C1W();
std::shared_ptr<fw::Picture> C2D();
std::shared_ptr<fw::Picture> C2W();
std::shared_ptr<fw::Picture> C3D();
std::shared_ptr<fw::Picture> C3W();
std::shared_ptr<fw::Picture> C4D();
std::shared_ptr<fw::Picture> C4W();
