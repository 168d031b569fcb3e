// The scrolling line editor: the text may be longer than the field, which shows the part
// around the cursor; the room, not the field, limits what is typed.
#include "toolkit/scrolling_edit_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/fake_machine.h"

namespace {

using platform::KeyStroke;
namespace sc = platform::scan;

struct Step {
  const char* typed = nullptr;
  std::uint8_t scan = 0;
};
Step typed(const char* text) {
  return {text, 0};
}
Step extended(std::uint8_t scan) {
  return {nullptr, scan};
}

struct Result {
  std::string text;
  int tones = 0;
  std::string field;  // what the field shows, columns 11 to 20 of row 5
};

// A field of 10 columns from column 11, room for 20 characters.
Result edit(const std::vector<Step>& steps) {
  vellicor_testing::FakeMachine pc;
  console::Console con(pc.machine);
  for (const Step& step : steps) {
    if (step.typed) {
      pc.frontEnd.type(step.typed);
    } else {
      pc.frontEnd.key(KeyStroke{step.scan, 0});
    }
  }
  pc.frontEnd.type("\r");
  Result result;
  toolkit::editScrollingLineOrEscape(con, {5, 11, 10, 20, 14, 1}, result.text);
  result.tones = static_cast<int>(pc.frontEnd.tones.size()) / 3;
  result.field = pc.row(5).substr(10, 10);
  return result;
}

TEST(ScrollingEditLine, KeysOfTheTable) {
  const struct {
    const char* name;
    std::vector<Step> steps;
    const char* text;
    const char* field;
    int tones;
  } cases[] = {
      {"a text longer than the field scrolls",
       {typed("abcdefghijklmno")},
       "abcdefghijklmno",
       "ghijklmno ",
       0},
      {"the room is full at 20: the rest is refused, one tone for the run",
       {typed("abcdefghijklmnopqrstuvw")},
       "abcdefghijklmnopqrst",
       "lmnopqrst ",
       1},
      {"Home shows the start again",
       {typed("abcdefghijklmno"), extended(sc::kHome)},
       "abcdefghijklmno",
       "abcdefghij",
       0},
      {"typed at the start, in insert mode",
       {typed("abcdefghijklmno"), extended(sc::kHome), typed("XY")},
       "XYabcdefghijklmno",
       "XYabcdefgh",
       0},
      {"Ins: overwrite",
       {typed("abcd"), extended(sc::kHome), extended(sc::kIns), typed("XY")},
       "XYcd",
       "XYcd      ",
       0},
      {"Backspace and Del",
       {typed("abcdef"), typed("\b"), extended(sc::kHome), extended(sc::kDel)},
       "bcde",
       "bcde      ",
       0},
      {"Left at the start and Right at the end are refused",
       {typed("ab"), extended(sc::kRight), extended(sc::kHome), extended(sc::kLeft)},
       "ab",
       "ab        ",
       2},
      {"Ctrl+Left and Ctrl+T by words",
       {typed("one two three"), extended(sc::kCtrlLeft), typed("\x14")},
       "one two ",
       "one two   ",
       0},
      {"Ctrl+D the rest of the line",
       {typed("one two"), extended(sc::kHome), extended(sc::kCtrlRight), typed("\x04")},
       "one ",
       "one       ",
       0},
      {"a full room still takes an overwrite",
       {typed("abcdefghijklmnopqrst"), extended(sc::kHome), extended(sc::kIns), typed("Z")},
       "Zbcdefghijklmnopqrst",
       "Zbcdefghij",
       0},
  };
  for (const auto& c : cases) {
    const Result result = edit(c.steps);
    EXPECT_EQ(result.text, c.text) << c.name;
    EXPECT_EQ(result.field, c.field) << c.name;
    EXPECT_EQ(result.tones, c.tones) << c.name;
  }
}

TEST(ScrollingEditLine, EscGivesUp) {
  vellicor_testing::FakeMachine pc;
  console::Console con(pc.machine);
  pc.frontEnd.type("abc\x1b");
  std::string text = "left over";
  EXPECT_FALSE(toolkit::editScrollingLineOrEscape(con, {5, 11, 10, 20, 14, 1}, text));
  EXPECT_EQ(text, "");
}

}  // namespace
