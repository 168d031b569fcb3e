// Scan codes and key names: what the BIOS puts in the buffer for each key.
#include "platform/pc/scancodes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace platform {
namespace {

struct CharCase {
  char ch;
  KeyStroke key;
};

TEST(ScanCodes, CharactersGiveTheKeysThatTypeThem) {
  // Both characters of a key share its scan code and only the second byte tells them apart: '1'
  // and '!' are both 0x02. Bytes 0x01 to 0x1A stand for Ctrl with a letter, so 0x1A, the 26th,
  // gives the Z key, 0x2C.
  const CharCase cases[] = {
      {'a', {0x1E, 'a'}}, {'A', {0x1E, 'A'}},   {'1', {0x02, '1'}},   {'!', {0x02, '!'}},
      {' ', {0x39, ' '}}, {'/', {0x35, '/'}},   {'\r', {0x1C, 0x0D}}, {0x1B, {0x01, 0x1B}},
      {'\t', {0x0F, 9}},  {'\b', {0x0E, 8}},    {0x01, {0x1E, 0x01}}, {0x1A, {0x2C, 0x1A}},
      {'~', {0x29, '~'}}, {'\\', {0x2B, '\\'}},
  };
  // Printed as a number because several of these characters are control codes that would garble
  // the message.
  for (const CharCase& c : cases) EXPECT_EQ(keyOfChar(c.ch), c.key) << int(c.ch);
}

TEST(ScanCodes, AltKeysAndBackForEveryLetterAndDigit) {
  EXPECT_EQ(altKeyOf('e'), (KeyStroke{0x12, 0}));
  EXPECT_EQ(altKeyOf('E'), (KeyStroke{0x12, 0}));
  // Letters keep their scan code under Alt, but the digit row has codes of its own, running from
  // 0x78 for 1 to 0x81 for 0. That puts '#', on the 3 key, at 0x78 + 2 = 0x7A.
  EXPECT_EQ(altKeyOf('1'), (KeyStroke{0x78, 0}));
  EXPECT_EQ(altKeyOf('0'), (KeyStroke{0x81, 0}));
  EXPECT_EQ(altKeyOf('#'), (KeyStroke{0x7A, 0}));  // the 3 key
  EXPECT_EQ(altKeyOf('-'), (KeyStroke{0x82, 0}));
  EXPECT_EQ(altKeyOf('+'), (KeyStroke{0x83, 0}));
  EXPECT_EQ(altKeyOf(';'), (KeyStroke{0x27, 0}));
  EXPECT_EQ(altKeyOf('/'), (KeyStroke{0x35, 0}));
  // Space has no Alt key by character, though keyByName is expected to know "Alt+Space" by name.
  EXPECT_FALSE(altKeyOf(' '));
  EXPECT_FALSE(altKeyOf('\x7F'));
  for (char ch : std::string("abcdefghijklmnopqrstuvwxyz0123456789")) {
    const auto key = altKeyOf(ch);
    // An ASSERT and not an EXPECT, since the next line dereferences the optional.
    ASSERT_TRUE(key) << ch;
    // charOfScan answers letters in upper case, so 'e' has to come back as 'E'; toupper leaves the
    // digits as they are.
    EXPECT_EQ(charOfScan(key->scan), std::toupper(static_cast<unsigned char>(ch))) << ch;
  }
  EXPECT_EQ(charOfScan(0x3B), 0);  // F1 is no letter
}

struct NameCase {
  const char* name;
  KeyStroke key;
};

TEST(ScanCodes, KeyNames) {
  // The second byte is the character the key types, or 0 when it types none. Shift+Tab shares scan
  // code 0x0F with Tab and differs only by that 0, and Ctrl+Z carries the letter's place in the
  // alphabet, 26 or 0x1A.
  const NameCase cases[] = {
      {"Enter", {0x1C, 0x0D}},
      {"Backspace", {0x0E, 8}},
      {"Tab", {0x0F, 9}},
      {"F1", {0x3B, 0}},
      {"F10", {0x44, 0}},
      {"F11", {0x85, 0}},
      {"Shift+F2", {0x55, 0}},
      {"Ctrl+F9", {0x66, 0}},
      {"Alt+F9", {0x70, 0}},
      {"Alt+F10", {0x71, 0}},
      {"Home", {0x47, 0}},
      {"PgDn", {0x51, 0}},
      {"Ins", {0x52, 0}},
      {"Del", {0x53, 0}},
      {"Ctrl+PgUp", {0x84, 0}},
      {"Ctrl+Z", {0x2C, 0x1A}},
      {"Shift+a", {0x1E, 'A'}},
      {"Shift+Tab", {0x0F, 0}},
      // the combinations of the enhanced keyboard
      {"Alt+Enter", {0x1C, 0}},
      {"Alt+Esc", {0x01, 0}},
      {"Alt+Backspace", {0x0E, 0}},
      {"Alt+Tab", {0xA5, 0}},
      {"Ctrl+Tab", {0x94, 0}},
      {"Alt+Space", {0x39, ' '}},
      {"Alt+Up", {0x98, 0}},
      {"Alt+Down", {0xA0, 0}},
      {"Alt+Left", {0x9B, 0}},
      {"Alt+Right", {0x9D, 0}},
      {"Alt+Home", {0x97, 0}},
      {"Alt+End", {0x9F, 0}},
      {"Alt+PgUp", {0x99, 0}},
      {"Alt+PgDn", {0xA1, 0}},
      {"Alt+Ins", {0xA2, 0}},
      {"Alt+Del", {0xA3, 0}},
      {"Ctrl+Up", {0x8D, 0}},
      {"Ctrl+Down", {0x91, 0}},
      {"Ctrl+Ins", {0x92, 0}},
      {"Ctrl+Del", {0x93, 0}},
      {"Shift+PgDn", {0x51, 0}},
      {"Shift+Del", {0x53, 0}},
      {"Shift+Enter", {0x1C, 0x0D}},
      {"Ctrl+Esc", {0x01, 0x1B}},
      {"F12", {0x86, 0}},
      {"Shift+F11", {0x87, 0}},
      {"Shift+F12", {0x88, 0}},
      {"Ctrl+F11", {0x89, 0}},
      {"Ctrl+F12", {0x8A, 0}},
      {"Alt+F11", {0x8B, 0}},
      {"Alt+F12", {0x8C, 0}},
      {"Shift+F10", {0x5D, 0}},
      {"Ctrl+F10", {0x67, 0}},
      {"Ctrl+2", {0x03, 0}},
      {"Ctrl+@", {0x03, 0}},
      {"Ctrl+6", {0x07, 0x1E}},
      {"Ctrl+-", {0x0C, 0x1F}},
      {"Ctrl+[", {0x1A, 0x1B}},
      {"Ctrl+]", {0x1B, 0x1D}},
      {"Ctrl+\\", {0x2B, 0x1C}},
      {"Shift+1", {0x02, '!'}},
      {"Shift+/", {0x35, '?'}},
      {"Shift+?", {0x35, '?'}},
      {"Shift+Space", {0x39, ' '}},
  };
  // An empty optional compares unequal to every KeyStroke, so a name that is not found fails its
  // own case and the loop goes on.
  for (const NameCase& c : cases) EXPECT_EQ(keyByName(c.name), c.key) << c.name;
  // Alt with a key of the typing area is Alt held and the key (the callers' part); Ctrl
  // with these keys sends nothing on a PC.
  for (const char* bad :
       {"", "Alt+E", "Alt+#", "Ctrl+1", "Ctrl+=", "Ctrl+;", "Ctrl+/", "F0", "F13", "F01", "Enterr",
        "\t", "Ctrl+", "Shift+", "Alt+Ctrl+Del", "Ctrl+Shift+A", "ctrl+A", "Shift+\x7F"}) {
    // A name has to match whole and in its exact case: a leading zero, a trailing letter, a
    // lower-case prefix, a prefix with nothing after it and two modifiers in a row all give no
    // key.
    EXPECT_FALSE(keyByName(bad)) << bad;
  }
}

TEST(ScanCodes, EveryNamedKeyTakesEveryModifier) {
  const char* named[] = {"Enter", "Esc",  "Tab", "Backspace", "Space", "Up",  "Down", "Left",
                         "Right", "Home", "End", "PgUp",      "PgDn",  "Ins", "Del"};
  std::vector<std::string> names(std::begin(named), std::end(named));
  // The 15 names above and these 12 make 27 keys, each tried bare and with three modifiers: 108
  // lookups.
  for (int f = 1; f <= 12; ++f) names.push_back("F" + std::to_string(f));
  for (const std::string& name : names) {
    for (const char* prefix : {"", "Shift+", "Ctrl+", "Alt+"}) {
      // Asks only that some key is found; which codes come back is the business of the KeyNames
      // table.
      EXPECT_TRUE(keyByName(prefix + name)) << prefix << name;
    }
  }
}

}  // namespace
}  // namespace platform
