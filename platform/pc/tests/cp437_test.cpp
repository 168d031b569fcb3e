/*
 * Checks the mapping between code page 437 bytes and Unicode in both directions: a round trip over
 * the glyphs, then chosen characters, including some with no byte at all.
 */
#include "platform/pc/cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, EveryGlyphLeadsBackToItsByte) {
  // Bytes 0 and FFh are left out of the round trip; FFh is covered below through the no-break
  // space.
  for (int byte = 1; byte < 0xFF; ++byte) {
    EXPECT_EQ(platform::cp437Byte(platform::cp437Glyph(static_cast<std::uint8_t>(byte))), byte)
        << byte;
  }
}

TEST(Cp437, CharactersAsScreenBytes) {
  struct Case {
    char32_t codePoint;
    std::optional<std::uint8_t> byte;
  };
  // clang-format off
  const Case cases[] = {
      {U'A', 'A'}, {U'\t', 0x09}, {0x1A, 0x1A}, {U' ', 0x20},  // ASCII as it is
      {U'é', 0x82}, {U'£', 0x9C}, {U'─', 0xC4}, {U'█', 0xDB}, {U'π', 0xE3},
      {U'☺', 0x01}, {U'⌂', 0x7F},                               // the pictures
      {0x00A0, 0xFF}, {U'β', 0xE1}, {0x2126, 0xEA},             // look-alikes
      {U'€', std::nullopt}, {U'中', std::nullopt}, {0x1F600, std::nullopt}, {0xFEFF, std::nullopt},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(platform::cp437Byte(c.codePoint), c.byte)
        << std::hex << static_cast<std::uint32_t>(c.codePoint);
  }
}

}  // namespace
