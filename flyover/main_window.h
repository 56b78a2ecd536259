#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/graphics/picture.h"
#include "framework/graphics/rgb_surface.h"
#include "framework/runtime/int32_array.h"
#include "framework/ui/canvas.h"
#include "framework/ui/rect.h"
#include "framework/ui/window.h"

namespace Main {

// The program's one window: it holds the camera, the landscape and the frame buffers, renders
// the terrain and answers the keys. Its operations are virtual and always called as such, so
// that a subclass's override is the one that runs.
class Main : public fw::Window {
 public:
  static constexpr const char* kClassName = "Main.Main";
  static const fw::ClassTable& ClassInfo();
  const fw::ClassTable& Class() const override { return ClassInfo(); }

  Main();
  ~Main() override;

  // Set-up of the window and its canvas.
  virtual void Layout();
  virtual void CreateControls();
  virtual void CreateControls0_();
  // The canvas, looked up by name on every call; nil before "CreateControls".
  virtual std::shared_ptr<fw::Canvas> Canvas1();
  virtual void Canvas1_Paint(std::shared_ptr<fw::Canvas> canvas,
                             std::shared_ptr<fw::Graphics> graphics,
                             const std::vector<fw::Rect>& areas);
  virtual bool Canvas1_KeyDown(std::shared_ptr<fw::Canvas> canvas, const std::string& key);
  virtual void Event_Open();
  virtual void LoadMap(std::int32_t mapNumber);
  virtual void Raycast(std::int32_t column, double startX, double startY, double targetX,
                       double targetY, double cosFactor);
  virtual void Update();

  // Plain fields, read and written directly by the operations; declared in alphabetical order.
  double Angle = 0;
  std::shared_ptr<fw::Picture> Chopper;
  std::int32_t CurrentMap = 0;
  std::int32_t hp = 0;
  std::shared_ptr<fw::Picture> mBuffer;
  std::shared_ptr<fw::Picture> mBuildBuffer;
  std::shared_ptr<fw::RGBSurface> mBuildBufferRGB;
  std::int32_t VoxDepth = 0;
  std::shared_ptr<fw::Int32Array2D> VoxelHeight;
  std::shared_ptr<fw::RGBSurface> VoxelMapRGB;
  std::int32_t VoxHeight = 0;
  std::int32_t VoxWidth = 0;
  std::int32_t vp = 0;
  double xp = 0;
  double yp = 0;
};

// The window's implicit instance: the one the framework holds, or a new one, constructed.
std::shared_ptr<Main> Main_();

}  // namespace Main
