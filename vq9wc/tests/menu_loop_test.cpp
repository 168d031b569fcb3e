// vq9wc's main loop under a script: the bar and its hot letters, the table drawn on the
// minute only, the exits, and the item-less titles that act at once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "vq9wc/tests/vq9wc_run.h"

namespace {

using ::testing::HasSubstr;
using MenuLoop = vq9wc::testing::Vq9wcRun;

const std::string kBar =
    "  Cities   Planner   Zones                                                Exit  ";

TEST_F(MenuLoop, TheBarItsHotLettersAndTheHeads) {
  run("snap\nattrs\nhold alt\nrelease alt\nattrs\nkey Esc\nend\n");
  EXPECT_EQ(row(0, 1), kBar);
  EXPECT_EQ(row(0, 4).substr(0, 75),
            "  City                  Time        Date        Offset     Zone   From here");
  EXPECT_EQ(attr(0, 4, 3), 0x1F);  // white on blue
  EXPECT_EQ(attr(0, 23, 3), 0x17);
  EXPECT_EQ(attr(1, 1, 3), 12);  // the C of " Cities ", highlighted: the first bar opens
  for (const int column : {12, 22, 76}) EXPECT_EQ(attr(1, 1, column), 124) << column;
  EXPECT_EQ(attr(1, 1, 75), 112);
}

TEST_F(MenuLoop, DayRowsAreYellowNightRowsGreyAndWorkingHoursMarked) {
  writeList("Paris,Europe/Paris\nTokyo,Asia/Tokyo\n");  // Monday 4 p.m. and Tuesday midnight
  run("snap\nattrs\nend\n");
  EXPECT_EQ(attr(0, 5, 3), 0x1E);
  EXPECT_EQ(attr(0, 6, 3), 0x17);
  EXPECT_EQ(row(0, 5)[76], '\xFE');
  EXPECT_EQ(row(0, 6)[76], ' ');
}

TEST_F(MenuLoop, WaitingTheTableChangesOnlyWithTheMinute) {
  options_.clock = "2027-01-04 15:00:58";
  run("snap\nwait 1s\nsnap\nwait 1s\nsnap\nend\n");
  EXPECT_THAT(row(0, 5), HasSubstr("5:00 a.m."));
  EXPECT_THAT(row(1, 5), HasSubstr("5:00 a.m."));
  EXPECT_THAT(row(2, 5), HasSubstr("5:01 a.m."));
}

TEST_F(MenuLoop, ExitToDosEndsAndExitToMainHandsOverToVq910) {
  auto result = run("key Alt+x\nkey d\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_THAT(result.transcript, HasSubstr("exit 0"));
  std::ofstream(driveC() / "vqhome" / "VQ910.EXE") << "";
  result = run("key Alt+x\nkey m\n");
  EXPECT_THAT(result.transcript, HasSubstr("handover C:\\vqhome\\vq910\n"));
}

TEST_F(MenuLoop, ACancelledExitMenuChangesNothing) {
  run("snap\nkey Alt+x\nkey Esc\nsnap\nend\n");
  EXPECT_EQ(snapText(1), snapText(0));
}

TEST_F(MenuLoop, PlannerAndZonesActAtOnceByHotLetterAndByEsc) {
  // The bar opens at the title used last: Planner, then Right to Zones.
  run("hold alt\nrelease alt\nkey p\nsnap\nkey Esc\nhold alt\nrelease alt\nkey Right Esc\n"
      "snap\nkey Esc\nend\n");
  EXPECT_THAT(row(0, 3), HasSubstr("Planner: Mon Jan 04 2027  3:00 p.m. here"));
  EXPECT_THAT(row(1, 4), HasSubstr("Zones"));
}

}  // namespace
