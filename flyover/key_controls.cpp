#include <cstdint>
#include <string>

#include "flyover/main_window.h"
#include "framework/runtime/conversions.h"
#include "framework/runtime/math.h"

namespace Main {

// The digits steer as laid out on a numeric keypad; "m" or "M" moves to the next landscape.
// Every key renders a frame and counts as handled.
bool Main::Canvas1_KeyDown(std::shared_ptr<fw::Canvas> /*canvas*/, const std::string& key) {
  if (key == "4") {
    Angle = Angle + 0.1;
  } else if (key == "6") {
    Angle = Angle - 0.1;
  } else if (key == "8") {
    xp = xp - 2 * fw::Sin(Angle);
    yp = yp - 2 * fw::Cos(Angle);
  } else if (key == "2") {
    xp = xp + 2 * fw::Sin(Angle);
    yp = yp + 2 * fw::Cos(Angle);
  } else if (key == "7") {
    hp = fw::WrappingAdd(hp, 2);
  } else if (key == "1") {
    hp = fw::WrappingSub(hp, 2);
  } else if (key == "9") {
    vp = fw::WrappingAdd(vp, 2);
  } else if (key == "3") {
    vp = fw::WrappingSub(vp, 2);
  } else if (key == "m" || key == "M") {
    CurrentMap = fw::WrappingAdd(CurrentMap, 1);
    if (CurrentMap == 5) CurrentMap = 1;
    LoadMap(CurrentMap);
    return true;
  }
  Update();
  return true;
}

}  // namespace Main
