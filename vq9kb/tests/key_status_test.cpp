// The "Key Status" screen under a script, and the keyboard-flag routines behind it.

#include "vq9kb/key_status.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/fake_machine.h"
#include "vq9kb/keyboard_flags.h"
#include "vq9kb/tests/vq9kb_run.h"

namespace {

using ::testing::HasSubstr;
using Vq9kbKeyStatus = vq9kb::testing::Vq9kbRun;

using States = std::vector<std::string>;

// The states of row 13: Num, Caps, Scroll, Insert.
States states(const std::string& row13) {
  return {row13.substr(22, 3), row13.substr(32, 3), row13.substr(42, 3), row13.substr(52, 3)};
}

TEST_F(Vq9kbKeyStatus, TheScreen) {
  run("key Alt+s\nsnap\nattrs\nend\n");
  EXPECT_EQ(vq9kb::testing::centred(row(0, 6), "Keyboard Status  "), "Keyboard Status  ");
  EXPECT_EQ(row(0, 8).substr(13, 51), "\xD5" + std::string(49, '\xCD') + "\xB8");  // style 6
  EXPECT_EQ(row(0, 16).substr(13, 51), "\xD4" + std::string(49, '\xCD') + "\xBE");
  EXPECT_EQ(row(0, 9).substr(20, 8), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xBF");  // style 8
  EXPECT_EQ(row(0, 14).substr(50, 8), "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
  const States labels = {"NUM.", "CAPS", "SCRL", "INS."};
  const States locks = {"LOCK", "LOCK", "LOCK", "    "};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(row(0, 10).substr(22 + 10 * i, 4), labels[i]);
    EXPECT_EQ(row(0, 11).substr(22 + 10 * i, 4), locks[i]);
  }
  EXPECT_EQ(row(0, 18).substr(12, 54), "Press The Highlighted Letter To Toggle The Key Status ");
  EXPECT_EQ(states(row(0, 13)), (States{"ON ", "OFF", "OFF", "OFF"}));  // Num Lock on at start
  for (int col : {23, 33, 43, 53}) {
    EXPECT_EQ(attr(0, 10, col), 0x1C) << col;      // first letters light red on blue
    EXPECT_EQ(attr(0, 10, col + 1), 0x1E) << col;  // the rest yellow
  }
}

TEST_F(Vq9kbKeyStatus, EachLetterTogglesItsBitAndOtherKeysChangeNothing) {
  prepare_ = [](platform::Machine& machine) {
    machine.keyboard().setFlags(platform::kCapsLockOn | platform::kScrollLockOn);
  };
  run("key Alt+s\nsnap\nkey c\nsnap\nkey s\nsnap\nkey I\nsnap\nkey x 5 Space Up\nsnap\n"
      "key N\nsnap\nkey Enter\nsnap\nkey Alt+x d\n");
  EXPECT_EQ(states(row(0, 13)), (States{"OFF", "ON ", "ON ", "OFF"}));
  EXPECT_EQ(states(row(1, 13)), (States{"OFF", "OFF", "ON ", "OFF"}));
  EXPECT_EQ(states(row(2, 13)), (States{"OFF", "OFF", "OFF", "OFF"}));
  EXPECT_EQ(states(row(3, 13)), (States{"OFF", "OFF", "OFF", "ON "}));
  EXPECT_EQ(states(row(4, 13)), (States{"OFF", "OFF", "OFF", "ON "}));
  EXPECT_EQ(states(row(5, 13)), (States{"ON ", "OFF", "OFF", "ON "}));
  EXPECT_EQ(row(6, 13), std::string(80, ' '));  // Enter leaves, the work area blanked
  EXPECT_EQ(finalFlags_, platform::kNumLockOn | platform::kInsertOn);
}

TEST(KeyboardFlags, TheRoutinesOnTheFlagByte) {
  vellicor_testing::FakeMachine pc;
  platform::Machine& machine = pc.machine;
  machine.keyboard().setFlags(platform::kInsertOn | platform::kScrollLockOn | platform::kAltHeld);
  std::int16_t insert = 1, caps = 1, num = 1, scroll = 1;
  vq9kb::LOCKSTATES(machine, insert, caps, num, scroll);
  EXPECT_EQ((std::vector<int>{insert, caps, num, scroll}), (std::vector<int>{-1, 0, 0, -1}));
  EXPECT_EQ(vq9kb::KBFLAGTEST(machine, platform::kInsertOn), -1);
  EXPECT_EQ(vq9kb::KBFLAGTEST(machine, platform::kCapsLockOn), 0);
  vq9kb::KBFLAGSET(machine, platform::kCapsLockOn | platform::kNumLockOn);
  vq9kb::KBFLAGCLEAR(machine, platform::kInsertOn);
  EXPECT_EQ(machine.keyboard().flags(), platform::kCapsLockOn | platform::kNumLockOn |
                                            platform::kScrollLockOn | platform::kAltHeld);
  EXPECT_EQ(vq9kb::SCROLLLOCK(machine, 2), -1);  // only asks
  EXPECT_EQ(vq9kb::SCROLLLOCK(machine, -1), -1);
  EXPECT_EQ(vq9kb::SCROLLLOCK(machine, 0), 0);
  EXPECT_EQ(vq9kb::SCROLLLOCK(machine, 7), 0);
  EXPECT_EQ(vq9kb::SCROLLLOCK(machine, 1), -1);
  EXPECT_EQ(machine.keyboard().flags() & platform::kAltHeld, platform::kAltHeld);  // untouched
}

}  // namespace
