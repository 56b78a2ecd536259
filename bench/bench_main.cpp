// The program's hot paths, measured on the real landscape 1 of the release bundle. On the console,
// every figure is also given in "copies": its median over the median of one plain 3 MiB memcpy
// (a 1024 x 768 depth-32 picture), so that figures from different machines compare.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "bench/bench_window.h"
#include "framework/files/folder_item.h"
#include "framework/graphics/blit.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/picture.h"
#include "framework/graphics/png_decoder.h"
#include "framework/runtime/math.h"
#include "framework/ui/rect.h"

namespace {

// The one window that main opens, shared by the benchmarks as they run in turn; a benchmark that
// moves its camera puts the start camera back, so the ones after it begin from the same view.
std::shared_ptr<Main::Main> gWindow;

// 1024 x 768 four-byte colours make the 3 MiB that the copy baseline moves.
constexpr std::int32_t kFrameWidth = 1024, kFrameHeight = 768;

// vp is always set to -100, the value that every camera used in this file has.
void SetCamera(double angle, double x, double y, std::int32_t hp) {
  gWindow->Angle = angle;
  gWindow->xp = x;
  gWindow->yp = y;
  gWindow->hp = hp;
  gWindow->vp = -100;
}

void BM_Memcpy3MiB(benchmark::State& state) {
  std::vector<fw::Color> from(kFrameWidth * kFrameHeight, 0x123456), to(from.size(), 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(fw::Color));
    // Together with ClobberMemory, this keeps the compiler from dropping the copy as an unused
    // store.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memcpy3MiB);

// Only Update is timed; the camera is set before the loop and the start camera (0, 512, 800, -50)
// is restored after it.
void BM_Update(benchmark::State& state, double angle, double x, double y, std::int32_t hp) {
  SetCamera(angle, x, y, hp);
  for (auto _ : state)
    gWindow->Update();
  SetCamera(0.0, 512.0, 800.0, -50);
}
BENCHMARK_CAPTURE(BM_Update, start, 0.0, 512.0, 800.0, -50);
BENCHMARK_CAPTURE(BM_Update, turned, 2.0, 300.0, 600.0, -50);
BENCHMARK_CAPTURE(BM_Update, high, 0.0, 512.0, 800.0, 400);

// Column 256 from the start camera, with the arguments that Update passes.
void BM_RaycastColumn256(benchmark::State& state) {
  SetCamera(0.0, 512.0, 800.0, -50);
  // The trace with angle 0, where Cos is 1 and Sin is 0: targetX = 0 + (-400 * 0) + 512 = 512,
  // targetY = 0 + (-400 * 1) + 800 = 400, and cosFactor = -400 / Sqrt(160000) = -1.
  const double h = -400.0, d = 0.0;
  const double targetX = (d * fw::Cos(0.0) + h * fw::Sin(0.0)) + 512.0;
  const double targetY = (d * (-fw::Sin(0.0)) + h * fw::Cos(0.0)) + 800.0;
  const double cosFactor = h / fw::Sqrt(d * d + h * h);
  for (auto _ : state)
    gWindow->Raycast(256, 512.0, 800.0, targetX, targetY, cosFactor);
}
BENCHMARK(BM_RaycastColumn256);

void BM_Canvas1Paint(benchmark::State& state) {
  // Each run paints into its own blank 1024 x 768 buffer through a fresh Graphics, with an empty
  // list of areas.
  auto screen = std::make_shared<fw::PixelBuffer>(kFrameWidth, kFrameHeight, 0);
  auto graphics = std::make_shared<fw::Graphics>(screen);
  const std::vector<fw::Rect> areas;
  for (auto _ : state)
    gWindow->Canvas1_Paint(nullptr, graphics, areas);
}
BENCHMARK(BM_Canvas1Paint);

// LoadMap includes the frame that it renders.
void BM_LoadMap(benchmark::State& state) {
  // Each iteration reloads landscape 1, the one that OpenWindow already loaded, so every iteration
  // does the same work.
  for (auto _ : state)
    gWindow->LoadMap(1);
}
BENCHMARK(BM_LoadMap);

// The two parent_path steps lead from the executable's folder to the folder above it, where
// Resources sits.
std::filesystem::path Resource(const char* name) {
  return orvessa_bench::BundleExecutable().parent_path().parent_path() / "Resources" / name;
}

void BM_OpenAsPicture1024(benchmark::State& state) {
  // The file is opened once; each iteration decodes it again, and DoNotOptimize keeps the decoded
  // picture from being discarded.
  fw::FolderItem file(Resource("C1W.png"));
  for (auto _ : state)
    benchmark::DoNotOptimize(file.OpenAsPicture());
}
BENCHMARK(BM_OpenAsPicture1024);

// The three drawings of every frame, each on the fast path and on the general rule.
struct BlitCase {
  const char* name;
  fw::Blit blit;
  fw::PixelBuffer* target;
};

// There is one target per case, so the cases do not draw over each other's results; they live at
// namespace scope because BlitCase holds only pointers to them.
fw::PixelBuffer gCopyTarget(kFrameWidth, kFrameHeight, 0);
fw::PixelBuffer gDoubledTarget(kFrameWidth, kFrameHeight, 0);
fw::PixelBuffer gMaskedTarget(kFrameWidth, kFrameHeight, 0);

// Draws the whole source, scaled to destWidth x destHeight, clipped to the full frame, and with
// the picture's mask only if it has one; fields that are not set here keep the values a default
// Blit has.
fw::Blit WholeTarget(const fw::Picture& source, std::int32_t destWidth, std::int32_t destHeight) {
  fw::Blit b;
  b.source = &source.Pixels();
  b.mask = source.ExistingMask() ? &source.ExistingMask()->Pixels() : nullptr;
  b.destWidth = destWidth;
  b.destHeight = destHeight;
  b.sourceWidth = source.Width();
  b.sourceHeight = source.Height();
  b.clipRight = kFrameWidth;
  b.clipBottom = kFrameHeight;
  return b;
}

// Built anew on each call from the window's current pictures, so it needs gWindow to be open; the
// order (0 copy, 1 doubled, 2 masked) is the index that the captures below pass as which.
std::vector<BlitCase> BlitCases() {
  return {
      {"copy", WholeTarget(*gWindow->mBuffer, kFrameWidth, kFrameHeight), &gCopyTarget},
      {"doubled", WholeTarget(*gWindow->mBuildBuffer, 1024, 512), &gDoubledTarget},
      {"masked", WholeTarget(*gWindow->Chopper, kFrameWidth, kFrameHeight), &gMaskedTarget},
  };
}

void BM_Blit(benchmark::State& state, int which, bool fast) {
  // The cases are built once per benchmark, outside the timed loop.
  const BlitCase c = BlitCases()[static_cast<std::size_t>(which)];
  for (auto _ : state) {
    if (fast) {
      fw::BlitFast(*c.target, c.blit);
    } else {
      fw::BlitGeneral(*c.target, c.blit);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_Blit, copy_fast, 0, true);
BENCHMARK_CAPTURE(BM_Blit, copy_general, 0, false);
BENCHMARK_CAPTURE(BM_Blit, doubled_fast, 1, true);
BENCHMARK_CAPTURE(BM_Blit, doubled_general, 1, false);
BENCHMARK_CAPTURE(BM_Blit, masked_fast, 2, true);
BENCHMARK_CAPTURE(BM_Blit, masked_general, 2, false);

// The fast paths must give the general rule's pixels, on the frame's own drawings and on
// shifted, clipped and odd-sized variants of them (over a target that is not blank).
bool FastPathsMatchTheGeneralRule() {
  // Runs 3 cases x 3 dx x 3 dy x 3 trims = 81 comparisons; a mismatch is printed and the loop goes
  // on, so every differing variant is reported.
  bool same = true;
  for (const BlitCase& c : BlitCases()) {
    for (std::int64_t dx : {0, -3, 5}) {
      for (std::int64_t dy : {0, -1, 7}) {
        // Example: trim 333 gives clip left 333, top 166, right 691, bottom 768 - 111 = 657, and
        // source offset (0, 1); trim 1 gives clip (1, 0, 1023, 768) and source offset (1, 1).
        for (std::int32_t trim : {0, 1, 333}) {
          fw::Blit b = c.blit;
          b.x = dx;
          b.y = dy;
          b.clipLeft = trim;
          b.clipTop = trim / 2;
          b.clipRight = kFrameWidth - trim;
          b.clipBottom = kFrameHeight - trim / 3;
          b.sourceX = trim % 3;
          b.sourceY = trim % 2;
          fw::PixelBuffer general(kFrameWidth, kFrameHeight, 0);
          for (std::size_t i = 0; i < general.pixels.size(); ++i) {
            // The pixels are filled with a varied, non-black 24-bit pattern, so any pixel that one
            // path writes and the other leaves alone shows as a difference.
            general.pixels[i] = static_cast<fw::Color>(i * 2654435761u) & 0xFFFFFFu;
          }
          // The copy is taken before either draws, so both paths start from identical pixels.
          fw::PixelBuffer fast = general;
          fw::BlitGeneral(general, b);
          fw::BlitFast(fast, b);
          if (general.pixels != fast.pixels) {
            std::fprintf(stderr,
                         "fast path %s differs from the general rule at (%lld, %lld) trim %d\n",
                         c.name, static_cast<long long>(dx), static_cast<long long>(dy), trim);
            same = false;
          }
        }
      }
    }
  }
  return same;
}

// Google Benchmark's own display, in whatever form its flags ask for; on the console form it is
// followed by a table of medians in copy units.
class WithCopies : public benchmark::BenchmarkReporter {
 public:
  // The wrapped display is not owned; sharing its streams makes the copy table appear where the
  // display writes.
  explicit WithCopies(benchmark::BenchmarkReporter& display) : display_(display) {
    SetOutputStream(&display.GetOutputStream());
    SetErrorStream(&display.GetErrorStream());
  }

  bool ReportContext(const Context& context) override { return display_.ReportContext(context); }

  // Keeps plain runs and the median aggregate and skips the other aggregates; a later run under a
  // name overwrites the earlier one, while order_ takes each name once, at its first run, so the
  // table follows the display's order.
  void ReportRuns(const std::vector<Run>& runs) override {
    display_.ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      // The adjusted time is in the run's own unit; dividing by that unit's multiplier gives
      // seconds, e.g. 250 us / 1e6 = 0.00025 s.
      const double seconds =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const std::string name = run.run_name.str();
      if (!medians_.count(name)) order_.push_back(name);
      medians_[name] = seconds;
    }
  }

  void Finalize() override {
    display_.Finalize();
    // Only the console form gets the table; the other forms are left exactly as the display wrote
    // them.
    if (dynamic_cast<benchmark::ConsoleReporter*>(&display_)) PrintCopies();
  }

 private:
  // Prints nothing when the memcpy baseline did not run, for instance when a filter left it out;
  // otherwise, with a baseline of 0.5 ms, a 2 ms median prints as 2000.0 us and 4.00 copies, and
  // the baseline's own row shows 1.00.
  void PrintCopies() {
    const auto floor = medians_.find("BM_Memcpy3MiB");
    if (floor == medians_.end()) return;
    std::ostream& out = GetOutputStream();
    char line[128];
    std::snprintf(line, sizeof line, "\n%-34s %14s %10s\n", "benchmark (median)", "time", "copies");
    out << line;
    for (const std::string& name : order_) {
      const double seconds = medians_[name];
      std::snprintf(line, sizeof line, "%-34s %11.1f us %10.2f\n", name.c_str(), seconds * 1e6,
                    seconds / floor->second);
      out << line;
    }
    out.flush();
  }

  benchmark::BenchmarkReporter& display_;
  std::vector<std::string> order_;
  std::map<std::string, double> medians_;
};

}  // namespace

// Flags are parsed first and unknown ones end the run with status 1; the window has to exist
// before the check, because the blit cases read its pictures.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orvessa_bench::StartRuntime();
  gWindow = orvessa_bench::OpenWindow();
  if (!FastPathsMatchTheGeneralRule()) {
    std::fprintf(stderr, "the drawing fast paths do not match the general rule; not measuring\n");
    return 1;
  }
  // The default display reporter is the console, JSON or CSV one, as the format flag chooses.
  WithCopies reporter(*benchmark::CreateDefaultDisplayReporter());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  gWindow.reset();
  return 0;
}
