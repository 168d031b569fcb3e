// The time calculators: elapsed time with its refusals, and the live seconds-past-midnight
// display on the virtual clock.
#include <gtest/gtest.h>

#include "tool_run.h"
#include "vq9cl/tools.h"

namespace vq9cl {
namespace {

using testing::centred;
using testing::entries;
using testing::runTool;
using testing::Screen;

TEST(ElapsedTime, Answers) {
  struct Case {
    const char* start;
    const char* end;
    const char* elapsed;
  };
  for (const Case& c :
       {Case{"08:00:00", "17:30:15", "09:30:15"}, Case{"10:00:00", "10:00:00", "00:00:00"},
        Case{"00:00:00", "23:59:59", "23:59:59"}}) {
    const auto run = runTool(elapsedTimeTool, entries({c.start, c.end}) + "snap\nkey x\n");
    ASSERT_EQ(run.snaps.size(), 1u) << c.start;
    EXPECT_EQ(centred(run.snaps[0], 9, c.elapsed), c.elapsed) << c.start << " to " << c.end;
    EXPECT_EQ(centred(run.snaps[0], 11, "Press any key to continue."),
              "Press any key to continue.");
    EXPECT_TRUE(run.returned);
  }
}

TEST(ElapsedTime, Screen) {
  const auto run = runTool(elapsedTimeTool, "type 08:00:00\nkey Enter\nsnap\n");
  ASSERT_EQ(run.snaps.size(), 1u);
  const Screen& shown = run.snaps[0];
  EXPECT_EQ(shown.at(2, 10, 2), "\xD5\xCD");
  EXPECT_EQ(shown.at(12, 70, 1), "\xBE");
  EXPECT_EQ(shown.at(13, 9, 1), " ") << "the shadow cell";
  EXPECT_EQ(centred(shown, 3, "What is the beginning time?"), "What is the beginning time?");
  EXPECT_EQ(shown.at(4, 12, 8), "08:00:00");
  EXPECT_EQ(centred(shown, 5, "What is the ending time?"), "What is the ending time?");
}

TEST(ElapsedTime, Refusals) {
  struct Case {
    const char* start;
    const char* end;
    const char* message;
  };
  const char* kReenter = "Please reenter the times correctly.";
  for (const Case& c :
       {Case{"23:00:00", "01:00:00", kReenter}, Case{"", "10:00:00", "A time must be entered."},
        Case{"10:00:00", "", "A time must be entered."}, Case{"Q", "10:00:00", kReenter},
        Case{"9:00:00", "10:00:00", kReenter}, Case{"10:00:00", "10:61:00", kReenter}}) {
    const auto run = runTool(elapsedTimeTool, entries({c.start, c.end}) + "snap\nwait 2s\nsnap\n");
    ASSERT_EQ(run.snaps.size(), 2u) << c.start;
    const Screen& shown = run.snaps[0];
    EXPECT_EQ(centred(shown, 6, c.message), c.message) << c.start << " to " << c.end;
    EXPECT_EQ(shown.at(4, 11, 59), std::string(59, ' ')) << "the box's inside is blanked";
    EXPECT_EQ(shown.at(2, 10, 1), "\xD5") << "the frame stays";
    EXPECT_TRUE(run.returned) << c.start;
  }
}

TEST(ElapsedTime, EmptyBeginningStillAsksForTheEnd) {
  const auto run = runTool(elapsedTimeTool, "key Enter\nsnap\n");
  ASSERT_EQ(run.snaps.size(), 1u);
  EXPECT_EQ(centred(run.snaps[0], 5, "What is the ending time?"), "What is the ending time?");
  EXPECT_FALSE(run.returned);
}

TEST(ElapsedTime, LowerCaseQLeavesToTheMainMenu) {
  EXPECT_TRUE(runTool(elapsedTimeTool, entries({"q", ""})).restarted);
  const auto atEnd = runTool(elapsedTimeTool, entries({"08:00:00", "q"}));
  EXPECT_TRUE(atEnd.restarted);
  EXPECT_FALSE(atEnd.returned);
}

TEST(SecondsPastMidnight, ShowsTheClockAndRuns) {
  vellicor_testing::ScriptOptions options;
  options.clock = "1992-08-15 10:05:00";
  const auto run =
      runTool(secondsPastMidnightTool, "snap\nwait 2s\nwait 1\nsnap\nkey x\nsnap\n", options);
  ASSERT_EQ(run.snaps.size(), 3u);
  const Screen& first = run.snaps[0];
  EXPECT_EQ(first.at(3, 10, 1), "\xD5");
  EXPECT_EQ(first.at(9, 70, 1), "\xBE");
  EXPECT_EQ(first.at(4, 26, 29), "The current time is 10:05:00.");
  EXPECT_EQ(first.at(5, 15, 51), "36,300 seconds (or   605 minutes or 10 full hours) ");
  EXPECT_EQ(first.at(6, 19, 42), "have elapsed since midnight on 08-15-1992.");
  EXPECT_EQ(centred(first, 8, "Press any key to continue."), "Press any key to continue.");
  const Screen& later = run.snaps[1];
  EXPECT_EQ(later.at(4, 26, 29), "The current time is 10:05:02.");
  EXPECT_EQ(later.at(5, 15, 6), "36,302");
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(run.snaps[2].row(row), std::string(80, ' '));
  EXPECT_TRUE(run.returned);
}

TEST(SecondsPastMidnight, FullHours) {
  struct Case {
    const char* clock;
    const char* hours;
  };
  for (const Case& c : {Case{"1992-08-15 00:10:00", " 0"}, Case{"1992-08-15 10:10:00", "10"},
                        Case{"1992-08-15 23:59:59", "23"}}) {
    vellicor_testing::ScriptOptions options;
    options.clock = c.clock;
    const auto run = runTool(secondsPastMidnightTool, "snap\n", options);
    ASSERT_EQ(run.snaps.size(), 1u);
    EXPECT_EQ(run.snaps[0].at(5, 51, 2), c.hours) << c.clock;
  }
}

}  // namespace
}  // namespace vq9cl
