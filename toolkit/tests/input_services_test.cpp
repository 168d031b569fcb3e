/*
 * Tests the mouse call, the wait for a key or click, and the adapter query on a fake machine with
 * simulated time. KEYWAIT uses one argument in both directions: a limit in ticks goes in, with 0
 * for no limit, and the code of what ended the wait comes out. Input pushed straight into the
 * machine is there before the wait, while events queued in the front end arrive during it. That
 * difference decides whether a key or click is dropped or counted.
 */
#include "toolkit/input_services.h"

#include <gtest/gtest.h>

#include "testing/fake_machine.h"

namespace {

using platform::KeyStroke;
using vellicor_testing::FakeMachine;

TEST(MouseTest, WithEnableZeroTheArgumentsStayExactlyAsTheyWere) {
  FakeMachine pc;
  // A button is held down on purpose, so a call that reached the driver would change BX, CX and
  // DX.
  pc.machine.mouse().update(3, 10, platform::kLeftButton);
  std::int16_t ax = 3, bx = 0, cx = 77, dx = -5;
  toolkit::MOUSE(pc.machine, ax, bx, cx, dx, 0);
  EXPECT_EQ(ax, 3);
  EXPECT_EQ(bx, 0);  // a caller that zeroed BX sees no button down
  EXPECT_EQ(cx, 77);
  EXPECT_EQ(dx, -5);
}

TEST(MouseTest, EnabledItCallsTheDriver) {
  FakeMachine pc;
  pc.machine.mouse().update(3, 10, platform::kLeftButton);
  std::int16_t ax = 3, bx = 0, cx = 0, dx = 0;
  toolkit::MOUSE(pc.machine, ax, bx, cx, dx, 1);
  EXPECT_EQ(bx, 1);
  // The position was set as row 3, column 10. The driver answers in units of 8 to a text cell, so
  // CX is 10 * 8 = 80 and DX is 3 * 8 = 24.
  EXPECT_EQ(cx, 80);
  EXPECT_EQ(dx, 24);
}

struct KeyCase {
  KeyStroke key;
  int code;
};

class KeywaitKeyTest : public ::testing::TestWithParam<KeyCase> {};

// A key with a character gives that character, and a key without one gives 256 plus its scan code,
// which keeps the two ranges apart. F1 has scan code 59, so it gives 315.
TEST_P(KeywaitKeyTest, GivesTheCharacterOrTwoHundredFiftySixPlusTheScanCode) {
  FakeMachine pc;
  pc.frontEnd.key(GetParam().key);
  std::int16_t ticks = 0;
  toolkit::KEYWAIT(pc.machine, ticks);
  EXPECT_EQ(ticks, GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeywaitKeyTest,
                         ::testing::Values(KeyCase{{platform::scan::kF1, 0}, 315},
                                           KeyCase{{0x1E, 'a'}, 'a'},
                                           KeyCase{{platform::scan::kEnter, 13}, 13},
                                           KeyCase{{platform::scan::kEsc, 27}, 27},
                                           KeyCase{{platform::scan::kDown, 0}, 256 + 80},
                                           KeyCase{{0x2D, 0}, 256 + 0x2D}));  // Alt+X

TEST(KeywaitTest, TypedAheadKeysAreDiscardedBeforeAndAfter) {
  FakeMachine pc;
  // This key is in the buffer before the wait begins and must not answer it. Of the two pushed
  // during the wait, c is the answer and d is thrown away, leaving the buffer empty for the next
  // reader.
  pc.machine.keyboard().pushKey({0x30, 'b'});
  pc.frontEnd.events.push_back([](platform::Machine& m) {
    m.keyboard().pushKey({0x2E, 'c'});
    m.keyboard().pushKey({0x20, 'd'});
  });
  std::int16_t ticks = 0;
  toolkit::KEYWAIT(pc.machine, ticks);
  EXPECT_EQ(ticks, 'c');
  EXPECT_FALSE(pc.machine.keyboard().keyAvailable());
}

TEST(KeywaitTest, ALeftClickCountsOnlyAfterTheRelease) {
  FakeMachine pc;
  pc.frontEnd.mouse(5, 5, platform::kLeftButton);
  bool releasedYet = false;
  // The release is an event of its own, so the flag shows that the call did not return on the
  // press.
  pc.frontEnd.events.push_back([&](platform::Machine& m) {
    releasedYet = true;
    m.mouse().update(5, 5, 0);
  });
  std::int16_t ticks = 0;
  toolkit::KEYWAIT(pc.machine, ticks);
  // Clicks start at 512 and add the button bits: left gives 513, right 514 and both 515.
  EXPECT_EQ(ticks, 513);
  EXPECT_TRUE(releasedYet);
  EXPECT_TRUE(pc.frontEnd.events.empty());
}

TEST(KeywaitTest, TheButtonsSeenFirstMakeTheCode) {
  FakeMachine pc;
  pc.frontEnd.mouse(5, 5, platform::kLeftButton | platform::kRightButton);
  // The left button goes up first, yet the code still names both, so it is fixed at the press and
  // not at the release.
  pc.frontEnd.mouse(5, 5, platform::kRightButton);
  pc.frontEnd.mouse(5, 5, 0);
  std::int16_t ticks = 0;
  toolkit::KEYWAIT(pc.machine, ticks);
  EXPECT_EQ(ticks, 515);
}

TEST(KeywaitTest, AClickPressedAndReleasedBetweenTwoLooksStillCounts) {
  FakeMachine pc;
  // Both changes happen in a single event, so no button is down when KEYWAIT looks again. Checking
  // only the current state would miss the click.
  pc.frontEnd.events.push_back([](platform::Machine& m) {
    m.mouse().update(2, 2, platform::kRightButton);
    m.mouse().update(2, 2, 0);
  });
  std::int16_t ticks = 0;
  toolkit::KEYWAIT(pc.machine, ticks);
  EXPECT_EQ(ticks, 514);
}

TEST(KeywaitTest, AClickReleasedBeforeTheWaitIsNotTaken) {
  FakeMachine pc;
  pc.machine.mouse().update(2, 2, platform::kLeftButton);
  // This click is over before the call, so it must be forgotten like a key typed ahead; otherwise
  // the result would be 513.
  pc.machine.mouse().update(2, 2, 0);
  pc.frontEnd.key({0x1E, 'a'});
  std::int16_t ticks = 0;
  toolkit::KEYWAIT(pc.machine, ticks);
  EXPECT_EQ(ticks, 'a');
}

TEST(KeywaitTest, OneTickTimesOutWithinATickWhenNothingHappens) {
  FakeMachine pc;
  const platform::Micros start = pc.frontEnd.time.now;
  std::int16_t ticks = 1;
  toolkit::KEYWAIT(pc.machine, ticks);
  EXPECT_EQ(ticks, 0);
  EXPECT_GT(pc.frontEnd.time.now, start);
  // The limit counts tick changes, so a wait that begins partway through a tick may be shorter
  // than a full one, but it must not run longer.
  EXPECT_LE(pc.frontEnd.time.now - start, platform::kTickMicros + 1);
}

TEST(KeywaitTest, TheTimeOutCountsWholeTicks) {
  FakeMachine pc;
  const std::int64_t startTick = pc.machine.clock().ticks();
  std::int16_t ticks = 18;
  toolkit::KEYWAIT(pc.machine, ticks);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(pc.machine.clock().ticks() - startTick, 18);
}

TEST(KeywaitTest, AMouseMoveDoesNotEndTheWait) {
  FakeMachine pc;
  // Movement wakes the wait without ending it, so KEYWAIT has to go back to waiting until the key
  // comes.
  pc.frontEnd.mouse(1, 1, 0);
  pc.frontEnd.mouse(2, 2, 0);
  pc.frontEnd.key({platform::scan::kF1, 0});
  std::int16_t ticks = 0;
  toolkit::KEYWAIT(pc.machine, ticks);
  EXPECT_EQ(ticks, 315);
}

TEST(KeywaitTest, ZeroWaitsWithoutLimitAndNeverSpins) {
  FakeMachine pc;
  std::int16_t ticks = 0;
  // No input ever comes: the fake ends the program at the first wait without a deadline.
  EXPECT_THROW(toolkit::KEYWAIT(pc.machine, ticks), platform::ProgramEnd);
  // A single wait shows that the call sleeps for input instead of asking again and again, and the
  // clock has not moved.
  EXPECT_EQ(pc.frontEnd.waits, 1);
  EXPECT_EQ(pc.frontEnd.time.now, 0);
}

TEST(VidtypeTest, AnswersTheMachinesAdapter) {
  FakeMachine pc;
  std::int16_t type = -1;
  toolkit::VIDTYPE(pc.machine, type);
  EXPECT_EQ(type, 4);  // VGA by default
  pc.video().setAdapter(platform::AdapterType::Hercules);
  toolkit::VIDTYPE(pc.machine, type);
  EXPECT_EQ(type, 1);
  // Types 0 and 1 have their text memory at 0xB000, while the types 2 and 4 tested here have it at
  // 0xB800.
  EXPECT_EQ(toolkit::textSegmentOf(0), 0xB000);
  EXPECT_EQ(toolkit::textSegmentOf(1), 0xB000);
  EXPECT_EQ(toolkit::textSegmentOf(2), 0xB800);
  EXPECT_EQ(toolkit::textSegmentOf(4), 0xB800);
}

}  // namespace
