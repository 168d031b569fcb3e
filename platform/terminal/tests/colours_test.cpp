#include "platform/terminal/colours.h"

#include <gtest/gtest.h>

#include <set>

namespace platform::terminal {
namespace {

TEST(Colours, BiosColoursBecomeAnsiWithRedAndBlueSwapped) {
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int bios = 0; bios < 16; ++bios) EXPECT_EQ(ansiOfBios(bios), expected[bios]) << bios;
}

TEST(Colours, VgaLevelsFallOnTheXtermCubeAndGreyRamp) {
  struct Case {
    int bios;
    std::uint32_t rgb;
    int xterm;  // 00/55/AA/FF sit on the cube's 00/5F/AF/FF; the greys on the ramp
  };
  const Case cases[] = {
      {0, 0x000000, 16},   {1, 0x0000AA, 19},   {2, 0x00AA00, 34},   {3, 0x00AAAA, 37},
      {4, 0xAA0000, 124},  {5, 0xAA00AA, 127},  {6, 0xAA5500, 130},  {7, 0xAAAAAA, 248},
      {8, 0x555555, 240},  {9, 0x5555FF, 63},   {10, 0x55FF55, 83},  {11, 0x55FFFF, 87},
      {12, 0xFF5555, 203}, {13, 0xFF55FF, 207}, {14, 0xFFFF55, 227}, {15, 0xFFFFFF, 231},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vgaRgb(c.bios), c.rgb) << c.bios;
    EXPECT_EQ(nearestXterm256(c.rgb), c.xterm) << c.bios;
  }
}

TEST(Colours, DepthFollowsTheEntry) {
  EXPECT_EQ(colourDepthOf(0x1000000, true), ColourDepth::Direct);
  EXPECT_EQ(colourDepthOf(256, true), ColourDepth::Xterm256);  // RGB flag without the range
  EXPECT_EQ(colourDepthOf(256, false), ColourDepth::Xterm256);
  EXPECT_EQ(colourDepthOf(88, false), ColourDepth::Ansi16);
  EXPECT_EQ(colourDepthOf(16, false), ColourDepth::Ansi16);
  EXPECT_EQ(colourDepthOf(8, false), ColourDepth::Ansi8);
  EXPECT_EQ(colourDepthOf(-1, false), ColourDepth::None);
}

TEST(Colours, EachDepthShowsYellowOnBlue) {
  EXPECT_EQ(cellColoursOf(ColourDepth::Direct, 14, 1), (CellColours{0xFFFF55, 0x0000AA}));
  EXPECT_EQ(cellColoursOf(ColourDepth::Xterm256, 14, 1), (CellColours{227, 19}));
  EXPECT_EQ(cellColoursOf(ColourDepth::Ansi16, 14, 1), (CellColours{11, 4}));
  EXPECT_EQ(cellColoursOf(ColourDepth::Ansi8, 14, 1), (CellColours{3, 4, true}));
  EXPECT_EQ(cellColoursOf(ColourDepth::None, 14, 1), (CellColours{0, 0, true, false}));
}

TEST(Colours, DirectBlackIsNotTheThemesBlack) {
  // Values below 8 go out as the theme's ANSI colours in the *-direct entries.
  EXPECT_GE(cellColoursOf(ColourDepth::Direct, 0, 0).foreground, 8);
  EXPECT_GE(cellColoursOf(ColourDepth::Direct, 0, 0).background, 8);
}

TEST(Colours, WithoutColourDarkOnLightIsReverseVideo) {
  EXPECT_TRUE(cellColoursOf(ColourDepth::None, 0, 7).reverse);   // the menu bar
  EXPECT_FALSE(cellColoursOf(ColourDepth::None, 7, 0).reverse);  // plain text
  EXPECT_TRUE(cellColoursOf(ColourDepth::None, 15, 0).bold);
}

TEST(Colours, BlinkBitShareThePairOfItsColours) {
  std::set<int> pairs;
  for (int attr = 0; attr < 256; ++attr) {
    const int pair = pairOfAttribute(static_cast<std::uint8_t>(attr));
    EXPECT_EQ(pair, pairOfAttribute(static_cast<std::uint8_t>(attr ^ 0x80)));
    EXPECT_GE(pair, 1);
    EXPECT_LE(pair, kPairCount);
    pairs.insert(pair);
  }
  EXPECT_EQ(pairs.size(), 128u);
}

}  // namespace
}  // namespace platform::terminal
