// The script front-end driving programs: how keys, the clock, the mouse and the ends of a
// run reach the program and the transcript.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "demo_program.h"
#include "testing/script_run.h"

namespace platform::script {
namespace {

using namespace vellicor_testing;

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

void put(Machine& machine, int row, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    machine.video().setChar(row, static_cast<int>(i), static_cast<std::uint8_t>(text[i]));
  }
}

std::string row(const ScriptRun& run, int number) {
  return lastSnapRow(run.transcript, number);
}

// The lines of the transcript that are not part of a snapshot.
std::vector<std::string> eventLines(const std::string& transcript) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < transcript.size()) {
    const std::size_t end = transcript.find('\n', at);
    lines.push_back(transcript.substr(at, end - at));
    at = end + 1;
  }
  std::vector<std::string> events;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("--- ", 0) == 0) {
      i += std::stoi(lines[i].substr(lines[i].find_first_of("0123456789")));  // its rows
      continue;
    }
    events.push_back(lines[i]);
  }
  return events;
}

TEST(ScriptClock, StartsExactlyAtTheGivenSecond) {
  ScriptOptions options;
  options.clock = "2024-02-29 00:07:30";
  const ScriptRun run = runScript(script_demo::demoMain, "", "snap\n", options);
  EXPECT_EQ(row(run, 2).substr(0, 30), "02-29-2024 00:07:30 tick 8192 ");  // 450 s * 18.2 Hz
}

TEST(ScriptClock, WaitRunsTheProgramThroughEveryTickAndSecond) {
  // The idle loop of a menu program: one pass per tick and per change of second, counting
  // the ticks it saw.
  auto ticker = [](Machine& machine, const std::string&) {
    int passes = 0;
    const std::int64_t first = machine.clock().ticks();
    for (;;) {
      put(machine, 0,
          std::to_string(passes) + " " + std::to_string(machine.clock().ticks() - first) + " " +
              machine.clock().timeText());
      machine.waitForInputOrTick();
      ++passes;
    }
  };
  const ScriptRun run = runScript(ticker, "", "wait 18\nsnap\nwait 3600s\nsnap\n");
  // 18 ticks from 09:00:00 stay within its first second.
  EXPECT_THAT(run.transcript, HasSubstr("\n18 18 09:00:00 "));
  const Micros start = 9 * 3600 * 1'000'000LL;
  const Micros end = start + microsOfTick(18) + 3600'000'000LL;
  const std::int64_t ticks = tickOfMicros(end) - tickOfMicros(start);  // 65561
  std::int64_t secondsBetweenTicks = 0;  // second changes that fall between two ticks
  for (Micros at = start + 1'000'000; at <= end; at += 1'000'000) {
    if (microsOfTick(tickOfMicros(at)) != at) ++secondsBetweenTicks;
  }
  EXPECT_EQ(row(run, 1).substr(0, 21), std::to_string(ticks + secondsBetweenTicks) + " " +
                                           std::to_string(ticks) + " 10:00:00 ");
}

TEST(ScriptClock, APauseJumpsToItsEndAtOnce) {
  auto pauser = [](Machine& machine, const std::string&) {
    machine.pause(5'000'000);
    put(machine, 0, machine.clock().timeText());
    machine.waitForInput();
  };
  const ScriptRun run = runScript(pauser, "", "snap\n");
  EXPECT_EQ(row(run, 1).substr(0, 9), "09:00:05 ");
}

TEST(ScriptClock, AWaitForAKeyOrATimeOutHoldsTheClockUntilTheScriptMovesIt) {
  auto timed = [](Machine& machine, const std::string&) {
    put(machine, 0, "waiting");
    const bool key = machine.waitForInput(2'000'000);
    put(machine, 0, std::string(key ? "key     " : "time-out") + " " + machine.clock().timeText());
    machine.waitForInput();
  };
  const ScriptRun held = runScript(timed, "", "snap\nwait 1s\nsnap\nwait 5s\nsnap\n");
  ASSERT_EQ(snapsOf(held.transcript).size(), 3u);
  EXPECT_EQ(snapsOf(held.transcript)[1][0].substr(0, 8), "waiting ");  // after 1 s
  EXPECT_EQ(row(held, 1).substr(0, 18), "time-out 09:00:02 ");
  const ScriptRun keyed = runScript(timed, "", "wait 1s\nkey x\nsnap\n");
  EXPECT_EQ(row(keyed, 1).substr(0, 18), "key      09:00:01 ");
}

