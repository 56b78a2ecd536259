#pragma once

#include "grid.h"

namespace picturegen {

// Two box passes in each direction, close to a Gaussian of about `radius` cells; the edges are
// extended, not wrapped, so opposite borders never bleed into each other.
Grid<float> blur(const Grid<float>& field, int radius);

}  // namespace picturegen
