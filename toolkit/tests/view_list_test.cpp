#include "toolkit/view_list.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "testing/fake_machine.h"

namespace {

using platform::KeyStroke;

std::vector<std::string> numberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// The automatic modes read the keyboard once a pass: a Space typed while the window scrolls
// pauses it, the marker's colour cycles meanwhile, and the next Space goes on.
TEST(Viewlist, SpacePausesTheAutomaticScrollAndCyclesTheMarkerColour) {
  vellicor_testing::FakeMachine pc;
  console::Console con(pc.machine);
  const auto lines = numberedLines(8);
  pc.machine.keyboard().pushKey(platform::keyOfChar(' '));  // read at the end of pass 1
  std::set<int> colours;
  int topWhilePaused = 0;
  const int markerColumn = 3 + 10 + 2;
  for (int pass = 0; pass < 20; ++pass) {
    pc.frontEnd.events.push_back([&](platform::Machine& m) {
      for (int row = 3; row <= 6; ++row) {
        const platform::Cell cell = m.video().cell(row - 1, markerColumn - 1);
        if (cell.ch != ' ') colours.insert(cell.attr & 0x0F);
      }
      topWhilePaused = m.video().cell(2, 3).ch == 'l' ? m.video().cell(2, 8).ch : 0;
    });
  }
  pc.frontEnd.key(platform::keyOfChar(' '));
  int rows = 4;
  toolkit::VIEWLIST(con, 2, 3, 15, 14, 1, 1, static_cast<int>(lines.size()), rows, 10, lines, "",
                    2);
  EXPECT_EQ(colours.size(), 15u);                                // 1 to 15, one a pass
  EXPECT_EQ(topWhilePaused, '2');                                // paused after one line
  EXPECT_EQ(pc.trimmedRow(3).substr(3), "line 5    \xBA \xBA");  // went on to the end
  EXPECT_EQ(pc.trimmedRow(6).substr(3), "line 8    \xBA\x18\xBA");
  EXPECT_EQ(pc.frontEnd.tones.size(), 3u);
}

TEST(Viewlist, InteractiveKeysMoveTheWindowAndRefuseAtTheEnds) {
  vellicor_testing::FakeMachine pc;
  console::Console con(pc.machine);
  const auto lines = numberedLines(12);
  namespace sc = platform::scan;
  for (std::uint8_t scan : {sc::kUp, sc::kDown, sc::kPgDn, sc::kPgDn, sc::kEnd, sc::kPgUp})
    pc.frontEnd.key(KeyStroke{scan, 0});
  std::vector<char> tops;
  pc.frontEnd.events.push_back(
      [&](platform::Machine& m) { tops.push_back(m.video().cell(2, 8).ch); });
  pc.frontEnd.key(platform::keyOfChar('\x1B'));
  int rows = 5;
  toolkit::VIEWLIST(con, 2, 3, 15, 14, 1, 1, 12, rows, 10, lines, "", 0);
  // Up at the top, the second PgDn (held at line 8), End at the end: three refusals.
  EXPECT_EQ(pc.frontEnd.tones.size(), 9u);
  ASSERT_EQ(tops.size(), 1u);
  EXPECT_EQ(tops[0], '3');  // line 3 after PgUp from line 8
}

}  // namespace
