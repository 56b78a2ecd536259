#pragma once

#include "colour.h"
#include "rgb_image.h"
#include "terrain.h"

namespace picturegen {

// What a landscape's palette may base the colour of one cell on.
struct CellFacts {
  float mapX;  // position in kMapSize cells
  float mapY;
  float ground;      // height of the ground, under any water
  float waterDepth;  // 0 where dry
  float steepness;   // 0 flat .. towards 1 for cliffs
  float wetness;     // 0 on crests .. 1 along rivers, from the area draining through the cell
  float sunLight;    // 0..1, lets palettes warm only the sunny side
};

struct LandscapeStyle {
  Colour (*groundColour)(const CellFacts&);
  Colour shallowWater;
  Colour deepWater;
  float waterClarity;  // height units over which the bed fades from sight
};

struct LandscapePictures {
  RgbImage heights;
  RgbImage colours;
};

// Bakes sunlight, cast shadows, sky light and ambient occlusion into the colour picture, from
// the unquantised heights so that no 8-bit terraces show.
LandscapePictures paintLandscape(const Terrain& terrain, const LandscapeStyle& style);

}  // namespace picturegen
