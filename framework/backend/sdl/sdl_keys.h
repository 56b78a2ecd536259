#pragma once

#include <string>
#include <vector>

// Internal to the SDL backend: turns what SDL reports about the keyboard into the key strings a
// desktop framework gives. Kept free of SDL types so that it can be tested without a display.
namespace fw::sdl {

// The keys that SDL reports only as a key press (they type no text), in a form of our own.
enum class PhysicalKey {
  Other,
  Return,
  Escape,
  Tab,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Keypad0,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
};

// One SDL event as far as the keyboard cares: a key press, typed text, or anything else.
struct KeyInput {
  enum class Kind { KeyDown, Text, Other };
  Kind kind = Kind::Other;
  PhysicalKey key = PhysicalKey::Other;  // for KeyDown
  std::string text;                      // for Text: UTF-8
};

// SDL reports a keypad digit as a key press and, with Num Lock on, once more as typed text right
// after it. The translator sees every event in order, so it can give each press exactly once.
class KeyTranslator {
 public:
  // The key strings that `input` gives, in order; none for most events.
  std::vector<std::string> Translate(const KeyInput& input);

 private:
  // The digit just given for a keypad press, which its own text event must not give again.
  std::string keypadDigitGiven_;
};

}  // namespace fw::sdl
