// vq9cl from start to exit under a script: activation by Alt and by the mouse, the
// dispatch, the exits and hand-overs, RESTART and the status line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "testing/script_run.h"
#include "testing/temp_folder.h"
#include "vq9cl/tests/tool_run.h"
#include "vq9cl/vq9cl.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using vellicor_testing::blocksOf;
using vq9cl::testing::screenBytes;

// A home of the test's own, so that drive C: (and a drive D:) can be prepared.
class Vq9clRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(driveC() / "vqhome");
    config("C\r\n");
    options_.environment["VELLICOR_HOME"] = home_.string();
  }

  fs::path driveC() const { return home_ / "drive_c"; }
  void config(const std::string& text) { std::ofstream(driveC() / "vq9.cfg") << text; }
  void program(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n";
  }
  // Drive D: as a folder of its own.
  fs::path driveD() {
    const fs::path d = home_ / "drive_d";
    fs::create_directories(d);
    options_.environment["VELLICOR_DRIVES"] = "D=" + d.string();
    return d;
  }

  // Runs vq9cl and keeps the screen it leaves behind, however it ends.
  vellicor_testing::ScriptRun run(const std::string& script, const std::string& tail = "") {
    const auto program = [this](platform::Machine& machine, const std::string& commandTail) {
      struct KeepScreen {
        platform::Machine& machine;
        std::vector<platform::Cell>& cells;
        ~KeepScreen() {
          cells.clear();
          for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 80; ++c) cells.push_back(machine.video().cell(r, c));
        }
      } keep{machine, final_};
      vq9cl::programMain(machine, commandTail);
    };
    last_ = vellicor_testing::runScript(program, tail, script, options_);
    return last_;
  }
  // The screen vq9cl left, 1-based.
  platform::Cell finalCell(int r, int c) const {
    return final_.at(static_cast<std::size_t>((r - 1) * 80 + (c - 1)));
  }
  bool finalScreenIs(platform::Cell blank) const {
    return std::all_of(final_.begin(), final_.end(),
                       [&](const auto& cell) { return cell == blank; });
  }
  // Row r (1-based) of snap n (0-based), as screen bytes.
  std::string row(std::size_t snap, int r) const {
    const auto snaps = blocksOf(last_.transcript, "--- snap ");
    return screenBytes(snaps.at(snap).at(static_cast<std::size_t>(r - 1)));
  }
  std::size_t snapCount() const { return blocksOf(last_.transcript, "--- snap ").size(); }
  // The attribute of (r, c) in attrs block n.
  int attr(std::size_t n, int r, int c) const {
    return vq9cl::testing::attrAt(blocksOf(last_.transcript, "--- attrs ").at(n), r, c);
  }

  vellicor_testing::TempFolder folder_{"vellicor-vq9cl"};
  fs::path home_ = folder_.path();
  vellicor_testing::ScriptOptions options_;
  vellicor_testing::ScriptRun last_;
  std::vector<platform::Cell> final_;
};

const std::string kBar =
    "  English-Metric   Metric-English   Time   Date   Numeric                  Exit ";

TEST_F(Vq9clRun, StartsWithTheBarTheStatusLineAndTheBanner) {
  run("snap\nend\n");
  EXPECT_EQ(row(0, 1), kBar);
  EXPECT_EQ(row(0, 2).substr(0, 26), "Wednesday, January 01 1992");
  EXPECT_EQ(row(0, 2).substr(67), " 9:00:00 a.m.");
  EXPECT_THAT(row(0, 25), HasSubstr("Version 3.10"));
}

TEST_F(Vq9clRun, AConversionChosenWithAltAndItsHotLetter) {
  run("key Alt+M\nkey m\ntype 2\nkey Enter\nsnap\nkey x\nsnap\nend\n");
  EXPECT_THAT(row(0, 5), HasSubstr("kilometers ="));
  EXPECT_THAT(row(0, 5), HasSubstr("miles"));
  EXPECT_EQ(row(1, 5), std::string(80, ' '));  // the work area blanked afterwards
  EXPECT_EQ(row(1, 1), kBar);
}

TEST_F(Vq9clRun, AConversionChosenWithTheMouse) {
  // Press on "English-Metric", drag to "Feet - Meters" (row 2 + 3), release.
  run("mouse 1 5 left\nmouse 5 8 left\nmouse 5 8 none\ntype 10\nkey Enter\nsnap\nend\n");
  EXPECT_THAT(row(0, 5), HasSubstr("10 feet ="));
}

TEST_F(Vq9clRun, AltOpensNothingAtOnceButHighlightsTheFirstTitle) {
  options_.environment["VELLICOR_SOUND"] = "off";
  run("hold alt\nrelease alt\nattrs\nkey Esc\nend\n");
  EXPECT_EQ(attr(0, 1, 2), 7);     // " English-Metric " highlighted
  EXPECT_EQ(attr(0, 1, 3), 12);    // its hot letter, light red on black
  EXPECT_EQ(attr(0, 1, 20), 124);  // the other hot letters light red on grey
  EXPECT_EQ(attr(0, 1, 52), 124);  // the u of Numeric
  EXPECT_EQ(attr(0, 1, 76), 124);
  EXPECT_EQ(attr(0, 3, 3), 0x1E);  // no box
}