// Takes keys one by one and records each with the number of keys in the buffer then.
void keyLogger(Machine& machine, const std::string&) {
  std::string log;
  for (;;) {
    while (auto key = machine.keyboard().takeKey()) {
      log += key->ch ? static_cast<char>(key->ch) : '@';
      log += std::to_string(machine.keyboard().flags() & kAltHeld ? 9 : 0);
    }
    put(machine, 0, log);
    machine.keyboard().flags();  // as the idle loop of a menu program does
    machine.waitForInput();
  }
}

TEST(ScriptKeys, KeysArriveOneAtATimeAsTyped) {
  // A program that checks the buffer only now and then still sees no type-ahead.
  auto slowReader = [](Machine& machine, const std::string&) {
    std::string sizes;
    for (;;) {
      machine.waitForInput();
      sizes += std::to_string(machine.keyboard().peekKey() ? 1 : 0);
      machine.keyboard().discardTypeAhead();
      put(machine, 0, sizes);
      machine.pauseTicks(2);
    }
  };
  const ScriptRun run = runScript(slowReader, "", "key a b Enter\ntype xy\nsnap\n");
  EXPECT_EQ(row(run, 1).substr(0, 6), "11111 ");
}

TEST(ScriptKeys, TypeGivesEveryCharacterIncludingBlanks) {
  const ScriptRun run = runScript(keyLogger, "", "type  A b\nsnap\n");
  EXPECT_EQ(row(run, 1).substr(0, 9), " 0A0 0b0 ");
}

TEST(ScriptKeys, AltLetterIsTheHeldFlagThenThePlainLetterForAProgramThatLooks) {
  const ScriptRun run = runScript(keyLogger, "", "key Alt+E\nsnap\n");
  EXPECT_EQ(row(run, 1).substr(0, 3), "e9 ");  // read while Alt was still held
}

TEST(ScriptKeys, AltLetterIsTheBiosAltKeyForAProgramThatNeverLooks) {
  auto blind = [](Machine& machine, const std::string&) {
    machine.waitForInput();
    machine.waitForInput();
    const auto key = machine.keyboard().takeKey();
    machine.exit(key && key->ch == 0 ? key->scan : 1);
  };
  EXPECT_EQ(runScript(blind, "", "key Alt+E\n").exitCode, 0x12);
}

TEST(ScriptKeys, HoldAndReleaseChangeOnlyTheFlags) {
  auto flags = [](Machine& machine, const std::string&) {
    for (;;) {
      char text[8];
      std::snprintf(text, sizeof text, "%02X %d", machine.keyboard().flags(),
                    machine.keyboard().keyAvailable());
      put(machine, 0, text);
      machine.waitForInput();
    }
  };
  const ScriptRun run =
      runScript(flags, "", "hold alt\nhold ctrl\nhold shift\nsnap\nrelease ctrl\nsnap\n");
  EXPECT_THAT(run.transcript, HasSubstr("\n2E 0 "));  // Num Lock, Alt, Ctrl, left Shift
  EXPECT_EQ(row(run, 1).substr(0, 5), "2A 0 ");
}

TEST(ScriptMouse, ButtonChangesCountAsPressesAndReleases) {
  auto mouser = [](Machine& machine, const std::string&) {
    for (;;) {
      std::int16_t ax = 5, bx = 0, cx = 0, dx = 0;  // presses of the left button
      machine.mouse().call(ax, bx, cx, dx);
      const int presses = bx;
      ax = 6, bx = 0;
      machine.mouse().call(ax, bx, cx, dx);
      put(machine, 0,
          std::to_string(presses) + std::to_string(bx) + " " + std::to_string(cx / 8 + 1) + "," +
              std::to_string(dx / 8 + 1));
      machine.waitForInput();
    }
  };
  const ScriptRun run = runScript(mouser, "", "mouse 3 7 left\nsnap\nmouse 25 80\nsnap\n");
  EXPECT_THAT(run.transcript, HasSubstr("\n10 7,3 "));
  EXPECT_EQ(row(run, 1).substr(0, 8), "01 80,25");
}

TEST(ScriptScreen, SnapShowsGlyphsCursorAndEveryBlank) {
  auto drawer = [](Machine& machine, const std::string&) {
    const std::uint8_t bytes[] = {0xC9, 0xCD, 0x00, 0xFF, 0x01, 'A'};
    for (int i = 0; i < 6; ++i) machine.video().setChar(0, i, bytes[i]);
    machine.video().setCursor(9, 79);
    machine.video().setCursorVisible(false);
    machine.waitForInput();
  };
  const ScriptRun run = runScript(drawer, "", "snap\n");
  EXPECT_THAT(run.transcript, StartsWith("--- snap 25x80 cursor 10,80 off ---\n"));
  EXPECT_EQ(row(run, 1), "╔═  ☺A" + std::string(74, ' '));
  EXPECT_EQ(row(run, 25), std::string(80, ' '));
  EXPECT_EQ(eventLines(run.transcript), (std::vector<std::string>{"exit script-ended"}));
}

