/*
 * Holds the four landscapes in a fixed order. Each entry pairs the two picture file names with a
 * terrain builder and a style: the palette function, shallow and deep water colours, and the
 * clarity depth.
 */
#include "landscapes.h"

namespace picturegen {

// The function-local static is built once, on the first call, and that initialisation is
// thread-safe. The array is returned by reference, so concurrent callers share one copy.
const std::array<LandscapeRecipe, 4>& landscapeRecipes() {
  static const std::array<LandscapeRecipe, 4> recipes = {{
      {"C1D.png",
       "C1W.png",
       alpineTerrain,
       {alpineGround, {0.20F, 0.42F, 0.42F}, {0.05F, 0.16F, 0.24F}, 14.0F}},
      {"C2D.png",
       "C2W.png",
       desertTerrain,
       {desertGround, {0.30F, 0.38F, 0.30F}, {0.10F, 0.20F, 0.22F}, 8.0F}},
      {"C3D.png",
       "C3W.png",
       archipelagoTerrain,
       {archipelagoGround, {0.30F, 0.78F, 0.74F}, {0.03F, 0.22F, 0.42F}, 22.0F}},
      {"C4D.png",
       "C4W.png",
       autumnTerrain,
       {autumnGround, {0.26F, 0.40F, 0.42F}, {0.10F, 0.22F, 0.32F}, 10.0F}},
  }};
  return recipes;
}

}  // namespace picturegen
