#include "framework/backend/sdl/sdl_keys.h"

#include <cstddef>

namespace fw::sdl {

namespace {

bool IsKeypadDigit(PhysicalKey key) {
  return key >= PhysicalKey::Keypad0 && key <= PhysicalKey::Keypad9;
}

std::string KeypadDigit(PhysicalKey key) {
  const int digit = static_cast<int>(key) - static_cast<int>(PhysicalKey::Keypad0);
  return std::string(1, static_cast<char>('0' + digit));
}

// The conventional one-character strings of the keys that type nothing.
std::string ControlString(PhysicalKey key) {
  switch (key) {
    case PhysicalKey::Return:
      return "\r";
    case PhysicalKey::Escape:
      return "\x1b";
    case PhysicalKey::Tab:
      return "\t";
    case PhysicalKey::Backspace:
      return "\b";
    case PhysicalKey::Delete:
      return "\x7f";
    case PhysicalKey::Left:
      return "\x1c";
    case PhysicalKey::Right:
      return "\x1d";
    case PhysicalKey::Up:
      return "\x1e";
    case PhysicalKey::Down:
      return "\x1f";
    default:
      return {};
  }
}

std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Control characters come from key presses alone, so that text can never repeat one.
bool IsControl(const std::string& character) {
  const auto first = static_cast<unsigned char>(character[0]);
  return character.size() == 1 && (first < 0x20 || first == 0x7F);
}

// A framework gives one key string per character, however many characters one event typed.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8Length(static_cast<unsigned char>(text[at]));
    std::string character = text.substr(at, length);
    at += character.size();
    if (!IsControl(character)) characters.push_back(std::move(character));
  }
  return characters;
}

}  // namespace

std::vector<std::string> KeyTranslator::Translate(const KeyInput& input) {
  const std::string justGiven = std::move(keypadDigitGiven_);
  keypadDigitGiven_.clear();
  switch (input.kind) {
    case KeyInput::Kind::KeyDown:
      // Num Lock off types no text for a keypad digit, so the press itself gives the digit.
      if (IsKeypadDigit(input.key)) {
        keypadDigitGiven_ = KeypadDigit(input.key);
        return {keypadDigitGiven_};
      }
      if (std::string control = ControlString(input.key); !control.empty()) return {control};
      return {};
    case KeyInput::Kind::Text:
      if (!justGiven.empty() && input.text == justGiven) return {};
      return Characters(input.text);
    case KeyInput::Kind::Other:
      return {};
  }
  return {};
}

}  // namespace fw::sdl
