// The pick list's form with a way back: Esc chooses nothing, Enter the item under the bar,
// which starts on the item asked for, scrolled into the window.

#include "toolkit/pick_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/fake_machine.h"

namespace {

using platform::KeyStroke;
namespace sc = platform::scan;

const std::vector<std::string> kItems = {"one", "two", "three", "four", "five", "six", "seven"};

struct Picked {
  int chosen = -1;
  std::string firstRow;  // the window's first row after the keys
};

Picked pick(int startAt, const std::vector<KeyStroke>& keys) {
  vellicor_testing::FakeMachine pc;
  console::Console con(pc.machine);
  for (const KeyStroke& key : keys) pc.frontEnd.key(key);
  int rows = 3;
  Picked run;
  toolkit::pickListOrEscape(con, 2, 10, 14, 14, 1, 1, static_cast<int>(kItems.size()), rows, 8,
                            kItems, "", run.chosen, startAt);
  run.firstRow = pc.row(3).substr(10, 10);
  return run;
}

TEST(PickListOrEscape, EscEnterAndTheStartingItem) {
  const KeyStroke enter{0x1C, '\r'}, esc{0x01, 0x1B}, down{sc::kDown, 0};
  struct Case {
    const char* what;
    int startAt;
    std::vector<KeyStroke> keys;
    int chosen;
    const char* firstRow;
  } cases[] = {
      {"Enter on the first", 1, {enter}, 1, " one      "},
      {"Esc gives up", 1, {down, esc}, 0, " one      "},
      {"the bar starts on item 5, the window scrolled to show it", 5, {enter}, 5, " three    "},
      {"and moves on from there", 5, {down, enter}, 6, " four     "},
      {"an item past the end: the last", 99, {enter}, 7, " five     "},
  };
  for (const Case& c : cases) {
    const Picked run = pick(c.startAt, c.keys);
    EXPECT_EQ(run.chosen, c.chosen) << c.what;
    EXPECT_EQ(run.firstRow, c.firstRow) << c.what;
  }
}

}  // namespace
