#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "flyover/main_window.h"
#include "framework/backend/headless/headless_backend.h"
#include "framework/runtime/runtime.h"
#include "framework/ui/canvas.h"
#include "tests/support/temp_bundle.h"

namespace testing_support {
namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

// The camera and landscape number as the key table changes them, worked out on its own.
struct Camera {
  double Angle = 0, xp = 512, yp = 800;
  std::int32_t hp = -50, vp = -100, CurrentMap = 1;

  static std::int32_t Wrap(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }

  void Press(const std::string& key) {
    if (key == "4") Angle += 0.1;
    if (key == "6") Angle -= 0.1;
    if (key == "8") {
      xp -= 2 * std::sin(Angle);
      yp -= 2 * std::cos(Angle);
    }
    if (key == "2") {
      xp += 2 * std::sin(Angle);
      yp += 2 * std::cos(Angle);
    }
    if (key == "7") hp = Wrap(std::int64_t{hp} + 2);
    if (key == "1") hp = Wrap(std::int64_t{hp} - 2);
    if (key == "9") vp = Wrap(std::int64_t{vp} + 2);
    if (key == "3") vp = Wrap(std::int64_t{vp} - 2);
    if (key == "m" || key == "M") {
      CurrentMap = CurrentMap == 4 ? 1 : CurrentMap + 1;
      xp = 512, yp = 800, hp = -50, vp = -100;
    }
  }
};

// Places from which the next keys start: far beyond the map, and hp, vp next to the ends of
// their range so that the presses wrap them.
const Camera kFarOff[] = {
    {1.0e6, -2.0e6, 3.0e6, kMaxInt - 3, kMinInt + 3, 0},
    {-7.5, -3.5e9, 2.2e9, kMinInt + 1, kMaxInt - 1, 0},
    {1.0e15, 1.0e15, -1.0e15, kMaxInt, kMinInt, 0},
    {0.3, -1.0e300, 5.0e299, 0, 0, 0},
    {-1.0e9, 1023.999, 0.001, -40000, 40000, 0},
};

// Random presses, table keys and others: the empty string, other bytes, long strings, and now
// and then a run of thousands of one of the height and horizon keys.
std::vector<std::string> RandomKeys(std::size_t count, std::uint32_t seed) {
  static const char* const kTable[] = {"4", "6", "8", "2", "7", "1", "9", "3"};
  static const char* const kSteep[] = {"7", "9", "1", "3"};
  std::mt19937 random(seed);
  std::vector<std::string> keys;
  while (keys.size() < count) {
    const std::uint32_t pick = random() % 1000;
    if (pick < 840) {
      keys.emplace_back(kTable[random() % 8]);
    } else if (pick < 843) {
      keys.emplace_back(random() % 2 ? "m" : "M");
    } else if (pick < 845) {
      const std::string key = kSteep[random() % 4];
      for (std::uint32_t n = 500 + random() % 2000; n > 0; --n)
        keys.push_back(key);
    } else if (pick < 900) {
      keys.emplace_back(1, static_cast<char>(random() % 256));
    } else if (pick < 930) {
      keys.emplace_back();
    } else {
      std::string key(1 + random() % 3000, ' ');
      for (char& c : key)
        c = "48mM 2\x1b\x7f\xff"[random() % 9];
      keys.push_back(key);
    }
  }
  keys.resize(count);
  return keys;
}

// A window opened on the standard bundle, as the framework opens it, with a canvas for keys.
template <class Window>
class OpenedWindow {
 public:
  OpenedWindow() {
    fw::RuntimeInit();
    record_ = fw::HeadlessBackend::Install();
    window = std::make_shared<Window>();
    window->AddControl_("Canvas1", std::make_shared<fw::Canvas>());
    window->Event_Open();
  }
  ~OpenedWindow() {
    window.reset();
    fw::ReleaseModuleObjects();
  }

  void Place(const Camera& camera) {
    window->Angle = camera.Angle;
    window->xp = camera.xp;
    window->yp = camera.yp;
    window->hp = camera.hp;
    window->vp = camera.vp;
  }

  TempBundle bundle{Pictures::kStandard};
  std::shared_ptr<fw::HeadlessBackend::Record> record_;
  std::shared_ptr<Window> window;
};

bool Same(const Main::Main& window, const Camera& model) {
  return window.Angle == model.Angle && window.xp == model.xp && window.yp == model.yp &&
         window.hp == model.hp && window.vp == model.vp && window.CurrentMap == model.CurrentMap;
}

// Presses `keys` on the window and on the model, moving both far off every `stretch` keys. They
// are compared after every key: a reset ("m") or a move far off would hide an earlier difference.
template <class Window>
void Fly(OpenedWindow<Window>& opened, const std::vector<std::string>& keys, std::size_t stretch) {
  Camera model;
  std::size_t farOff = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0 && i % stretch == 0) {
      const Camera& place = kFarOff[farOff++ % std::size(kFarOff)];
      model.Angle = place.Angle, model.xp = place.xp, model.yp = place.yp;
      model.hp = place.hp, model.vp = place.vp;
      opened.Place(model);
    }
    const Camera before = model;
    ASSERT_TRUE(opened.window->Canvas1_KeyDown(opened.window->Canvas1(), keys[i])) << i;
    model.Press(keys[i]);
    if (!Same(*opened.window, model)) {
      const Main::Main& window = *opened.window;
      ADD_FAILURE() << std::setprecision(17) << "after key " << i << " \"" << keys[i].substr(0, 8)
                    << "\" from Angle " << before.Angle << " xp " << before.xp << " yp "
                    << before.yp << " hp " << before.hp << " vp " << before.vp
                    << ": window has Angle " << window.Angle << " xp " << window.xp << " yp "
                    << window.yp << " hp " << window.hp << " vp " << window.vp << " map "
                    << window.CurrentMap << ", the key table gives Angle " << model.Angle << " xp "
                    << model.xp << " yp " << model.yp << " hp " << model.hp << " vp " << model.vp
                    << " map " << model.CurrentMap;
      return;
    }
  }
}

// Frames are counted, not drawn: the soak is about the key arithmetic, which stays the real one.
class CountingMain : public Main::Main {
 public:
  void Update() override { ++frames; }
  std::size_t frames = 0;
};

TEST(KeySoakTest, AHundredThousandRandomKeysFollowTheKeyTable) {
  const std::vector<std::string> keys = RandomKeys(100000, 20260101);
  OpenedWindow<CountingMain> opened;
  opened.window->frames = 0;
  Fly(opened, keys, 10000);
  EXPECT_EQ(opened.window->frames, keys.size()) << "every key renders one frame";
}

// The renderer at the extreme places and heights, under the sanitizers in their build.
TEST(KeySoakTest, RealFramesAtFarPlacesAndExtremeHeights) {
  OpenedWindow<Main::Main> opened;
  Fly(opened, RandomKeys(2000, 7), 200);
}

}  // namespace
}  // namespace testing_support
