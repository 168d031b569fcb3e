#include "platform/terminal/input_decoder.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

constexpr int kUpCode = 0x103, kF10Code = 0x112, kSgrCode = 0x1000, kX10Code = 0x1001;

KeyCodeMap testKeys() {
  return {{kUpCode, {KeyAction::Kind::Key, {scan::kUp, 0}}},
          {kF10Code, {KeyAction::Kind::AltTap, {}}},
          {kSgrCode, {KeyAction::Kind::SgrMouse, {}}},
          {kX10Code, {KeyAction::Kind::X10Mouse, {}}}};
}

// Input as curses hands it over: "\x1b" and other characters, <up> <f10> <sgr> <x10> for key
// codes, "|" where nothing more is waiting.
std::vector<InputToken> tokensOf(const std::u32string& text) {
  std::vector<InputToken> tokens;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'<') {
      const std::size_t end = text.find(U'>', i);
      const std::u32string name = text.substr(i + 1, end - i - 1);
      const int code = name == U"up"    ? kUpCode
                       : name == U"f10" ? kF10Code
                       : name == U"sgr" ? kSgrCode
                       : name == U"x10" ? kX10Code
                                        : 0x999;
      tokens.push_back(InputToken::keyCode(code));
      i = end;
    } else if (text[i] == U'|') {
      tokens.push_back(InputToken::keyCode(-1));  // marks idle()
    } else {
      tokens.push_back(InputToken::character(text[i]));
    }
  }
  return tokens;
}

std::string decode(InputDecoder& decoder, const std::u32string& input) {
  std::vector<InputEvent> events;
  for (const InputToken& token : tokensOf(input)) {
    if (token.isKeyCode && token.value == -1) {
      decoder.idle(events);
    } else {
      decoder.feed(token, events);
    }
  }
  decoder.idle(events);
  std::string text;
  for (const InputEvent& event : events) text += (text.empty() ? "" : ", ") + event.describe();
  return text;
}

struct Case {
  std::u32string input;
  std::string events;
};

TEST(InputDecoder, KeysAndEscapes) {
  const Case cases[] = {
      {U"a", "key 1E/61"},
      {U"\r", "key 1C/0D"},
      {U"\n", "key 1C/0A"},
      {U"\x7f", "key 0E/08"},
      {U"\b", "key 0E/08"},
      {U"\t", "key 0F/09"},
      {U"\x01", "key 1E/01"},
      {U"<up>", "key 48/00"},
      {U"\x1b", "key 01/1B"},                  // a lone Esc
      {U"\x1b|\x1b", "key 01/1B, key 01/1B"},  // two, apart
      {U"\x1b\x1b", "key 01/1B, key 01/1B"},   // two at once
      {U"\x1bx", "alt 2D/78 with-alt 2D"},     // Alt+X as ESC x
      {U"\x1b"
       "7",
       "alt 08/37 with-alt 7E"},            // Alt+7
      {U"\x1b,", "alt 33/2C with-alt 33"},  // Alt+, is the BIOS key 33/00
      {U"\x1bO", "alt 18/4F with-alt 18"},  // ESC O and nothing after it: Alt+O
      {U"\x1b[99zq", "key 10/71"},          // an unknown sequence is dropped whole
      {U"\x1bOxq", "key 10/71"},
      {U"\x1b<up>", "key 01/1B, key 48/00"},
      {U"\x1b\r", "key 01/1B, key 1C/0D"},
      {U"<f10>", "alt-tap"},
      {U"\x03", "interrupt"},
      {U"\x1a", "suspend"},      // Ctrl+Z stops the program as in any terminal program
      {U"\u00fc", "key 00/81"},  // ü typed: its code page 437 byte
      {U"\u4e00", ""},           // no such character on the PC
      {U"<other>", ""},          // a key code without a BIOS key
  };
  for (const Case& c : cases) {
    InputDecoder decoder(testKeys());
    EXPECT_EQ(decode(decoder, c.input), c.events) << std::string(c.input.begin(), c.input.end());
  }
}

TEST(InputDecoder, SgrMouseReportsTrackTheHeldButtons) {
  const Case cases[] = {
      {U"<sgr>0;10;5M", "mouse r4 c9 b1 changed"},
      {U"<sgr>0;10;5M<sgr>0;10;5m", "mouse r4 c9 b1 changed, mouse r4 c9 b0 changed"},
      // A drag names no button (32 + 0 for the left, but the state is ours).
      {U"<sgr>0;1;1M<sgr>32;2;1M<sgr>32;3;2M<sgr>0;3;2m",
       "mouse r0 c0 b1 changed, mouse r0 c1 b1, mouse r1 c2 b1, mouse r1 c2 b0 changed"},
      {U"<sgr>2;80;25M<sgr>0;80;25M<sgr>2;80;25m",
       "mouse r24 c79 b2 changed, mouse r24 c79 b3 changed, mouse r24 c79 b1 changed"},
      {U"<sgr>1;5;5M", "mouse r4 c4 b0"},  // the middle button is not the PC's
      {U"<sgr>64;5;5M<sgr>65;5;5M", ""},   // nor the wheel
      {U"<sgr>0;10;5Xa", "key 1E/61"},     // a broken report is dropped
      {U"<sgr>0;10|a", "key 1E/61"},       // and one cut short
      {U"<x10>\x20\x2a\x25<x10>\x23\x2a\x25", "mouse r4 c9 b1 changed, mouse r4 c9 b0 changed"},
  };
  for (const Case& c : cases) {
    InputDecoder decoder(testKeys());
    EXPECT_EQ(decode(decoder, c.input), c.events) << std::string(c.input.begin(), c.input.end());
  }
}

TEST(InputDecoder, HeldButtonsLastAcrossReads) {
  InputDecoder decoder(testKeys());
  decode(decoder, U"<sgr>0;10;5M");
  EXPECT_EQ(decoder.heldButtons(), 1);
  EXPECT_EQ(decode(decoder, U"<sgr>32;11;5M"), "mouse r4 c10 b1");
  decode(decoder, U"<sgr>0;11;5m");
  EXPECT_EQ(decoder.heldButtons(), 0);
}

TEST(Cp437Input, LettersOfTheCodePageMapBack) {
  EXPECT_EQ(cp437OfChar(U'\u00c7'), 0x80);
  EXPECT_EQ(cp437OfChar(U'\u00e9'), 0x82);
  EXPECT_EQ(cp437OfChar(U'\u00df'), 0xE1);
  EXPECT_EQ(cp437OfChar(U'\u263a'), std::nullopt);  // the pictures of 01-1F are not typed
  EXPECT_EQ(cp437OfChar(U'A'), std::nullopt);
}

}  // namespace
}  // namespace platform::terminal
