// The menu engine's keys, one case per row of its key table.

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/tests/pulldown_fixture.h"
#include "toolkit/tests/pulldown_menus.h"

namespace {

using namespace pulldown_test;
using platform::KeyStroke;

KeyStroke ch(char c) {
  return platform::keyOfChar(c);
}

struct KeyCase {
  const char* name;
  int startMenu;
  std::vector<KeyStroke> keys;
  Choice expected;
  int beeps;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

class PulldownKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PulldownKeyTest, ReturnsTheExpectedChoice) {
  const KeyCase& c = GetParam();
  EngineRig rig(kTestMenus);
  for (const KeyStroke& key : c.keys) rig.key(key);
  EXPECT_EQ(rig.run(c.startMenu), c.expected);
  EXPECT_EQ(rig.beeps(), c.beeps);
  EXPECT_TRUE(rig.frontEnd.events.empty()) << "the engine returned before all keys were read";
}

INSTANTIATE_TEST_SUITE_P(
    KeyTable, PulldownKeyTest,
    ::testing::Values(
        // Enter
        KeyCase{"EnterOnAnItemlessTitleReturnsIt", kRun, {kEnter}, {kRun, 0}, 0},
        KeyCase{"EnterOpensTheBoxThenChoosesItemOne", kFile, {kEnter, kEnter}, {kFile, 1}, 0},
        KeyCase{"EnterOnADisabledItemBeepsAndStays",
                kFile,
                {kEnter, kDown, kEnter, kEsc},
                {kFile, 0},
                2},
        // Right and Left
        KeyCase{"LeftFromTheFirstTitleWrapsToTheLast", kFile, {kLeft, kEnter}, {kRun, 0}, 0},
        KeyCase{
            "RightFromTheLastTitleWrapsToTheFirst", kRun, {kRight, kEnter, kEnter}, {kFile, 1}, 0},
        KeyCase{
            "RightWithABoxOpenOpensTheNextMenu", kFile, {kEnter, kRight, kEnter}, {kOptions, 1}, 0},
        KeyCase{"RightOntoAnItemlessTitleKeepsTheOpenState",
                kBigBox,
                {kEnter, kRight, kDown, kUp, kEnter},
                {kRun, 0},
                0},
        // Down and Up
        KeyCase{"DownSkipsASeparator", kFile, {kEnter, kDown, kDown, kEnter}, {kFile, 4}, 0},
        KeyCase{
            "UpSkipsASeparator", kOptions, {kEnter, kDown, kDown, kUp, kEnter}, {kOptions, 2}, 0},
        KeyCase{
            "UpFromTheFirstItemWrapsToTheLast", kOptions, {kEnter, kUp, kEnter}, {kOptions, 6}, 0},
        KeyCase{"DownFromTheLastItemWrapsToTheFirst",
                kOptions,
                {kEnter, kUp, kDown, kEnter},
                {kOptions, 1},
                0},
        // Esc
        KeyCase{
            "EscWithABoxOpenBeepsAndReturnsNothing", kFile, {kEnter, kDown, kEsc}, {kFile, 0}, 1},
        KeyCase{"EscWithNoBoxOpenReturnsNothingSilently", kOptions, {kEsc}, {kOptions, 0}, 0},
        // Hot letters on the bar
        KeyCase{"ATitleHotLetterOpensItsMenu", kFile, {ch('o'), kEnter}, {kOptions, 1}, 0},
        KeyCase{"TheHotLetterOfAJoinedTitle", kFile, {ch('B'), kEnter}, {kBigBox, 1}, 0},
        KeyCase{"TheHotLetterOfAnItemlessTitleChoosesIt", kFile, {ch('r')}, {kRun, 0}, 0},
        KeyCase{"ALetterNoTitleHasBeeps", kFile, {ch('z'), kEsc}, {kFile, 0}, 1},
        // Hot letters in a box
        KeyCase{"AnItemHotLetterChoosesTheItem", kFile, {kEnter, ch('q')}, {kFile, 4}, 0},
        KeyCase{"ADisabledItemsHotLetterBeeps", kFile, {kEnter, ch('s'), kEsc}, {kFile, 0}, 2},
        KeyCase{"ALetterNoItemHasBeeps", kOptions, {kEnter, ch('z'), kEnter}, {kOptions, 1}, 1},
        KeyCase{"ArrowLettersTypedAsLettersAreHotLetters",
                kOptions,
                {kEnter, ch('M')},
                {kOptions, 5},
                0},
        KeyCase{"HTypedIsNotUp", kOptions, {kEnter, ch('h')}, {kOptions, 6}, 0},
        // Extended keys the table does not list: their scan code as a letter
        KeyCase{"EndActsAsTheLetterO", kFile, {kEnter, kEnd}, {kFile, 1}, 0},
        KeyCase{"HomeActsAsTheLetterG", kBigBox, {kEnter, kHome}, {kBigBox, 3}, 0},
        KeyCase{"DownWithNoBoxOpenActsAsTheLetterP", kFile, {kDown, kEsc}, {kFile, 0}, 1},
        // The start menu wraps like any other
        KeyCase{"AStartMenuPastTheLastIsTheFirst", 9, {kEnter, kEnter}, {kFile, 1}, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(PulldownKeys, KeysPressedWhileAltIsHeldArriveAsPlainLetters) {
  EngineRig rig(kTestMenus);
  rig.machine.keyboard().holdModifier(platform::kAltHeld, true);
  rig.letter('o');
  rig.key(kEnter);
  EXPECT_EQ(rig.run(), (Choice{kOptions, 1}));
  // Every poll clears bit 3 of the first flag byte and the whole second byte.
  EXPECT_EQ(rig.machine.keyboard().flags() & platform::kAltHeld, 0);
  EXPECT_EQ(rig.machine.keyboard().flags2(), 0);
}

TEST(PulldownKeys, TheBeepIsSevenHundredThenEightHundredEightyHertz) {
  EngineRig rig(kTestMenus);
  rig.letter('z');
  rig.key(kEsc);
  const platform::Micros before = rig.frontEnd.time.now;
  rig.run();
  ASSERT_EQ(rig.frontEnd.tones.size(), 2u);
  EXPECT_EQ(rig.frontEnd.tones[0].first, 700);
  EXPECT_EQ(rig.frontEnd.tones[1].first, 880);
  // 0.2 and 0.3 of a clock tick pass.
  EXPECT_EQ(rig.frontEnd.time.now - before,
            platform::kTickMicros * 2 / 10 + platform::kTickMicros * 3 / 10);
}

TEST(PulldownKeys, NoBeepWhenBeepingIsOff) {
  EngineRig rig(kTestMenus);
  rig.args.beepOn = 0;
  rig.keys({ch('z'), kEnter, kDown, kEnter, kEsc});
  EXPECT_EQ(rig.run(), (Choice{kFile, 0}));
  EXPECT_TRUE(rig.frontEnd.tones.empty());
}

}  // namespace
