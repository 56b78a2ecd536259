// Writes the fuzzers' seed corpora into the folder given as the only argument: tiny PNGs of
// every form the test encoder makes, and the program's two property blocks with a few variants
// that reach the reader's other paths (a cut value, a wrong-case name, a Boolean out of range).
#include <cstdio>
#include <filesystem>
#include <string>

#include "flyover/property_blocks.h"
#include "framework/graphics/color.h"
#include "tests/support/png_writer.h"

namespace {

using testing_support::Image;
using testing_support::PngForm;

void WritePngs(const std::filesystem::path& folder) {
  Image image(3, 2);
  for (std::int32_t y = 0; y < 2; ++y) {
    for (std::int32_t x = 0; x < 3; ++x)
      image.at(x, y) = fw::RGB(80 * x, 120 * y, 200);
  }
  const struct {
    PngForm form;
    const char* name;
  } forms[] = {{PngForm::kRgb8, "rgb8"},        {PngForm::kRgba8, "rgba8"},
               {PngForm::kRgb16, "rgb16"},      {PngForm::kGrey8, "grey8"},
               {PngForm::kGrey16, "grey16"},    {PngForm::kGreyAlpha8, "grey_alpha8"},
               {PngForm::kPalette8, "palette8"}};
  for (const auto& f : forms)
    testing_support::WriteFile(folder / "png" / (std::string(f.name) + ".png"),
                               testing_support::EncodePng(image, f.form));
  testing_support::WriteFile(folder / "png" / "one_pixel.png",
                             testing_support::EncodePng(Image(1, 1, fw::kWhite)));
}

void WriteBlocks(const std::filesystem::path& folder) {
  const std::filesystem::path blocks = folder / "property_block";
  const std::string& window = Main::WindowPropertyBlock();
  const std::string& canvas = Main::CanvasPropertyBlock();
  testing_support::WriteFile(blocks / "window", window);
  testing_support::WriteFile(blocks / "canvas", canvas);
  testing_support::WriteFile(blocks / "window_cut", window.substr(0, window.size() - 3));
  testing_support::WriteFile(blocks / "canvas_cut", canvas.substr(0, canvas.size() / 2));
  testing_support::WriteFile(blocks / "wrong_case", std::string("tItLe \0\0\0\x02Hi", 12));
  testing_support::WriteFile(blocks / "boolean_2", std::string("Visible \x02", 9));
  testing_support::WriteFile(blocks / "long_string", std::string("Title \xff\xff\xff\xff", 10));
  testing_support::WriteFile(blocks / "unknown", std::string("NoSuchProperty \0", 16));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder / "png");
  std::filesystem::create_directories(folder / "property_block");
  WritePngs(folder);
  WriteBlocks(folder);
  return 0;
}
