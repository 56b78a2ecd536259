#pragma once

#include <string>

namespace Main {

// The serialized property blocks that configure the window and its canvas, byte for byte.
const std::string& WindowPropertyBlock();
const std::string& CanvasPropertyBlock();

}  // namespace Main
