#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "framework/backend/headless/headless_backend.h"
#include "framework/runtime/runtime.h"
#include "shell/main_sequence.h"
#include "tests/hardening/bad_pictures.h"
#include "tests/support/temp_bundle.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORVESSA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVESSA_ADDRESS_SANITIZER 1
#endif
#endif

namespace testing_support {
namespace {

// What the program may take beyond what the test process already holds: the standard pictures
// and frames fit several times over, the largest picture that a file may give (448 MiB while it
// is opened) does not.
constexpr rlim_t kHeadroomBytes = 160ull * 1024 * 1024;

rlim_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Runs in the death test's child: the whole program under an address-space limit, then what
// it presented, and its exit status as the child's.
[[noreturn]] void RunWithLittleMemory(const std::vector<std::string>& keys) {
  const rlim_t limit = AddressSpaceInUse() + kHeadroomBytes;
  const rlimit addressSpace{limit, limit};
  if (setrlimit(RLIMIT_AS, &addressSpace) != 0) std::_Exit(99);
  const auto record = fw::HeadlessBackend::Install(keys);
  const std::int32_t status = percent_main();
  std::fprintf(stderr, "frames presented: %zu\n", record->presented.size());
  std::fflush(stderr);
  std::_Exit(status);
}

struct Case {
  const char* name;
  const char* picture;  // replaced by the largest picture; nullptr: none
  std::vector<std::string> keys;
  int status;
  std::size_t frames;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class OutOfMemoryTest : public ::testing::TestWithParam<Case> {};

// A picture that needs more memory than is left is refused like a picture that does not decode:
// one line naming it, then the exception of the caller that got nil. A landscape key that meets
// it renders nothing and the program goes on; at start-up it ends the run, as any bad picture
// does there.
TEST_P(OutOfMemoryTest, IsReportedLikeAnyBadPicture) {
#ifdef ORVESSA_ADDRESS_SANITIZER
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space for its shadow memory, "
                  "so an address-space limit cannot make an allocation fail under it";
#endif
  const Case& c = GetParam();
  TempBundle bundle(Pictures::kStandard);
  std::string expected;
  if (c.picture) {
    bundle.Write(c.picture, LargestPicture());
    const std::string path = (bundle.Resources() / c.picture).string();
    expected = fw::ProgramName() + ": cannot open \"" + path + "\" as a picture: out of memory\n" +
               fw::ProgramName() + ": NilObjectException: ";
  }
  const std::string presented = "frames presented: " + std::to_string(c.frames) + "\n";
  const auto lines = [](const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
  };
  EXPECT_EXIT(RunWithLittleMemory(c.keys), ::testing::ExitedWithCode(c.status),
              ::testing::AllOf(::testing::StartsWith(expected), ::testing::EndsWith(presented),
                               ::testing::ResultOf(lines, c.picture ? 3 : 1)));
}

INSTANTIATE_TEST_SUITE_P(
    LargestPicture, OutOfMemoryTest,
    ::testing::Values(
        // The standard pictures run clean under the same limit: the limit is not what fails.
        Case{"NoLargePicture", nullptr, {"m", "m"}, 0, 3},
        Case{"OnALandscapeKey", "C2W.png", {"m", "m"}, 0, 2},
        Case{"AtStartUp", "C1W.png", {"m"}, 1, 0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace testing_support
