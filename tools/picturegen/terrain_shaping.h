#pragma once

#include <functional>

#include "terrain.h"

namespace picturegen {

// Sets the ground of every cell from its map position (in kMapSize cells), on all cores.
void raiseGround(Terrain& terrain, const std::function<float(float, float)>& heightAt);

// Fills every pit of the ground with water up to its spill level, where it is deeper than
// `minimumDepth`: lakes with flat surfaces, lying where water would gather.
void fillLakes(Terrain& terrain, float minimumDepth);

// Lowers the ground smoothly into a bowl, so that a lake will form there.
void carveBasin(Terrain& terrain, float centreX, float centreY, float radius, float depth);

// Keeps the ground around the start position below `level`, rising gently outside `radius`,
// so that the first view from the cockpit is open; the low ground runs on behind the start.
void lowerAroundStart(Terrain& terrain, float level, float radius);

}  // namespace picturegen
