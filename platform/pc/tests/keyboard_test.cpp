// The BIOS keyboard: the Alt+letter sequence, Caps Lock, the 16-key buffer, held modifiers.
#include "platform/pc/keyboard.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Both keys share the scan code of E and differ only in the character, so a comparison tells which
// of the two was queued.
const KeyStroke kPlainE{0x12, 'e'};
const KeyStroke kAltE{0x12, 0};

TEST(KeyboardAlt, AProgramThatSeesAltHeldGetsThePlainLetterThenAltIsReleased) {
  Keyboard keyboard;
  keyboard.pressAltCombo(kPlainE, kAltE);
  EXPECT_TRUE(keyboard.flags() & kAltHeld);  // the program looks: Alt is down
  EXPECT_TRUE(keyboard.flags2() & kLeftAltHeld);
  // Pressing the combination queues nothing by itself; the choice of key waits for advancePending.
  EXPECT_FALSE(keyboard.keyAvailable());

  // The flags() call above marked Alt as seen, so this step queues the plain letter. Reading
  // flags2() would not have counted.
  EXPECT_TRUE(keyboard.advancePending());
  EXPECT_EQ(keyboard.takeKey(), kPlainE);
  EXPECT_TRUE(keyboard.flags() & kAltHeld);  // still held while the letter is read

  EXPECT_TRUE(keyboard.advancePending());
  EXPECT_FALSE(keyboard.flags() & kAltHeld);
  EXPECT_FALSE(keyboard.flags2() & kLeftAltHeld);
  EXPECT_FALSE(keyboard.hasPending());
  // With nothing pending the answer is false, which lets callers loop until the combination is
  // done.
  EXPECT_FALSE(keyboard.advancePending());
}

TEST(KeyboardAlt, AProgramThatNeverLooksGetsTheBiosAltKey) {
  Keyboard keyboard;
  keyboard.pressAltCombo(kPlainE, kAltE);
  // Without a look at the flags one step does everything: it queues the Alt key, releases Alt and
  // ends the combination.
  EXPECT_TRUE(keyboard.advancePending());
  EXPECT_EQ(keyboard.takeKey(), kAltE);
  EXPECT_FALSE(keyboard.keyAvailable());
  EXPECT_FALSE(keyboard.flags() & kAltHeld);
  EXPECT_FALSE(keyboard.hasPending());
}

TEST(KeyboardAlt, AltTappedAloneGivesNoKey) {
  for (bool looks : {false, true}) {
    Keyboard keyboard;
    keyboard.pressAltCombo(std::nullopt, std::nullopt);
    if (looks) {
      EXPECT_TRUE(keyboard.flags() & kAltHeld);
    }
    // The loop runs once when the flags were not read and twice when they were, because the
    // release is then a step of its own.
    while (keyboard.advancePending()) {
    }
    EXPECT_FALSE(keyboard.keyAvailable()) << looks;
    EXPECT_FALSE(keyboard.flags() & kAltHeld) << looks;
  }
}

TEST(KeyboardAlt, AltHeldByTheUserStaysDownAfterACombination) {
  Keyboard keyboard;
  keyboard.holdModifier(kAltHeld, true);
  keyboard.pressAltCombo(kPlainE, kAltE);
  // The value is not needed; the read itself makes the combination choose the plain letter.
  keyboard.flags();
  while (keyboard.advancePending()) {
  }
  EXPECT_EQ(keyboard.takeKey(), kPlainE);
  // holdModifier recorded Alt as held by the user, so the end of the combination leaves the bit
  // set until the matching release below.
  EXPECT_TRUE(keyboard.flags() & kAltHeld);
  keyboard.holdModifier(kAltHeld, false);
  EXPECT_FALSE(keyboard.flags() & kAltHeld);
}

TEST(KeyboardAlt, ASecondCombinationFinishesTheFirst) {
  Keyboard keyboard;
  keyboard.pressAltCombo(kPlainE, kAltE);
  // This call first runs the earlier combination to its end and only then stores its own keys, so
  // the first key is already in the buffer.
  keyboard.pressAltCombo(KeyStroke{0x21, 'f'}, KeyStroke{0x21, 0});
  EXPECT_EQ(keyboard.takeKey(), kAltE);  // the first was never looked at
  keyboard.flags();
  keyboard.advancePending();
  EXPECT_EQ(keyboard.takeKey(), (KeyStroke{0x21, 'f'}));
}

TEST(KeyboardModifiers, HoldAndReleaseSetBothFlagBytes) {
  struct Case {
    std::uint8_t bit;
    std::uint8_t flags2;
  };
  for (const Case& c :
       {Case{kAltHeld, kLeftAltHeld}, Case{kCtrlHeld, kLeftCtrlHeld}, Case{kLeftShiftHeld, 0}}) {
    Keyboard keyboard;
    keyboard.holdModifier(c.bit, true);
    // Num Lock is on in a new keyboard, so holding Alt gives 20h | 08h = 28h. Shift has no bit in
    // the second byte, hence its expected 0.
    EXPECT_EQ(keyboard.flags(), kNumLockOn | c.bit);
    EXPECT_EQ(keyboard.flags2(), c.flags2);
    keyboard.holdModifier(c.bit, false);
    EXPECT_EQ(keyboard.flags(), kNumLockOn);
    EXPECT_EQ(keyboard.flags2(), 0);
  }
}

