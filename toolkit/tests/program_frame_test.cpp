#include "toolkit/program_frame.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "testing/fake_machine.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/restart.h"

namespace {

using vellicor_testing::FakeMachine;

TEST(RunRestartable, TenThousandRestartsKeepTheStackFlat) {
  int entries = 0;
  std::uintptr_t firstDepth = 0;
  int deeper = 0;
  toolkit::runRestartable([&] {
    volatile char marker = 0;
    const auto depth = reinterpret_cast<std::uintptr_t>(&marker);
    if (entries == 0) firstDepth = depth;
    if (depth != firstDepth) ++deeper;
    if (++entries <= 10'000) toolkit::RESTART();
  });
  EXPECT_EQ(entries, 10'001);
  EXPECT_EQ(deeper, 0) << "the main routine was entered deeper in the stack";
}

TEST(RunRestartable, OtherExceptionsPassThrough) {
  EXPECT_THROW(toolkit::runRestartable([] {
                 throw platform::ProgramEnd{4, ""};
               }),
               platform::ProgramEnd);
}

TEST(MousePointer, ThreeHidesAndOneShowLeaveThePointerVisible) {
  FakeMachine pc;
  toolkit::MOUSEON(pc.machine);
  for (int i = 0; i < 3; ++i) toolkit::MOUSEOFF(pc.machine);
  toolkit::MOUSEON(pc.machine);
  EXPECT_TRUE(pc.machine.mouse().pointerVisible());
}

struct ActivationCase {
  const char* name;
  bool altHeld;
  int row;  // 1-based
  int buttons;
  bool activated;
};

class BarActivation : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(BarActivation, AltHeldOrTheLeftButtonAloneOnRowOne) {
  FakeMachine pc;
  const ActivationCase& c = GetParam();
  if (c.altHeld) pc.machine.keyboard().holdModifier(platform::kAltHeld, true);
  pc.machine.mouse().update(c.row - 1, 30, c.buttons);
  EXPECT_EQ(toolkit::barActivated(pc.machine), c.activated);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BarActivation,
    ::testing::Values(ActivationCase{"AltHeld", true, 10, 0, true},
                      ActivationCase{"LeftOnTheBar", false, 1, platform::kLeftButton, true},
                      ActivationCase{"LeftBelowTheBar", false, 2, platform::kLeftButton, false},
                      ActivationCase{"RightOnTheBar", false, 1, platform::kRightButton, false},
                      ActivationCase{"BothOnTheBar", false, 1, 3, false},
                      ActivationCase{"Nothing", false, 1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RedrawBar, DrawsTheBarInBlackOnGreyAndKeepsThePointerAsItWas) {
  FakeMachine pc;
  console::Console con(pc.machine);
  toolkit::MOUSEON(pc.machine);
  toolkit::redrawBar(con, "  One  Two");
  EXPECT_EQ(pc.row(1).substr(0, 10), "  One  Two");
  EXPECT_EQ(pc.cell(1, 3).attr, 0x70);
  EXPECT_TRUE(pc.machine.mouse().pointerVisible());
}

TEST(MenuProgramArgs, TheSuitesArgumentsWithTheMouseAsTheOptionsSay) {
  const toolkit::PulldownArgs on = toolkit::menuProgramArgs(true);
  EXPECT_EQ(on.mouseOn, 1);
  EXPECT_EQ(toolkit::menuProgramArgs(false).mouseOn, 0);
  EXPECT_EQ(on.normalAttr, 112);
  EXPECT_EQ(on.hotAttr, 124);
  EXPECT_EQ(on.selectAttr, 7);
  EXPECT_EQ(on.disabledAttr, 7);
  EXPECT_EQ(on.closeOnExit, 1);
  EXPECT_EQ(on.shadowCode, 4);
  EXPECT_EQ(on.beepOn, 1);
}

}  // namespace
