// The whole program from process start to its first presented frame, and its peak memory once
// all four landscapes are loaded (keys "m", "m", "m"), on a backend without a display.
//
// The parent forks and execs this same executable as a child that runs the real program; the
// child reports when its first frame was presented (CLOCK_MONOTONIC, comparable across
// processes) and the parent takes the time from just before fork, so exec, dynamic loading and
// static initialisation count. Peak memory is the child's ru_maxrss from wait4. The executable
// sits in a bundle-like folder whose Resources are the release bundle's, so the program finds its
// pictures exactly as it does when started normally.
//   orvessa_startup [runs]
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/backend/backend.h"
#include "shell/main_sequence.h"

namespace {

std::int64_t Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

const std::int64_t gMainTop = Now();  // as early as static initialisation allows

// Plays the keys, notes the first Present and keeps no frames.
class FirstFrameBackend : public fw::Backend {
 public:
  void OpenWindow(const fw::WindowSpec&) override {}
  fw::BackendEvent WaitEvent() override {
    if (keys_.empty()) return {fw::BackendEvent::Kind::Close, {}};
    fw::BackendEvent event{fw::BackendEvent::Kind::Key, keys_.front()};
    keys_.pop_front();
    return event;
  }
  void Present(const fw::PixelBuffer&) override {
    if (firstPresent == 0) firstPresent = Now();
    ++presents;
  }
  void CloseWindow() override {}

  static inline std::int64_t firstPresent = 0;
  static inline int presents = 0;

 private:
  std::deque<std::string> keys_{"m", "m", "m"};
};

int Child(int reportFd) {
  fw::InstallBackend(std::make_unique<FirstFrameBackend>());
  const std::int32_t status = percent_main();
  char line[160];
  const int n = std::snprintf(
      line, sizeof line, "%lld %lld %d %d\n", static_cast<long long>(gMainTop),
      static_cast<long long>(FirstFrameBackend::firstPresent), FirstFrameBackend::presents, status);
  if (write(reportFd, line, static_cast<std::size_t>(n)) != n) return 2;
  return status;
}

struct Sample {
  double toFirstFrameMs, mainToFirstFrameMs, wholeRunMs, peakMiB;
};

bool RunOnce(const char* self, Sample& sample) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const std::int64_t before = Now();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execl(self, self, "--child", fd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char buffer[256] = {};
  std::size_t got = 0;
  for (ssize_t n; (n = read(fds[0], buffer + got, sizeof buffer - 1 - got)) > 0;) {
    got += static_cast<std::size_t>(n);
  }
  close(fds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  const std::int64_t after = Now();
  long long mainTop = 0, firstPresent = 0;
  int presents = 0, exitStatus = 0;
  if (std::sscanf(buffer, "%lld %lld %d %d", &mainTop, &firstPresent, &presents, &exitStatus) !=
          4 ||
      !WIFEXITED(status) || WEXITSTATUS(status) != 0 || firstPresent == 0 || presents < 4) {
    std::fprintf(stderr, "the program's run failed (status %d, %d frames)\n", status, presents);
    return false;
  }
  sample.toFirstFrameMs = static_cast<double>(firstPresent - before) / 1e6;
  sample.mainToFirstFrameMs = static_cast<double>(firstPresent - mainTop) / 1e6;
  sample.wholeRunMs = static_cast<double>(after - before) / 1e6;
  sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return Child(std::atoi(argv[2]));
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  std::vector<double> first, fromMain, whole, peak;
  for (int i = 0; i < runs; ++i) {
    Sample s{};
    if (!RunOnce("/proc/self/exe", s)) return 1;
    first.push_back(s.toFirstFrameMs);
    fromMain.push_back(s.mainToFirstFrameMs);
    whole.push_back(s.wholeRunMs);
    peak.push_back(s.peakMiB);
  }
  std::printf("startup over %d runs (median; min .. max)\n", runs);
  auto show = [](const char* what, const std::vector<double>& v, const char* unit) {
    std::printf("  %-44s %8.1f %s   (%.1f .. %.1f)\n", what, Median(v), unit,
                *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
  };
  show("fork+exec to first presented frame", first, "ms");
  show("static initialisation to first presented frame", fromMain, "ms");
  show("whole run, 4 landscapes, to exit", whole, "ms");
  show("peak resident memory, 4 landscapes loaded", peak, "MiB");
  return 0;
}
