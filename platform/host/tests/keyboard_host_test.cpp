// The host effects of the stand-in keyboard, with fake setxkbmap, xset, loadkeys and
// kbdrate on PATH that record their arguments.

#include "platform/host/keyboard_host.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/machine/machine.h"
#include "testing/fake_host_tools.h"
#include "testing/fake_machine.h"

namespace {

using platform::HostKeyboardKind;
using platform::KeyboardHost;
using Calls = std::vector<std::string>;

const std::vector<std::string> kAllTools = {"setxkbmap", "xset", "loadkeys", "kbdrate"};

// A machine whose settings reach the host keyboard of an X11 session, or not.
std::unique_ptr<vellicor_testing::FakeMachine> machineWith(platform::KeyboardHostMode mode) {
  // The X11 session is set in both modes, so with Off it is the mode alone that keeps calls from
  // the host.
  platform::Settings settings;
  settings.keyboardHost = mode;
  settings.x11Session = true;
  return std::make_unique<vellicor_testing::FakeMachine>(settings);
}

// Each layout is set on all three kinds of host in turn. The calls are recorded as the tool and
// its arguments joined by bars, so a case expects setxkbmap first, then loadkeys, and no third
// entry, as the kind None runs nothing.
TEST(KeyboardHost, EachLayoutGivesItsXkbLayoutAndItsConsoleKeymap) {
  struct Case {
    const char* code;
    Calls calls;
  };
  const Case cases[] = {
      {"be", {"setxkbmap|be", "loadkeys|be-latin1"}},
      {"cf", {"setxkbmap|ca", "loadkeys|cf"}},
      {"dk", {"setxkbmap|dk", "loadkeys|dk-latin1"}},
      {"su", {"setxkbmap|se", "loadkeys|se-latin1"}},
      {"fr", {"setxkbmap|fr", "loadkeys|fr-latin1"}},
      {"gr", {"setxkbmap|de", "loadkeys|de-latin1"}},
      {"it", {"setxkbmap|it", "loadkeys|it"}},
      {"la", {"setxkbmap|latam", "loadkeys|la-latin1"}},
      {"nl", {"setxkbmap|nl", "loadkeys|nl"}},
      {"no", {"setxkbmap|no", "loadkeys|no-latin1"}},
      {"po", {"setxkbmap|pt", "loadkeys|pt-latin1"}},
      {"sp", {"setxkbmap|es", "loadkeys|es"}},
      {"sf", {"setxkbmap|ch|-variant|fr", "loadkeys|fr_CH-latin1"}},
      {"uk", {"setxkbmap|gb", "loadkeys|uk"}},
      {"us", {"setxkbmap|us", "loadkeys|us"}},
  };
  // A layout added to knownLayouts() without a case here fails the test.
  ASSERT_EQ(platform::knownLayouts().size(), std::size(cases));
  for (const Case& c : cases) {
    // Made anew for each case, so that its record holds the calls of that layout only.
    vellicor_testing::FakeHostTools tools(kAllTools);
    const platform::KnownLayout* layout = platform::findLayout(c.code);
    ASSERT_NE(layout, nullptr) << c.code;
    KeyboardHost(HostKeyboardKind::X11).setLayout(*layout);
    KeyboardHost(HostKeyboardKind::Console).setLayout(*layout);
    KeyboardHost(HostKeyboardKind::None).setLayout(*layout);
    EXPECT_EQ(tools.calls(), c.calls) << c.code;
  }
}

// Delays count in steps of 250 ms starting at 250, so 0 gives 250, 2 gives 750 and 3 gives 1000.
// Rates are codes where a higher one is slower: 12 is 10.0 a second and 31 is 2.0. xset gets the
// rate rounded to a whole number, so 10.9 becomes 11, while kbdrate gets one decimal.
TEST(KeyboardHost, TypematicValuesAsXsetAndKbdrateTakeThem) {
  vellicor_testing::FakeHostTools tools(kAllTools);
  KeyboardHost(HostKeyboardKind::X11).setTypematic(2, 12);
  KeyboardHost(HostKeyboardKind::X11).setTypematic(0, 11);  // 10.9 a second
  KeyboardHost(HostKeyboardKind::Console).setTypematic(2, 12);
  KeyboardHost(HostKeyboardKind::Console).setTypematic(3, 31);
  KeyboardHost(HostKeyboardKind::None).setTypematic(1, 1);
  EXPECT_EQ(tools.calls(), (Calls{"xset|r|rate|750|10", "xset|r|rate|250|11",
                                  "kbdrate|-s|-d|750|-r|10.0", "kbdrate|-s|-d|1000|-r|2.0"}));
}

// With Off, both keyb and the typematic call leave the host alone, while the emulated keyboard
// still changes its layout. The same tools then serve the second machine, whose one expected call
// also shows that the first made none.
TEST(KeyboardHost, KeybUnderX11RunsSetxkbmapAndOffRunsNothing) {
  vellicor_testing::FakeHostTools tools(kAllTools);
  auto pc = machineWith(platform::KeyboardHostMode::Off);
  pc->machine.runCommand("keyb gr,437 > nul");
  pc->machine.setTypematicRate(2, 12);
  EXPECT_EQ(tools.calls(), Calls{});
  EXPECT_EQ(pc->machine.keyboard().layout().code, "gr");  // the stand-in took it

  pc = machineWith(platform::KeyboardHostMode::Auto);
  pc->machine.runCommand("keyb gr,437 > nul");
  pc->machine.runCommand("keyb xx,437 > nul");  // refused: nothing reaches the host
  EXPECT_EQ(tools.calls(), Calls{"setxkbmap|de"});
}

TEST(KeyboardHost, TheTypematicServiceTellsEveryCallAndPassesOnlyOnesInRange) {
  vellicor_testing::FakeHostTools tools(kAllTools);
  // One object is both the front end and its own observer, so the test sees each typematic call
  // with the values as they were passed, before any check of their range.
  struct Recorder : vellicor_testing::FakeFrontEnd, platform::MachineObserver {
    platform::MachineObserver* machineObserver() override { return this; }
    void commandLine(const std::string&) override {}
    void typematicCall(int delay, int rate) override {
      seen.push_back(std::to_string(delay) + " " + std::to_string(rate));
    }
    Calls seen;
  } frontEnd;
  vellicor_testing::FakeStreams streams;
  platform::Settings settings;
  settings.keyboardHost = platform::KeyboardHostMode::Auto;
  settings.x11Session = true;
  platform::Machine machine(frontEnd, streams, settings);
  machine.setTypematicRate(2, 12);
  // A delay of 9 and a rate of 255 are out of range. The observer is still told of both calls, but
  // neither reaches xset nor changes the 2 and 12 the keyboard holds; a call with one bad value is
  // dropped whole, its good value included.
  machine.setTypematicRate(9, 12);
  machine.setTypematicRate(0, 255);
  EXPECT_EQ(frontEnd.seen, (Calls{"2 12", "9 12", "0 255"}));
  EXPECT_EQ(tools.calls(), Calls{"xset|r|rate|750|10"});
  EXPECT_EQ(machine.keyboard().typematicDelay(), 2);
  EXPECT_EQ(machine.keyboard().typematicRate(), 12);
}

// The host keyboard is an extra: keyb ends with exit code 0, prints nothing and changes the
// emulated layout even when setxkbmap is missing. The block destroys the empty set of tools before
// the failing set is made, so the two never stand at once.
TEST(KeyboardHost, AMissingOrFailingToolIsSilent) {
  {
    vellicor_testing::FakeHostTools none({});  // PATH holds no tool at all
    auto pc = machineWith(platform::KeyboardHostMode::Auto);
    pc->machine.runCommand("keyb fr,437");
    pc->machine.setTypematicRate(1, 5);
    EXPECT_EQ(pc->machine.commands().lastExitCode(), 0);
    EXPECT_EQ(pc->trimmedRow(1), "");  // nothing on the screen
    EXPECT_EQ(pc->machine.keyboard().layout().code, "fr");
  }
  vellicor_testing::FakeHostTools failing(kAllTools, 1);
  auto pc = machineWith(platform::KeyboardHostMode::Auto);
  pc->machine.runCommand("keyb uk,437");
  EXPECT_EQ(pc->machine.commands().lastExitCode(), 0);
  EXPECT_EQ(pc->trimmedRow(1), "");  // the tool's own output is thrown away
  // The call is on record, so the tool did run and its failure was ignored, rather than the call
  // being skipped.
  EXPECT_EQ(failing.calls(), Calls{"setxkbmap|gb"});
}

// Follows the lock states both ways. At the start the console's states replace the keyboard's;
// later the keyboard's changes go to the console, but only when the machine next waits.
TEST(KeyboardHost, OnAConsoleTheLockStatesAreReadAtStartAndWrittenBackAtTheNextWait) {
  std::vector<int> written;
  // The reader always answers Caps Lock and Scroll Lock on, and the writer notes each value it is
  // given, so the test sees both how often the lights are set and to what.
  const platform::ConsoleLockAccess locks{
      [] { return std::optional<std::uint8_t>(platform::kCapsLockOn | platform::kScrollLockOn); },
      [&](std::uint8_t flags) { written.push_back(flags); }};
  vellicor_testing::FakeMachine pc;
  platform::Keyboard& keyboard = pc.machine.keyboard();
  keyboard.setFlags(platform::kNumLockOn | platform::kInsertOn);
  pc.machine.useKeyboardHost(KeyboardHost(HostKeyboardKind::Console, locks));
  // Num Lock was on and is now off, since the console had it off. Insert is no lock state of the
  // console and keeps its value.
  EXPECT_EQ(keyboard.flags(),
            platform::kCapsLockOn | platform::kScrollLockOn | platform::kInsertOn);
  pc.machine.pause(1000);
  EXPECT_TRUE(written.empty());  // nothing changed yet
  // Two separate changes before the next wait: Caps Lock and Insert go off, then Num Lock and Alt
  // come on.
  keyboard.setFlags(keyboard.flags() & ~platform::kCapsLockOn & ~platform::kInsertOn);
  keyboard.setFlags(keyboard.flags() | platform::kNumLockOn | platform::kAltHeld);
  EXPECT_TRUE(written.empty());  // the keyboard's next service brings the lights in line
  pc.machine.pause(1000);
  pc.machine.pause(1000);
  // Both changes reach the console as one write, and the second pause adds none because nothing
  // changed in between. Alt is held but left out, as only the lock bits are passed on.
  EXPECT_EQ(written, (std::vector<int>{platform::kNumLockOn | platform::kScrollLockOn}));
}

TEST(KeyboardHost, NoLockStatesWhereThereIsNoConsole) {
  EXPECT_EQ(KeyboardHost(HostKeyboardKind::X11).readLocks(), std::nullopt);
  EXPECT_EQ(KeyboardHost(HostKeyboardKind::None).readLocks(), std::nullopt);
  KeyboardHost(HostKeyboardKind::None).writeLocks(0x70);  // does nothing, fails nothing
}

}  // namespace
