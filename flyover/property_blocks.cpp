/*
 * Serializes the window's and the canvas's property blocks, each once on first use, into
 * function-local static strings. Each entry is the name, a space, and then the value. An integer
 * is four bytes, most significant first. A boolean is one byte, 0 or 1. A colour is three bytes:
 * red, green, blue. A string is its length as an integer, followed by its bytes. Entries follow
 * one another with no separator, in the order listed.
 */
#include "flyover/property_blocks.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Main {

namespace {

// Builders for one entry each: the name, a space, the value in its type's form.
std::string Int32(std::string_view name, std::int32_t value) {
  // Casting to unsigned keeps the shifts defined for negative values; 1024 becomes the bytes 0, 0,
  // 4, 0, and -1 becomes four 0xFF bytes.
  const auto bits = static_cast<std::uint32_t>(value);
  std::string entry(name);
  entry += ' ';
  for (int shift = 24; shift >= 0; shift -= 8)
    entry += static_cast<char>((bits >> shift) & 0xFF);
  return entry;
}

std::string Boolean(std::string_view name, bool value) {
  return std::string(name) + ' ' + static_cast<char>(value ? 1 : 0);
}

std::string Color(std::string_view name, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return std::string(name) + ' ' + static_cast<char>(red) + static_cast<char>(green) +
         static_cast<char>(blue);
}

std::string String(std::string_view name, std::string_view text) {
  // The length counts bytes and comes first: Canvas1 is written as length 7, then its seven bytes.
  return Int32(name, static_cast<std::int32_t>(text.size())) + std::string(text);
}

std::string Block(std::initializer_list<std::string> entries) {
  std::string block;
  for (const std::string& entry : entries)
    block += entry;
  return block;
}

}  // namespace

const std::string& WindowPropertyBlock() {
  // Width and Height equal the canvas's size and the 1024 by 768 frame buffer that Event_Open
  // makes.
  static const std::string block = Block({
      Int32("Placement", 2),
      Int32("Width", 1024),
      Int32("Height", 768),
      Int32("MinWidth", 64),
      Int32("MinHeight", 64),
      Int32("MaxWidth", 32000),
      Int32("MaxHeight", 32000),
      Int32("Frame", 0),
      Boolean("Composite", false),
      Boolean("HasBackColor", false),
      Color("BackColor", 0xFF, 0xFF, 0xFF),
      String("Title", "Orvessa"),
      Boolean("Visible", true),
      Boolean("FullScreen", false),
      Boolean("MenuBarVisible", true),
      Boolean("CloseButton", true),
      Boolean("Resizeable", false),
      Boolean("LiveResize", true),
      Boolean("MaximizeButton", false),
      Boolean("MinimizeButton", true),
      Int32("MacProcID", 0),
  });
  return block;
}

const std::string& CanvasPropertyBlock() {
  static const std::string block = Block({
      String("Name", "Canvas1"),
      Int32("Index", INT32_MIN),
      Int32("Left", 0),
      Int32("Top", 0),
      Int32("Width", 1024),
      Int32("Height", 768),
      Boolean("LockLeft", false),
      Boolean("LockTop", false),
      Boolean("LockRight", false),
      Boolean("LockBottom", false),
      Int32("TabPanelIndex", 0),
      Int32("TabIndex", 0),
      Boolean("TabStop", true),
      Boolean("Visible", true),
      String("HelpTag", ""),
      Boolean("AutoDeactivate", true),
      Boolean("Enabled", true),
      Boolean("UseFocusRing", true),
      Boolean("AcceptFocus", true),
      Boolean("AcceptTabs", false),
      Boolean("DoubleBuffer", false),
      Boolean("EraseBackground", true),
      String("InitialParent", ""),
  });
  return block;
}

}  // namespace Main
