// "Characters": the code row of every code (control codes, 127, 128-255 against the
// project's code page 437 table) and the keys' moves.

#include "vq9rc/character_chart.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/pc/cp437.h"
#include "platform/pc/scancodes.h"

namespace {

// The columns have fixed widths, with the decimal code padded to three places. Codes below 32 add
// a name and the Ctrl key whose character is 64 higher: 27 goes with "[" (91). 127 has a name but
// no Ctrl key.
TEST(CodeRow, TheExamplesAndTheEdges) {
  const struct {
    int code;
    const char* row;
  } cases[] = {
      {0, "Code   0  00h  000o  00000000b  U+0000  NUL, Ctrl+@"},
      {1, "Code   1  01h  001o  00000001b  U+263A  SOH, Ctrl+A"},
      {7, "Code   7  07h  007o  00000111b  U+2022  BEL, Ctrl+G"},
      {8, "Code   8  08h  010o  00001000b  U+25D8  BS, Ctrl+H"},
      {9, "Code   9  09h  011o  00001001b  U+25CB  HT, Ctrl+I"},
      {10, "Code  10  0Ah  012o  00001010b  U+25D9  LF, Ctrl+J"},
      {27, "Code  27  1Bh  033o  00011011b  U+2190  ESC, Ctrl+["},
      {28, "Code  28  1Ch  034o  00011100b  U+221F  FS, Ctrl+\\"},
      {29, "Code  29  1Dh  035o  00011101b  U+2194  GS, Ctrl+]"},
      {30, "Code  30  1Eh  036o  00011110b  U+25B2  RS, Ctrl+^"},
      {31, "Code  31  1Fh  037o  00011111b  U+25BC  US, Ctrl+_"},
      {32, "Code  32  20h  040o  00100000b  U+0020"},
      {65, "Code  65  41h  101o  01000001b  U+0041"},
      {127, "Code 127  7Fh  177o  01111111b  U+2302  DEL"},
      {128, "Code 128  80h  200o  10000000b  U+00C7"},
      {255, "Code 255  FFh  377o  11111111b  U+00A0"},
  };
  for (const auto& c : cases) EXPECT_EQ(vq9rc::codeRow(c.code), c.row) << c.code;
}

TEST(CodeRow, ControlNamesForTheFirst32OnlyAndTheCodePagesUnicodeFrom1To254) {
  // Indexed by code, so the order is part of the test.
  const std::string names[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                               "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                               "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                               "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  for (int code = 0; code < 256; ++code) {
    const std::string row = vq9rc::codeRow(code);
    // The two ends are set by hand, 0 to U+0000 and 255 to the no-break space; the codes between
    // come from the glyph table.
    char32_t unicode = code == 0 ? 0 : code == 255 ? 0xA0 : platform::cp437Glyph(code);
    char expected[16];
    std::snprintf(expected, sizeof expected, "U+%04X", static_cast<unsigned>(unicode));
    // The fixed widths place "U+" at offset 32 with six characters, so whatever starts at 38 is
    // the name part.
    EXPECT_EQ(row.substr(32, 6), expected) << code;
    EXPECT_EQ(vq9rc::unicodeOf(code), unicode) << code;
    const std::string tail = row.substr(38);
    if (code < 32) {
      EXPECT_EQ(tail, "  " + names[code] + ", Ctrl+" + static_cast<char>('@' + code)) << code;
    } else {
      EXPECT_EQ(tail, code == 127 ? "  DEL" : "") << code;
    }
  }
  // The pictures, never the control characters themselves; 128-254 as the code page maps them.
  for (int code = 1; code < 32; ++code) EXPECT_GE(vq9rc::unicodeOf(code), 0x00A0u) << code;
  // Written out here and not taken from cp437Glyph, so these would also catch a wrong entry that
  // both sides above share.
  EXPECT_EQ(vq9rc::unicodeOf(0xE1), U'\u00DF');
  EXPECT_EQ(vq9rc::unicodeOf(0xB0), U'\u2591');
  EXPECT_EQ(vq9rc::unicodeOf(0xFE), U'\u25A0');
}

// An extended key is two characters, a zero and then the scan code. The zero is built by count
// because a plain literal would end at it.
std::string extended(std::uint8_t scan) {
  return std::string(1, '\0') + static_cast<char>(scan);
}

// The chart has 16 codes to a row. Down adds 16 and wraps at 256, so 241 goes to 1; Home and End
// go to the ends of the row (64 and 79 from 69); PgUp and PgDn keep the column in the first and
// last row (5 and 245). A character from the blank up jumps to its own code, and "\x82" must give
// 130 even where char is signed. -1 means leave the chart, and other keys change nothing.
TEST(ChartKeys, MoveWrapChooseAndLeave) {
  namespace sc = platform::scan;
  const struct {
    int from;
    std::string key;
    int to;
  } cases[] = {
      {65, extended(sc::kRight), 66},
      {255, extended(sc::kRight), 0},
      {0, extended(sc::kLeft), 255},
      {65, extended(sc::kDown), 81},
      {241, extended(sc::kDown), 1},
      {1, extended(sc::kUp), 241},
      {69, extended(sc::kHome), 64},
      {69, extended(sc::kEnd), 79},
      {69, extended(sc::kPgUp), 5},
      {69, extended(sc::kPgDn), 245},
      {65, " ", 32},
      {65, "~", 126},
      {65, "\x82", 130},
      {65, "\r", -1},
      {65, "\x1b", -1},
      {65, "\x01", 65},
      {65, extended(sc::kF1), 65},
  };
  for (const auto& c : cases) EXPECT_EQ(vq9rc::codeAfterKey(c.from, c.key), c.to) << c.from;
}

}  // namespace
