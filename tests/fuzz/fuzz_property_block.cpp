#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/runtime/exceptions.h"
#include "framework/ui/canvas.h"
#include "framework/ui/property_block.h"
#include "framework/ui/window.h"

namespace {

// A malformed block must be refused with the framework's own exception; any other exception
// escapes and libFuzzer reports it, as it does a crash or a sanitizer report.
template <class Target>
void Apply(std::string_view block) {
  auto target = std::make_shared<Target>();
  try {
    fw::SetProperties_(*target, block);
  } catch (const fw::RuntimeException&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view block(reinterpret_cast<const char*>(data), size);
  Apply<fw::Window>(block);
  Apply<fw::Canvas>(block);
  return 0;
}
