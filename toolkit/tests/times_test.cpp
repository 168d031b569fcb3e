#include "toolkit/times.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(Times, SplitTime) {
  int h = -1, m = -1, s = -1;
  SPLITTIME("13:05:09", h, m, s);
  EXPECT_EQ(h, 13);
  EXPECT_EQ(m, 5);
  EXPECT_EQ(s, 9);
  SPLITTIME(" 9. 5.x7", h, m, s);
  EXPECT_EQ(h, 9);
  EXPECT_EQ(m, 5);
  EXPECT_EQ(s, 0);
  h = m = s = 42;
  SPLITTIME("13:05:0", h, m, s);  // shorter than 8: unlike SPLITDATE, nothing changes
  EXPECT_EQ(h, 42);
  EXPECT_EQ(m, 42);
  EXPECT_EQ(s, 42);
}

TEST(Times, MakeTime) {
  std::string text = "unchanged";
  MAKETIME(24, 0, 0, text);
  EXPECT_EQ(text, "unchanged");
  MAKETIME(12, 60, 0, text);
  EXPECT_EQ(text, "unchanged");
  MAKETIME(0, 0, -1, text);
  EXPECT_EQ(text, "unchanged");
  MAKETIME(9, 5, 7, text);
  EXPECT_EQ(text, "09:05:07");
  MAKETIME(23, 59, 59, text);
  EXPECT_EQ(text, "23:59:59");
}

TEST(Times, FormatTime) {
  struct Case {
    const char* text;
    const char* display;
  };
  for (const Case& c :
       {Case{"13:05:09", " 1:05:09 pm"}, Case{"12:00:00", "12:00:00 pm"},
        Case{"00:30:00", " 0:30:00 am"}, Case{"11:59:59", "11:59:59 am"},
        Case{"23:00:00", "11:00:00 pm"}, Case{"09:07:03", " 9:07:03 am"}, Case{"13:05:0", "old"}}) {
    std::string display = "old";
    FMTTIME(c.text, display);
    EXPECT_EQ(display, c.display) << c.text;
  }
}

TEST(Times, TimeToSeconds) {
  EXPECT_EQ(TIME2SECS("00:00:00"), 0);
  EXPECT_EQ(TIME2SECS("10:05:00"), 36300);
  EXPECT_EQ(TIME2SECS("23:59:59"), 86399);
  EXPECT_EQ(TIME2SECS("1"), 10 * 3600);   // missing characters count as "0"
  EXPECT_EQ(TIME2SECS("1:"), 20 * 3600);  // read by character code, unchecked
}

TEST(Times, SecondsToTimeUsesOneBuffer) {
  const std::string& first = SECS2TIME(3661);
  EXPECT_EQ(first, "01:01:01");
  const std::string& second = SECS2TIME(86399);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first, "23:59:59") << "the next call overwrites the buffer";
  EXPECT_EQ(SECS2TIME(0), "00:00:00");
  EXPECT_EQ(SECS2TIME(99 * 3600 + 59 * 60 + 59), "99:59:59");
  EXPECT_EQ(SECS2TIME(-5), "00:00:00");
}

TEST(Times, Elapsed) {
  struct Case {
    const char* start;
    const char* end;
    const char* result;
  };
  for (const Case& c :
       {Case{"08:15:30", "17:02:05", "08:46:35"}, Case{"10:00:00", "10:00:00", "00:00:00"},
        Case{"00:00:00", "23:59:59", "23:59:59"}, Case{"08:00:00", "17:30:15", "09:30:15"},
        Case{"23:00:00", "01:00:00", "02:00:00"}}) {
    std::string result = "old";
    ELAPSED(c.start, c.end, result);
    EXPECT_EQ(result, c.result) << c.start << " to " << c.end;
  }
}

TEST(Times, ElapsedCopiesTheResultOutOfTheBuffer) {
  std::string result;
  ELAPSED("08:00:00", "09:00:00", result);
  SECS2TIME(5);
  EXPECT_EQ(result, "01:00:00");
}

}  // namespace
}  // namespace toolkit