TEST(KeyboardBuffer, CapsLockInvertsTheCaseOfLettersOnly) {
  struct Case {
    char typed;
    char capsOff;
    char capsOn;
  };
  // 'Z' shows that Caps Lock inverts the case rather than forcing capitals; the digit and the
  // punctuation mark must pass unchanged.
  const Case cases[] = {{'a', 'a', 'A'}, {'Z', 'Z', 'z'}, {'1', '1', '1'}, {'!', '!', '!'}};
  for (const Case& c : cases) {
    for (bool caps : {false, true}) {
      Keyboard keyboard;
      // The new bit is added to the current flags, since setFlags replaces the whole byte and
      // would otherwise turn Num Lock off.
      if (caps) keyboard.setFlags(keyboard.flags() | kCapsLockOn);
      keyboard.pushKey(keyOfChar(c.typed));
      const auto key = keyboard.takeKey();
      ASSERT_TRUE(key);
      EXPECT_EQ(key->ch, caps ? c.capsOn : c.capsOff) << c.typed << caps;
      EXPECT_EQ(key->scan, scanOfChar(c.typed));
    }
  }
}

TEST(KeyboardBuffer, HoldsSixteenKeysInOrderAndDropsTheSeventeenth) {
  Keyboard keyboard;
  for (int i = 0; i < 16; ++i) {
    // The scan code serves as a serial number, so the second loop proves the order as well as the
    // count.
    EXPECT_TRUE(keyboard.pushKey(KeyStroke{static_cast<std::uint8_t>(i), 'x'})) << i;
  }
  EXPECT_FALSE(keyboard.pushKey(KeyStroke{0x99, 'y'}));
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(keyboard.takeKey(), (KeyStroke{static_cast<std::uint8_t>(i), 'x'}));
  }
  EXPECT_FALSE(keyboard.takeKey());
}

TEST(KeyboardBuffer, PeekLeavesTheKeyAndDiscardEmptiesTheBuffer) {
  Keyboard keyboard;
  keyboard.pushKey(keyOfChar('a'));
  keyboard.pushKey(keyOfChar('b'));
  EXPECT_EQ(keyboard.peekKey(), keyOfChar('a'));
  EXPECT_EQ(keyboard.peekKey(), keyOfChar('a'));
  keyboard.discardTypeAhead();
  EXPECT_FALSE(keyboard.keyAvailable());
  // Discarding must leave a buffer that still works, so a new key goes in and comes out first.
  EXPECT_TRUE(keyboard.pushKey(keyOfChar('c')));
  EXPECT_EQ(keyboard.takeKey(), keyOfChar('c'));
}

TEST(KeyboardTypematic, TakesValuesInRangeAndIgnoresACallWithEitherOutside) {
  Keyboard keyboard;
  EXPECT_EQ(keyboard.typematicDelay(), 1);
  EXPECT_EQ(keyboard.typematicRate(), 11);
  EXPECT_TRUE(keyboard.setTypematic(3, 31));
  // These values differ from the defaults, so the last two checks can tell an ignored call from
  // one that reset the settings.
  EXPECT_TRUE(keyboard.setTypematic(2, 12));
  struct Case {
    int delay, rate;
  };
  // Each pair has exactly one value out of range. Storing the valid half would show: {255, 0}
  // would leave rate 0, and {0, 255} would leave delay 0.
  for (const Case c : {Case{4, 12}, Case{2, 32}, Case{255, 0}, Case{0, 255}, Case{-1, 0}}) {
    EXPECT_FALSE(keyboard.setTypematic(c.delay, c.rate)) << c.delay << "," << c.rate;
  }
  EXPECT_EQ(keyboard.typematicDelay(), 2);
  EXPECT_EQ(keyboard.typematicRate(), 12);
}

TEST(KeyboardTypematic, TheDelaysAndTheRateTable) {
  EXPECT_EQ(typematicDelayMs(0), 250);
  EXPECT_EQ(typematicDelayMs(3), 1000);
  EXPECT_DOUBLE_EQ(typematicCharsPerSecond(0), 30.0);
  EXPECT_DOUBLE_EQ(typematicCharsPerSecond(12), 10.0);
  EXPECT_DOUBLE_EQ(typematicCharsPerSecond(31), 2.0);
  // Each rate must be strictly slower than the one before, which catches a swapped or repeated
  // table entry.
  for (int rate = 1; rate <= kMaxTypematicRate; ++rate) {
    EXPECT_LT(typematicCharsPerSecond(rate), typematicCharsPerSecond(rate - 1)) << rate;
  }
}

TEST(KeyboardLocks, LockStatesAreTheThreeLockBitsAlone) {
  Keyboard keyboard;
  keyboard.setFlags(kInsertOn | kAltHeld | kNumLockOn);
  EXPECT_EQ(keyboard.lockStates(), kNumLockOn);
  // Only lock bits may change. The flags are A8h; clearing the lock bits leaves 88h, and the new
  // locks add 50h, giving D8h. Num Lock goes off because it is absent from the argument, and the
  // Insert bit passed in is masked out.
  keyboard.setLockStates(kCapsLockOn | kScrollLockOn | kInsertOn);
  EXPECT_EQ(keyboard.flags(), kInsertOn | kAltHeld | kCapsLockOn | kScrollLockOn);
}

}  // namespace
}  // namespace platform
