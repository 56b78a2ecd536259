// Fingerprints of the frames that the program presents on the real pictures, for a fixed run of
// keys and for a set of cameras rendered directly: an optimisation must leave every one alone.
//   orvessa_frames                 prints the fingerprints
//   orvessa_frames --check FILE    compares them with FILE; exits 1 on any difference
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_window.h"
#include "framework/backend/headless/headless_backend.h"
#include "framework/files/folder_item.h"
#include "framework/runtime/runtime.h"
#include "shell/main_sequence.h"

namespace {

// The run totals 450 keys, 4 of them "m". Changing any key or count changes the presented frames,
// so the stored fingerprint file then no longer matches.
std::vector<std::string> KeyRun() {
  std::vector<std::string> keys;
  auto repeat = [&keys](const char* key, int times) {
    for (int i = 0; i < times; ++i)
      keys.emplace_back(key);
  };
  repeat("8", 6);
  repeat("4", 3);
  repeat("7", 12);
  repeat("9", 5);
  repeat("2", 3);
  repeat("6", 9);
  repeat("1", 70);  // into the ground
  repeat("3", 12);
  repeat("m", 1);
  repeat("8", 20);
  repeat("4", 16);
  repeat("m", 1);
  repeat("7", 120);  // far above the ground
  repeat("6", 31);
  repeat("8", 40);
  repeat("m", 1);
  repeat("6", 5);
  repeat("9", 90);
  repeat("m", 1);
  repeat("2", 4);
  return keys;
}

struct Camera {
  const char* name;
  double angle, x, y;
  std::int32_t hp, vp;
};

// Seven cameras, each rendered on all four landscapes, give 28 lines. The first three are the
// benchmarks' cameras; the others cover positions off the map, fractional coordinates and an angle
// of pi/2.
constexpr Camera kCameras[] = {
    {"start", 0.0, 512.0, 800.0, -50, -100},
    {"turned", 2.0, 300.0, 600.0, -50, -100},
    {"high", 0.0, 512.0, 800.0, 400, -100},
    {"off-map", 0.7, -50.0, 1100.0, 10, 30},
    {"far-corner", 3.14159, 1000.0, 10.0, -200, -300},
    {"fractional", 5.5, 512.25, 511.75, 1000, 200},
    {"edge-on", 1.5707963267948966, 0.5, 3.0, -80, -100},
};

// The output has a fixed order, which --check relies on because it compares line by line: one
// status line, one line per presented frame of the key run, then the 28 camera lines.
std::vector<std::string> Fingerprints() {
  std::vector<std::string> lines;
  char line[128];

  orvessa_bench::StartRuntime();
  // Installing the backend with the key run after StartRuntime gives percent_main its keys; the
  // returned record collects every frame that is presented.
  auto record = fw::HeadlessBackend::Install(KeyRun());
  const std::int32_t status = percent_main();
  std::snprintf(line, sizeof line, "run status %d frames %zu", status, record->presented.size());
  lines.emplace_back(line);
  for (std::size_t i = 0; i < record->presented.size(); ++i) {
    std::snprintf(line, sizeof line, "run frame %zu %016" PRIx64, i,
                  orvessa_bench::Fingerprint(record->presented[i]));
    lines.emplace_back(line);
  }

  // The runtime is started again for a fresh window, so the camera renders do not begin from the
  // key run's state.
  orvessa_bench::StartRuntime();
  auto window = orvessa_bench::OpenWindow();
  for (std::int32_t map = 1; map <= 4; ++map) {
    window->LoadMap(map);
    for (const Camera& camera : kCameras) {
      window->Angle = camera.angle;
      window->xp = camera.x;
      window->yp = camera.y;
      window->hp = camera.hp;
      window->vp = camera.vp;
      window->Update();
      std::snprintf(line, sizeof line, "map %d camera %s %016" PRIx64, map, camera.name,
                    orvessa_bench::Fingerprint(window->mBuffer->Pixels()));
      lines.emplace_back(line);
    }
  }
  window.reset();
  fw::ReleaseModuleObjects();
  return lines;
}

}  // namespace

// The fingerprints are always computed first; any arguments other than --check FILE just print
// them.
int main(int argc, char** argv) {
  const std::vector<std::string> lines = Fingerprints();
  if (argc == 3 && std::string(argv[1]) == "--check") {
    std::ifstream file(argv[2]);
    std::vector<std::string> expected;
    for (std::string l; std::getline(file, l);)
      expected.push_back(l);
    // A missing or unreadable file also reads as empty, so it gets this same message.
    if (expected.empty()) {
      std::cerr << "no fingerprints in " << argv[2] << "\n";
      return 1;
    }
    int differences = 0;
    for (std::size_t i = 0; i < std::max(lines.size(), expected.size()); ++i) {
      const std::string got = i < lines.size() ? lines[i] : "(none)";
      const std::string want = i < expected.size() ? expected[i] : "(none)";
      if (got != want) {
        if (++differences <= 10) std::cerr << "frame differs: " << got << " != " << want << "\n";
      }
    }
    std::cout << lines.size() << " fingerprints, " << differences << " differ\n";
    return differences == 0 ? 0 : 1;
  }
  for (const std::string& l : lines)
    std::cout << l << "\n";
  return 0;
}
