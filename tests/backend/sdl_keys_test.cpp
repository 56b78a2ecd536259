#include "framework/backend/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw::sdl {
namespace {

KeyInput Press(PhysicalKey key) {
  return {KeyInput::Kind::KeyDown, key, {}};
}
KeyInput Typed(std::string text) {
  return {KeyInput::Kind::Text, PhysicalKey::Other, text};
}
KeyInput Release() {
  return {KeyInput::Kind::Other, PhysicalKey::Other, {}};
}

// Plays SDL's events in order through one translator, as the backend does.
std::vector<std::string> Play(const std::vector<KeyInput>& events) {
  KeyTranslator translator;
  std::vector<std::string> keys;
  for (const KeyInput& event : events) {
    for (std::string& key : translator.Translate(event))
      keys.push_back(std::move(key));
  }
  return keys;
}

using Keys = std::vector<std::string>;

TEST(SdlKeysTest, KeysThatTypeNothingGiveTheirControlStrings) {
  const struct {
    PhysicalKey key;
    std::string expected;
  } cases[] = {
      {PhysicalKey::Return, "\r"},    {PhysicalKey::Escape, "\x1b"}, {PhysicalKey::Tab, "\t"},
      {PhysicalKey::Backspace, "\b"}, {PhysicalKey::Delete, "\x7f"}, {PhysicalKey::Left, "\x1c"},
      {PhysicalKey::Right, "\x1d"},   {PhysicalKey::Up, "\x1e"},     {PhysicalKey::Down, "\x1f"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Play({Press(c.key), Release()}), Keys{c.expected})
        << "key " << static_cast<int>(c.key);
  }
  EXPECT_EQ(Play({Press(PhysicalKey::Other), Release()}), Keys{});
}

// A printable key is a press SDL also reports as text: only the text counts.
TEST(SdlKeysTest, PrintableKeysGiveTheCharacterTypedOnce) {
  EXPECT_EQ(Play({Press(PhysicalKey::Other), Typed("m"), Release()}), Keys{"m"});
  EXPECT_EQ(Play({Press(PhysicalKey::Other), Typed("M"), Release()}), Keys{"M"});
  EXPECT_EQ(Play({Press(PhysicalKey::Other), Typed("8"), Release(), Press(PhysicalKey::Other),
                  Typed("8"), Release()}),
            (Keys{"8", "8"}));
}

TEST(SdlKeysTest, TextOfSeveralCharactersGivesOneKeyEach) {
  EXPECT_EQ(Play({Typed("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x81")}),
            (Keys{"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x9A\x81"}));
}

// Control strings come from presses alone, so text carrying one must not give it a second time.
TEST(SdlKeysTest, ControlCharactersInTextAreDropped) {
  EXPECT_EQ(Play({Press(PhysicalKey::Return), Typed("\r"), Typed("x\x7f\ty")}),
            (Keys{"\r", "x", "y"}));
}

TEST(SdlKeysTest, KeypadDigitsGiveTheDigitOncePerPressWhateverNumLockSays) {
  // Num Lock on: SDL reports the press, then the digit as text.
  EXPECT_EQ(Play({Press(PhysicalKey::Keypad8), Typed("8"), Release()}), Keys{"8"});
  // Num Lock off: the press alone.
  EXPECT_EQ(Play({Press(PhysicalKey::Keypad8), Release()}), Keys{"8"});
  EXPECT_EQ(Play({Press(PhysicalKey::Keypad0), Release(), Press(PhysicalKey::Keypad9), Release()}),
            (Keys{"0", "9"}));
  // A held key repeats its press and its text without releases in between.
  EXPECT_EQ(Play({Press(PhysicalKey::Keypad4), Typed("4"), Press(PhysicalKey::Keypad4), Typed("4"),
                  Press(PhysicalKey::Keypad4), Typed("4"), Release()}),
            (Keys{"4", "4", "4"}));
}

// Only the text right after a keypad press belongs to that press; later typing is its own.
TEST(SdlKeysTest, TypingAfterAKeypadPressIsNotSwallowed) {
  EXPECT_EQ(Play({Press(PhysicalKey::Keypad8), Release(), Press(PhysicalKey::Other), Typed("8"),
                  Release()}),
            (Keys{"8", "8"}));
  EXPECT_EQ(Play({Press(PhysicalKey::Keypad8), Press(PhysicalKey::Other), Typed("8")}),
            (Keys{"8", "8"}));
  EXPECT_EQ(Play({Press(PhysicalKey::Keypad8), Typed("+")}), (Keys{"8", "+"}));
}

}  // namespace
}  // namespace fw::sdl
