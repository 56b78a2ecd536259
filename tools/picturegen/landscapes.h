#pragma once

#include <array>

#include "landscape_painter.h"
#include "terrain.h"

namespace picturegen {

// One of the four countries the program flies over: how to raise its ground and how to paint
// it, and the names of its two pictures.
struct LandscapeRecipe {
  const char* heightFileName;
  const char* colourFileName;
  Terrain (*makeTerrain)(int size);
  LandscapeStyle style;
};

Terrain alpineTerrain(int size);
Colour alpineGround(const CellFacts& cell);
Terrain desertTerrain(int size);
Colour desertGround(const CellFacts& cell);
Terrain archipelagoTerrain(int size);
Colour archipelagoGround(const CellFacts& cell);
Terrain autumnTerrain(int size);
Colour autumnGround(const CellFacts& cell);

const std::array<LandscapeRecipe, 4>& landscapeRecipes();

}  // namespace picturegen
