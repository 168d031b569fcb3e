#include "toolkit/edit_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/fake_machine.h"

namespace {

using platform::KeyStroke;
namespace sc = platform::scan;

// One step of a case: a text typed key by key, or an extended key.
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

struct EditCase {
  const char* name;
  int length;  // negative: edit the start text
  const char* start;
  std::vector<Step> steps;
  const char* text;  // after Enter
  int tones;         // refusals, a run of them counting once
};

std::string runCase(const EditCase& c, int& tones) {
  vellicor_testing::FakeMachine pc;
  console::Console con(pc.machine);
  for (const Step& step : c.steps) {
    if (step.typed) {
      pc.frontEnd.type(step.typed);
    } else {
      pc.frontEnd.key(KeyStroke{step.scan, 0});
    }
  }
  pc.frontEnd.type("\r");
  int column = 1, length = c.length;
  std::string text = c.start;
  toolkit::EDITLINE(con, 5, column, length, 14, 1, "", text);
  tones = static_cast<int>(pc.frontEnd.tones.size()) / 3;
  return text;
}

TEST(Editline, KeysOfTheTable) {
  const EditCase cases[] = {
      {"typing fills the field, the eleventh is refused",
       10,
       "",
       {typed("abcdefghijk")},
       "abcdefghij",
       1},
      {"insert mode shifts the rest right",
       10,
       "",
       {typed("ac"), extended(sc::kLeft), typed("b")},
       "abc",
       0},
      {"a full field refuses an insert",
       5,
       "",
       {typed("abcde"), extended(sc::kHome), typed("x")},
       "abcde",
       1},
      {"overwrite mode replaces", -5, "abcde", {typed("xy")}, "xycde", 0},
      {"Ins switches to insert", -8, "abc", {extended(sc::kIns), typed("x")}, "xabc", 0},
      {"Backspace at the start is refused", 10, "", {typed("\b")}, "", 1},
      {"Backspace deletes left", 10, "", {typed("abc\b")}, "ab", 0},
      {"Esc clears and the editor stays open",
       10,
       "",
       {typed("abc\x1B"
              "d")},
       "d",
       0},
      {"Ctrl+D deletes to the end",
       -10,
       "hello you",
       {extended(sc::kRight), typed("\x04")},
       "h",
       0},
      {"Ctrl+T deletes a word and its blank", -12, "one two six", {typed("\x14")}, "two six", 0},
      {"Ctrl+T on the last word deletes to the end",
       -12,
       "one two",
       {extended(sc::kCtrlRight), typed("\x14")},
       "one ",
       0},
      {"Ctrl+T after the end is refused", 10, "", {typed("ab\x14")}, "ab", 1},
      {"Del deletes under the cursor", -10, "abc", {extended(sc::kDel)}, "bc", 0},
      {"Del after the end is refused", 10, "", {typed("ab"), extended(sc::kDel)}, "ab", 1},
      {"Home on an empty text is refused", 10, "", {extended(sc::kHome)}, "", 1},
      {"End on an empty text is refused", 10, "", {extended(sc::kEnd)}, "", 1},
      // A run of refused keys beeps once (a long paste would beep for hours); a refusal
      // after a key that was taken beeps again.
      {"refusals in a row beep once",
       10,
       "",
       {extended(sc::kHome), extended(sc::kEnd), typed("\t")},
       "",
       1},
      {"a refusal after a taken key beeps again",
       10,
       "",
       {typed("\b"), typed("a"), extended(sc::kRight)},
       "a",
       2},
      {"End then typing appends", -10, "abc", {extended(sc::kEnd), typed("d")}, "abcd", 0},
      {"Right after the end is refused", 10, "", {typed("a"), extended(sc::kRight)}, "a", 1},
      {"Left at the start is refused", 10, "", {extended(sc::kLeft)}, "", 1},
      {"Ctrl+Left goes to the word before",
       -12,
       "one two",
       {extended(sc::kEnd), extended(sc::kCtrlLeft), typed("X")},
       "one Xwo",
       0},
      {"Ctrl+Left near the start is refused", -12, "one", {extended(sc::kCtrlLeft)}, "one", 1},
      {"Ctrl+Right goes past the next blank",
       -12,
       "one two",
       {extended(sc::kCtrlRight), typed("X")},
       "one Xwo",
       0},
      {"Tab is refused", 10, "", {typed("\t")}, "", 1},
      {"F1 is refused", 10, "", {extended(sc::kF1)}, "", 1},
  };
  for (const EditCase& c : cases) {
    int tones = 0;
    EXPECT_EQ(runCase(c, tones), c.text) << c.name;
    EXPECT_EQ(tones, c.tones) << c.name;
  }
}

TEST(Editline, CursorShapeFollowsTheMode) {
  vellicor_testing::FakeMachine pc;
  console::Console con(pc.machine);
  std::vector<platform::CursorShape> shapes;
  const auto look = [&](platform::Machine& m) { shapes.push_back(m.video().cursorShape()); };
  pc.frontEnd.events.push_back(look);
  pc.frontEnd.key(KeyStroke{sc::kIns, 0});
  pc.frontEnd.events.push_back(look);
  pc.frontEnd.type("\r");
  int column = 1, length = -5;
  std::string text = "abc";
  toolkit::EDITLINE(con, 5, column, length, 14, 1, "", text);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0], platform::CursorShape::Block);      // editing: overwrite
  EXPECT_EQ(shapes[1], platform::CursorShape::Underline);  // after Ins: insert
  EXPECT_EQ(length, 5);
  EXPECT_FALSE(pc.video().cursorVisible());
}

TEST(Editline, APlainFieldHasNoMarkersAndColumnZeroCentres) {
  vellicor_testing::FakeMachine pc;
  console::Console con(pc.machine);
  pc.frontEnd.type("\r");
  int column = 0, length = 20;
  std::string text = "dropped";
  toolkit::EDITLINE(con, 5, column, length, -14, 1, "Hello", text);
  EXPECT_EQ(column, 27);
  EXPECT_EQ(text, "");
  EXPECT_EQ(pc.trimmedRow(5), "                          Hello");
  EXPECT_EQ(pc.cell(5, 34).attr, 0x1E);  // the field in |fg| on bg
  EXPECT_EQ(pc.cell(5, 33).ch, ' ');
}

TEST(EditLineOrEscape, EnterEndsAsEditlineDoesAndEscGivesUp) {
  struct Case {
    const char* keys;
    bool entered;
    const char* text;
  };
  const Case cases[] = {{"abc\r", true, "abc"}, {"abc\x1b", false, ""}, {"\r", true, ""}};
  for (const Case& c : cases) {
    vellicor_testing::FakeMachine pc;
    console::Console con(pc.machine);
    pc.frontEnd.type(c.keys);
    int column = 1, length = 10;
    std::string text = "old";
    EXPECT_EQ(toolkit::editLineOrEscape(con, 5, column, length, 14, 1, "", text), c.entered)
        << c.keys;
    EXPECT_EQ(text, c.text) << c.keys;
  }
}

}  // namespace
