#include <cstdint>
#include <memory>

#include "flyover/main_window.h"
#include "framework/runtime/exceptions.h"
#include "shell/bundle_pictures.h"

namespace Main {

namespace {

constexpr std::int32_t kNatural = fw::Graphics::kNaturalSize;
constexpr std::int32_t kMapCells = 1024;

std::shared_ptr<fw::Picture> NewPicture(fw::Window& window, std::int32_t width,
                                        std::int32_t height) {
  auto picture = std::static_pointer_cast<fw::Picture>(window.New_(fw::Picture::ClassInfo()));
  picture->Constructor(width, height, 32);
  return picture;
}

struct Landscape {
  std::shared_ptr<fw::Picture> (*colour)();
  std::shared_ptr<fw::Picture> (*heights)();
};

const Landscape* LandscapeNumber(std::int32_t mapNumber) {
  static const Landscape kLandscapes[] = {{C1W, C1D}, {C2W, C2D}, {C3W, C3D}, {C4W, C4D}};
  for (std::int32_t n = 1; n <= 4; ++n) {
    if (mapNumber == n) return &kLandscapes[n - 1];
  }
  return nullptr;
}

// A cell's height is the red channel of its pixel in the height picture.
std::int32_t CellHeight(fw::Color c) {
  return static_cast<std::int32_t>(fw::Red(c));
}

// Every cell, x from 0 and within it y from 0. An array smaller than the map (the property can
// be replaced by any array) fails at its first cell outside the bounds with exactly the cells
// before it in that order written, so it is filled one cell at a time.
void CopyHeightsInOrder(const fw::RGBSurface& surface, fw::Int32Array2D& heights) {
  for (std::int32_t x = 0; x < kMapCells; ++x) {
    for (std::int32_t y = 0; y < kMapCells; ++y)
      heights(x, y) = CellHeight(surface.Pixel(x, y));
  }
}

// Where the array holds the whole map no write can fail, so the order is free: the source is
// read a block at a time so that both the picture's rows and the array's columns stay in the
// cache.
void CopyHeights(const fw::RGBSurface& surface, fw::Int32Array2D& heights) {
  if (!heights.Covers(kMapCells, kMapCells)) {
    CopyHeightsInOrder(surface, heights);
    return;
  }
  constexpr std::int32_t kBlock = 64;
  const bool coversMap = surface.Width() >= kMapCells && surface.Height() >= kMapCells;
  for (std::int32_t y0 = 0; y0 < kMapCells; y0 += kBlock) {
    for (std::int32_t x = 0; x < kMapCells; ++x) {
      for (std::int32_t y = y0; y < y0 + kBlock; ++y) {
        const fw::Color c = coversMap ? surface.Pixels().Row(y)[x] : surface.Pixel(x, y);
        heights(x, y) = CellHeight(c);
      }
    }
  }
}

}  // namespace

void Main::Event_Open() {
  mBuffer = NewPicture(*this, 1024, 768);
  mBuildBuffer = NewPicture(*this, VoxWidth, VoxHeight);
  mBuildBufferRGB = fw::NotNil(mBuildBuffer, "mBuildBuffer").RGBSurface();
  Chopper = NewPicture(*this, 1024, 768);

  auto chopperContext = fw::NotNil(Chopper, "Chopper").Graphics();
  fw::Graphics& helicopter = fw::NotNil(chopperContext, "the drawing context of Chopper");
  helicopter.DrawPicture(Talvane(), 0, 0, kNatural, kNatural, 0, 0, kNatural, kNatural);

  auto mask = fw::NotNil(Chopper, "Chopper").Mask(true);
  auto maskContext = fw::NotNil(mask, "the mask of Chopper").Graphics();
  fw::Graphics& maskDrawing = fw::NotNil(maskContext, "the drawing context of Chopper's mask");
  maskDrawing.DrawPicture(TalvaneMask(), 0, 0, kNatural, kNatural, 0, 0, kNatural, kNatural);

  CurrentMap = 1;
  LoadMap(1);
}

// The camera goes back to its start (the heading stays); the landscape is replaced whole; a
// frame follows, whatever the number.
void Main::LoadMap(std::int32_t mapNumber) {
  xp = 512.0;
  yp = 800.0;
  hp = -50;
  vp = -100;

  if (const Landscape* landscape = LandscapeNumber(mapNumber)) {
    auto colour = landscape->colour();
    VoxelMapRGB = fw::NotNil(colour, "the colour picture of the landscape").RGBSurface();

    // The height picture and its surface are the same objects for every cell (the accessor
    // caches the picture), so they are taken once, with the tests of the first cell.
    fw::Int32Array2D& heights = fw::NotNil(VoxelHeight, "VoxelHeight");
    auto heightPicture = landscape->heights();
    auto surface = fw::NotNil(heightPicture, "the height picture of the landscape").RGBSurface();
    CopyHeights(fw::NotNil(surface, "the surface of the height picture"), heights);
  }

  Update();
}

}  // namespace Main