TEST_F(Vq9clRun, ELetterOpensEnglishMetricNeverExit) {
  run("hold alt\nrelease alt\nkey e\nsnap\nkey Esc\nend\n");
  EXPECT_EQ(row(0, 3).substr(1, 24), "\xB3 Inches - Millimeters \xB3");
}

TEST_F(Vq9clRun, PgUpChoosesInchesMillimetersAsTheLetterI) {
  run("key Alt+E\nkey PgUp\ntype 3\nkey Enter\nsnap\nend\n");
  EXPECT_THAT(row(0, 5), HasSubstr("inches ="));
  EXPECT_THAT(row(0, 5), HasSubstr("millimeters"));
}

TEST_F(Vq9clRun, TheExitBoxIsShiftedToEndAtColumn78) {
  run("key Alt+E\nkey Left\nsnap\nkey Esc\nend\n");
  EXPECT_EQ(row(0, 2)[62], '\xDA');  // column 63
  EXPECT_EQ(row(0, 2)[77], '\xBF');  // column 78
  EXPECT_EQ(row(0, 3).substr(63, 14), " Exit To DOS  ");
}

TEST_F(Vq9clRun, ExitToDosLeavesAClearScreenInGreyOnBlack) {
  const auto result = run("key Alt+E\nkey Left d\nsnap\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_THAT(result.transcript, HasSubstr("exit 0"));
  EXPECT_EQ(snapCount(), 0u);  // the program ended before the script could snap
  EXPECT_TRUE(finalScreenIs({' ', 0x07}));
}

TEST_F(Vq9clRun, EscOnTheExitMenuEndsAtOnceWithoutClearing) {
  const auto result = run("key Alt+E\nkey Left\nkey Esc\nsnap\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_THAT(result.transcript, HasSubstr("exit 0"));
  EXPECT_EQ(snapCount(), 0u);
  EXPECT_EQ(finalCell(1, 3).ch, 'E');  // the bar, redrawn, and the banner stay
  EXPECT_EQ(finalCell(1, 3).attr, 112);
  EXPECT_EQ(finalCell(2, 1).ch, 'W');
  EXPECT_EQ(finalCell(25, 1).ch, 'V');
}

TEST_F(Vq9clRun, ExitToMainHandsOverToTheShellOnTheDriveOfTheConfiguration) {
  program(driveD() / "vqhome" / "VQ910.EXE");
  config("D\r\nignored second line\r\n");
  const auto result = run("key Alt+E\nkey Left m\n");
  EXPECT_THAT(result.transcript, HasSubstr("handover D:\\vqhome\\vq910\n"));
  EXPECT_EQ(result.exitCode, 0);
}

TEST_F(Vq9clRun, TheHostProgramWithoutAnExtensionIsFoundToo) {
  program(driveC() / "vqhome" / "vq910");
  config("C\n");
  const auto result = run("key Alt+E\nkey Left m\n");
  EXPECT_THAT(result.transcript, HasSubstr("handover C:\\vqhome\\vq910\n"));
}

struct BadConfig {
  const char* name;
  const char* config;  // nullptr: no file at all
  const char* report;
};

class Vq9clBadConfig : public Vq9clRun, public ::testing::WithParamInterface<BadConfig> {};

TEST_P(Vq9clBadConfig, EndsWithTheFatalErrorReport) {
  program(driveD() / "vqhome" / "vq910.exe");
  if (GetParam().config) {
    config(GetParam().config);
  } else {
    fs::remove(driveC() / "vq9.cfg");
  }
  const auto result = run("key Alt+E\nkey Left m\nsnap\nkey x\n");
  EXPECT_THAT(result.transcript, Not(HasSubstr("handover")));
  EXPECT_EQ(row(0, 1).substr(0, std::string(GetParam().report).size()), GetParam().report);
  EXPECT_EQ(row(0, 2).substr(0, 31), "Hit any key to return to system");
  EXPECT_NE(result.exitCode, 0);
  EXPECT_THAT(result.transcript, Not(HasSubstr("exit script-ended")));  // it ended after the key
}

INSTANTIATE_TEST_SUITE_P(Configs, Vq9clBadConfig,
                         ::testing::Values(BadConfig{"NoFile", nullptr, "File not found"},
                                           BadConfig{"DriveWithAColon", "D:\r\n", "File not found"},
                                           BadConfig{"WrongDrive", "Q\n", "File not found"},
                                           BadConfig{"EmptyFile", "", "Input past end of file"},
                                           BadConfig{"EmptyLine", "\r\n", "File not found"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vq9clRun, NumericHandsOverOnEnterAndOnEsc) {
  for (const char* keys : {"key Alt+u\n", "key Alt+E\nkey Right Right Right Right Esc\n"}) {
    program(driveC() / "vqhome" / "vq9rc");
    const auto result = run(keys);
    EXPECT_THAT(result.transcript, HasSubstr("handover C:\\vqhome\\vq9rc\n")) << keys;
  }
}

TEST_F(Vq9clRun, PressOnTimeAndDragToWorldClockHandsOver) {
  program(driveC() / "vqhome" / "vq9wc");
  const auto result = run("mouse 1 38 left\nmouse 4 40 left\nmouse 7 40 left\nmouse 7 40 none\n");
  EXPECT_THAT(result.transcript, HasSubstr("handover C:\\vqhome\\vq9wc\n"));
}

TEST_F(Vq9clRun, ClickDateThenClickItAgainClosesWithoutABeepAndNothingRuns) {
  const auto result =
      run("mouse 1 45 left\nmouse 1 45 none\nsnap\nattrs\nmouse 1 45 left\nmouse 1 45 "
          "none\nsnap\nend\n");
  EXPECT_EQ(row(0, 3).substr(43, 20), " Julian Calculator  ");
  EXPECT_EQ(attr(0, 3, 46), 7);  // highlighted after the first release
  EXPECT_THAT(result.transcript, Not(HasSubstr("tone")));
  EXPECT_EQ(row(1, 3), std::string(80, ' '));
  EXPECT_EQ(row(1, 1), kBar);
}

TEST_F(Vq9clRun, TheRightButtonOnTheBarDoesNothingWhileIdle) {
  run("mouse 1 45 right\nmouse 1 45 none\nsnap\nend\n");
  EXPECT_EQ(row(0, 3), std::string(80, ' '));
  EXPECT_THAT(last_.transcript, Not(HasSubstr("tone")));
}

TEST_F(Vq9clRun, AClickOnAGapOfTheBarActivatesWithNoTitleHighlighted) {
  run("mouse 1 60 left\nmouse 1 60 none\nattrs\nkey Enter\nsnap\nkey Esc\nend\n");
  for (int c = 1; c <= 80; ++c) {
    if (c != 60) {
      EXPECT_EQ(attr(0, 1, c), 112) << c;  // 60: under the mouse pointer
    }
  }
  // The engine is still active: Enter opens the menu used last, "English-Metric".
  EXPECT_EQ(row(0, 3).substr(1, 24), "\xB3 Inches - Millimeters \xB3");
}

TEST_F(Vq9clRun, TheNextActivationStartsOnTheMenuUsedLast) {
  run("key Alt+D\nkey j\ntype 1992001\nkey Enter\nsnap\nkey x\nhold alt\nrelease alt\nattrs\n"
      "key Esc\nend\n");
  EXPECT_THAT(row(0, 7), HasSubstr("The date is:  01-01-1992"));
  EXPECT_EQ(attr(0, 1, 45), 7);  // "Date"
  EXPECT_EQ(attr(0, 1, 4), 112);
}

TEST_F(Vq9clRun, ARestartStartsAfreshOnTheFirstMenu) {
  // The leap-year calculator restarts the program after its answer.
  run("key Alt+D\nkey l\ntype 1992\nkey Enter\nkey x\nsnap\nhold alt\nrelease alt\nattrs\n"
      "key Esc\nend\n");
  EXPECT_EQ(row(0, 1), kBar);
  EXPECT_THAT(row(0, 25), HasSubstr("Version 3.10"));
  EXPECT_EQ(row(0, 5), std::string(80, ' '));
  EXPECT_EQ(attr(0, 1, 4), 7);  // "English-Metric", not "Date"
  EXPECT_EQ(attr(0, 1, 45), 112);
}

TEST_F(Vq9clRun, TenThousandRestartsLeaveTheProgramAsAtItsStart) {
  std::string script;
  for (int i = 0; i < 10'000; ++i) script += "key Alt+D\nkey l\ntype 1992\nkey Enter\nkey x\n";
  script += "snap\nkey Alt+E\nkey Enter\ntype 1\nkey Enter\nsnap\nend\n";
  const auto result = run(script);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(row(0, 1), kBar);
  EXPECT_EQ(row(0, 5), std::string(80, ' '));
  EXPECT_THAT(row(1, 5), HasSubstr("1 inches = 25.4 millimeters"));
}

TEST_F(Vq9clRun, TheClockOnTheStatusLineFollowsTheSystemClockWhileIdle) {
  options_.clock = "1992-01-01 11:59:58";
  run("snap\nwait 1s\nsnap\nwait 1s\nsnap\nend\n");
  EXPECT_EQ(row(0, 2).substr(67), "11:59:58 a.m.");
  EXPECT_EQ(row(1, 2).substr(67), "11:59:59 a.m.");
  EXPECT_EQ(row(2, 2).substr(67), "12:00:00 p.m.");
}

TEST_F(Vq9clRun, TheImOptionSwitchesTheMenuMouseOff) {
  // The idle loop still sees the click on the bar; the engine then ignores the mouse.
  run("mouse 1 45 left\nmouse 1 45 none\nmouse 1 45 left\nmouse 1 45 none\nkey Enter\nsnap\n"
      "key Esc Esc\nend\n",
      "simple");
  EXPECT_EQ(row(0, 3).substr(1, 24), "\xB3 Inches - Millimeters \xB3");
}

}  // namespace
