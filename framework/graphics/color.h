#pragma once

#include <cstdint>

namespace fw {

// A colour as the 32-bit value &h00RRGGBB. Bits 24 to 31 carry nothing.
using Color = std::uint32_t;

constexpr Color RGB(std::uint32_t red, std::uint32_t green, std::uint32_t blue) noexcept {
  return ((red & 0xFFu) << 16) | ((green & 0xFFu) << 8) | (blue & 0xFFu);
}
constexpr std::uint32_t Red(Color c) noexcept {
  return (c >> 16) & 0xFFu;
}
constexpr std::uint32_t Green(Color c) noexcept {
  return (c >> 8) & 0xFFu;
}
constexpr std::uint32_t Blue(Color c) noexcept {
  return c & 0xFFu;
}

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

}  // namespace fw
