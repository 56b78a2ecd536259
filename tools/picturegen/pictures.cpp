#include "pictures.h"

#include <exception>
#include <future>
#include <vector>

#include "cockpit.h"
#include "landscapes.h"
#include "png_file.h"
#include "sky.h"

namespace picturegen {
namespace {

void writeLandscape(const std::filesystem::path& folder, const LandscapeRecipe& recipe) {
  const Terrain terrain = recipe.makeTerrain(kMapSize);
  const LandscapePictures pictures = paintLandscape(terrain, recipe.style);
  writePng(folder / recipe.heightFileName, pictures.heights);
  writePng(folder / recipe.colourFileName, pictures.colours);
}

void writeSkyAndCockpit(const std::filesystem::path& folder) {
  writePng(folder / "Sky.png", drawSky());
  const CockpitPictures cockpit = drawCockpit();
  writePng(folder / "Talvane.png", cockpit.overlay);
  writePng(folder / "TalvaneMask.png", cockpit.mask);
}

}  // namespace

void writeAllPictures(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // Each picture is made by its own task from its own seeds, so running them side by side
  // changes nothing in their bytes.
  std::vector<std::future<void>> tasks;
  for (const LandscapeRecipe& recipe : landscapeRecipes()) {
    tasks.push_back(std::async(std::launch::async, writeLandscape, folder, std::cref(recipe)));
  }
  tasks.push_back(std::async(std::launch::async, writeSkyAndCockpit, folder));
  for (std::future<void>& task : tasks)
    task.get();
}

}  // namespace picturegen