// An attrs row: 07 everywhere but the given cells (0-based columns).
std::string attrsRow(std::initializer_list<std::pair<int, const char*>> cells) {
  std::string line;
  for (int col = 0; col < 80; ++col) line += "07";
  for (const auto& [col, hex] : cells) line.replace(2 * col, 2, hex);
  return line + "\n";
}

TEST(ScriptScreen, AttrsShowTwoHexDigitsPerCellAndTheVisiblePointer) {
  auto painter = [](Machine& machine, const std::string& tail) {
    machine.video().setAttr(0, 0, 0x1E);
    machine.video().setAttr(0, 79, 0xF0);
    machine.video().setAttr(1, 1, 0x70);
    if (tail == "show") {
      std::int16_t ax = 1, bx = 0, cx = 0, dx = 0;
      machine.mouse().call(ax, bx, cx, dx);
    }
    for (;;) machine.waitForInput();
  };
  const std::string script = "mouse 2 2\nattrs\n";
  const std::string head = "--- attrs 25x80 ---\n" + attrsRow({{0, "1E"}, {79, "F0"}});
  const ScriptRun hidden = runScript(painter, "", script);
  EXPECT_THAT(hidden.transcript, StartsWith(head + attrsRow({{1, "70"}}) + attrsRow({})));
  const ScriptRun shown = runScript(painter, "show", script);
  EXPECT_THAT(shown.transcript, StartsWith(head + attrsRow({{1, "07"}}) + attrsRow({})));
}

struct EndCase {
  const char* script;
  std::vector<std::string> events;  // the transcript without its snaps
  int exitCode;
};

TEST(ScriptEnds, EachWayOutHasItsTranscriptAndExitCode) {
  const EndCase cases[] = {
      {"key b\n", {"tone 800 3", "exit script-ended"}, 3},
      {"key q\nsnap\n", {"exit 5"}, 5},
      {"end\nsnap\n", {"exit ended"}, 0},
      {"snap\nend\n", {"exit ended"}, 0},
      {"key h\n", {"exit script-ended"}, 3},  // no vq910 on drive C: the fatal report stays
      {"key p p q\n", {"exit 5"}, 5},         // queued keys still come after the script ends
      {"snap\nsnap\nbogus\n",
       {"script error line 3: unknown command \"bogus\"", "exit script-error"},
       2},
  };
  for (const EndCase& c : cases) {
    const ScriptRun run = runScript(script_demo::demoMain, "", c.script);
    EXPECT_EQ(eventLines(run.transcript), c.events) << c.script;
    EXPECT_EQ(run.exitCode, c.exitCode) << c.script;
  }
}

TEST(ScriptEnds, AHandOverIsRecordedWithItsDosPathAndEndsTheRun) {
  ScriptOptions options;
  const ScriptRun missing = runScript(script_demo::demoMain, "", "key h\nsnap\n", options);
  EXPECT_EQ(row(missing, 6).substr(0, 15), "File not found ");

  auto installer = [](Machine& machine, const std::string&) {
    const int handle = machine.dos().create("C:\\VQHOME\\VQ910.EXE").value();
    machine.dos().close(handle);
    script_demo::demoMain(machine, "");
  };
  const ScriptRun found = runScript(installer, "", "key h\nsnap\n");
  EXPECT_EQ(eventLines(found.transcript),
            (std::vector<std::string>{"handover C:\\vqhome\\vq910", "exit 0"}));
  EXPECT_EQ(found.exitCode, 0);
}

TEST(ScriptEnds, CommandLinesAreRecordedNotRunWithControlBytesShown) {
  auto formatter = [](Machine& machine, const std::string&) {
    platform::MachineObserver* observer = machine.frontEnd().machineObserver();
    const bool recorded = observer != nullptr;
    if (observer) observer->commandLine("format a: /q\x1b[2J");
    machine.exit(recorded ? 4 : 1);
  };
  const ScriptRun run = runScript(formatter, "", "");
  EXPECT_EQ(run.transcript, "command format a: /q\\x1B[2J\nexit 4\n");
}

TEST(ScriptScreen, SnapFollowsTheVideoMode) {
  auto tall = [](Machine& machine, const std::string&) {
    machine.video().setMode(43);
    machine.video().setChar(42, 0, 'Z');
    machine.waitForInput();
  };
  const ScriptRun run = runScript(tall, "", "snap\n");
  EXPECT_THAT(run.transcript, StartsWith("--- snap 43x80 cursor 1,1 on ---\n"));
  EXPECT_EQ(row(run, 43), "Z" + std::string(79, ' '));
}

}  // namespace
}  // namespace platform::script
