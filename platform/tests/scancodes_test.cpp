// Scan codes and key names: what the BIOS puts in the buffer for each key.
#include "platform/scancodes.h"

#include <gtest/gtest.h>

#include <cctype>

namespace platform {
namespace {

struct CharCase {
  char ch;
  KeyStroke key;
};

TEST(ScanCodes, CharactersGiveTheKeysThatTypeThem) {
  const CharCase cases[] = {
      {'a', {0x1E, 'a'}}, {'A', {0x1E, 'A'}},   {'1', {0x02, '1'}},   {'!', {0x02, '!'}},
      {' ', {0x39, ' '}}, {'/', {0x35, '/'}},   {'\r', {0x1C, 0x0D}}, {0x1B, {0x01, 0x1B}},
      {'\t', {0x0F, 9}},  {'\b', {0x0E, 8}},    {0x01, {0x1E, 0x01}}, {0x1A, {0x2C, 0x1A}},
      {'~', {0x29, '~'}}, {'\\', {0x2B, '\\'}},
  };
  for (const CharCase& c : cases) EXPECT_EQ(keyOfChar(c.ch), c.key) << int(c.ch);
}

TEST(ScanCodes, AltKeysAndBackForEveryLetterAndDigit) {
  EXPECT_EQ(altKeyOf('e'), (KeyStroke{0x12, 0}));
  EXPECT_EQ(altKeyOf('E'), (KeyStroke{0x12, 0}));
  EXPECT_EQ(altKeyOf('1'), (KeyStroke{0x78, 0}));
  EXPECT_EQ(altKeyOf('0'), (KeyStroke{0x81, 0}));
  EXPECT_FALSE(altKeyOf('#'));
  for (char ch : std::string("abcdefghijklmnopqrstuvwxyz0123456789")) {
    const auto key = altKeyOf(ch);
    ASSERT_TRUE(key) << ch;
    EXPECT_EQ(charOfScan(key->scan), std::toupper(static_cast<unsigned char>(ch))) << ch;
  }
  EXPECT_EQ(charOfScan(0x3B), 0);  // F1 is no letter
}

struct NameCase {
  const char* name;
  KeyStroke key;
};

TEST(ScanCodes, KeyNames) {
  const NameCase cases[] = {
      {"Enter", {0x1C, 0x0D}},  {"Backspace", {0x0E, 8}}, {"Tab", {0x0F, 9}},
      {"F1", {0x3B, 0}},        {"F10", {0x44, 0}},       {"F11", {0x85, 0}},
      {"Shift+F2", {0x55, 0}},  {"Ctrl+F9", {0x66, 0}},   {"Alt+F9", {0x70, 0}},
      {"Alt+F10", {0x71, 0}},   {"Home", {0x47, 0}},      {"PgDn", {0x51, 0}},
      {"Ins", {0x52, 0}},       {"Del", {0x53, 0}},       {"Ctrl+PgUp", {0x84, 0}},
      {"Ctrl+Z", {0x2C, 0x1A}}, {"Shift+a", {0x1E, 'A'}}, {"Shift+Tab", {0x0F, 0}},
  };
  for (const NameCase& c : cases) EXPECT_EQ(keyByName(c.name), c.key) << c.name;
  for (const char* bad : {"", "Alt+E", "Ctrl+1", "F0", "Enterr", "\t"}) {
    EXPECT_FALSE(keyByName(bad)) << bad;
  }
}

}  // namespace
}  // namespace platform
