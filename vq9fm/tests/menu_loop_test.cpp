// vq9fm from start to exit under a script: the command line of every menu item, the drive
// letter as typed, the cancels, the exits, the hard-disk confirmation and the warning when
// no usable drive letter was chosen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/host/host_program.h"
#include "testing/fat_tools.h"
#include "testing/final_screen.h"
#include "testing/script_run.h"
#include "testing/temp_folder.h"
#include "vq9fm/format_runs.h"
#include "vq9fm/radio.h"
#include "vq9fm/vq9fm.h"

namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::Not;
using vellicor_testing::fsckFat;
using vellicor_testing::lastSnapRow;

// The drive dialog opened from the bar and the key typed there.
std::string chooseDrive(const std::string& key) {
  return "hold alt\nrelease alt\nkey Enter\nkey " + key + "\n";
}

// The command lines a run gave to the command interpreter.
std::vector<std::string> commandsOf(const std::string& transcript) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while ((at = transcript.find("command ", at)) != std::string::npos) {
    if (at == 0 || transcript[at - 1] == '\n') {
      const auto end = transcript.find('\n', at);
      lines.push_back(transcript.substr(at + 8, end - at - 8));
    }
    at += 8;
  }
  return lines;
}

class Vq9fmRun : public ::testing::Test {
 protected:
  vellicor_testing::ScriptRun run(const std::string& script) {
    const auto program = [this](platform::Machine& machine, const std::string& tail) {
      vellicor_testing::FinalScreen keep{machine, final_};
      vq9fm::programMain(machine, tail);
    };
    return vellicor_testing::runScript(program, "", script, options_);
  }

  vellicor_testing::ScriptOptions options_;
  std::vector<platform::Cell> final_;
};

TEST(CommandLines, EveryFormatItemGivesItsSwitchesAfterTheDriveAsTyped) {
  struct Case {
    int menu;
    int item;
    const char* line;
  };
  const Case cases[] = {
      {2, 1, "format A: /1 /8 /4"}, {2, 2, "format A: /1 /4 /v"}, {3, 1, "format A: /4 /8"},
      {3, 2, "format A: /4 /v"},    {3, 3, "format A: /v"},       {4, 1, "format A: /v"},
      {4, 2, "format A: /v"},       {5, 1, "format A: /q"},       {5, 2, "format A: /q"},
      {5, 3, "format A: /q"},       {5, 4, "format A: /q"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vq9fm::formatCommandLine(c.menu, c.item, "A"), c.line) << c.menu << "," << c.item;
  }
  for (const auto& [menu, item] : {std::pair{2, 0}, {5, 0}, {1, 1}, {6, 0}, {7, 1}, {7, 2}}) {
    EXPECT_FALSE(vq9fm::formatCommandLine(menu, item, "A")) << menu << "," << item;
  }
}

TEST_F(Vq9fmRun, EveryMenuItemRunsItsCommandLineFromTheKeys) {
  struct Case {
    const char* keys;  // after the drive is chosen
    const char* line;
  };
  const Case cases[] = {
      {"key Alt+S\nkey 8", "format A: /1 /8 /4"}, {"key Alt+S\nkey 9", "format A: /1 /4 /v"},
      {"key Alt+D\nkey 8", "format A: /4 /8"},    {"key Alt+D\nkey 9", "format A: /4 /v"},
      {"key Alt+D\nkey 1", "format A: /v"},       {"key Alt+H\nkey 9", "format A: /v"},
      {"key Alt+H\nkey 1", "format A: /v"},       {"key Alt+Q\nkey 3", "format A: /q"},
      {"key Alt+Q\nkey 7", "format A: /q"},       {"key Alt+Q\nkey 1", "format A: /q"},
      {"key Alt+Q\nkey 4", "format A: /q"},       {"key Alt+F\ntype Y\nkey Enter", "format A:"},
  };
  for (const Case& c : cases) {
    const auto result = run(chooseDrive("A") + c.keys + "\nend\n");
    EXPECT_EQ(commandsOf(result.transcript), std::vector<std::string>{c.line}) << c.keys;
  }
}

TEST_F(Vq9fmRun, TheDriveLetterIsKeptExactlyAsTyped) {
  const auto lower = run(chooseDrive("a") + "key Alt+S\nkey 8\nend\n");
  EXPECT_EQ(commandsOf(lower.transcript), std::vector<std::string>{"format a: /1 /8 /4"});
  // A digit reaches format, which refuses it (the confirmation leaves its message on the
  // screen, below the box).
  const auto digit = run(chooseDrive("1") +
                         "key Alt+D\nkey 8\nkey Space\nkey Alt+F\ntype Y\nkey Enter\nsnap\nend\n");
  EXPECT_EQ(commandsOf(digit.transcript),
            (std::vector<std::string>{"format 1: /4 /8", "format 1:"}));
  EXPECT_THAT(lastSnapRow(digit.transcript, 9), HasSubstr("Invalid drive letter"));
}

TEST_F(Vq9fmRun, NoUsableDriveLetterRunsNothingAndWarns) {
  const char* choices[] = {"",  // no drive chosen yet
                           "hold alt\nrelease alt\nkey Enter\nkey F1\n",
                           "hold alt\nrelease alt\nkey Enter\nkey Ctrl+A\n",
                           "hold alt\nrelease alt\nkey Enter\nkey Space\n",
                           // Enter in the dialog forgets the drive chosen before.
                           "hold alt\nrelease alt\nkey Enter\nkey A\nhold alt\nrelease "
                           "alt\nkey Enter\nkey Enter\nwait 3s\n"};
  for (const char* choice : choices) {
    for (const char* item : {"key Alt+S\nkey 8\n", "key Alt+F\n"}) {
      const auto result = run(std::string(choice) + item + "snap\nend\n");
      EXPECT_TRUE(commandsOf(result.transcript).empty()) << choice << item;
      EXPECT_THAT(lastSnapRow(result.transcript, 4), HasSubstr("A drive letter must be entered"))
          << choice << item;
    }
  }
  EXPECT_FALSE(vq9fm::usableDriveLetter(std::string("\0;", 2)));
  EXPECT_TRUE(vq9fm::usableDriveLetter("b"));
}

TEST_F(Vq9fmRun, EscInAFormatMenuChangesNothing) {
  for (const char* title : {"S", "D", "H", "Q"}) {
    const auto result = run(chooseDrive("A") + "key Alt+" + title + "\nkey Esc\nsnap\nend\n");
    EXPECT_TRUE(commandsOf(result.transcript).empty()) << title;
    EXPECT_THAT(lastSnapRow(result.transcript, 3), Not(HasSubstr("Tracks"))) << title;
    EXPECT_THAT(lastSnapRow(result.transcript, 3), Not(HasSubstr("Quick Format"))) << title;
  }
}

TEST_F(Vq9fmRun, EscOnTheTitlesWithoutPullDownsOpensTheirScreens) {
  // Select Drive is current when the bar opens; Hard Drive Format is two titles left of it.
  const auto dialog = run("hold alt\nrelease alt\nkey Esc\nsnap\nend\n");
  EXPECT_THAT(lastSnapRow(dialog.transcript, 11), HasSubstr("Available Drives"));
  const auto confirm =
      run(chooseDrive("A") + "hold alt\nrelease alt\nkey Left Left Esc\nsnap\nend\n");
  EXPECT_THAT(lastSnapRow(confirm.transcript, 4),
              HasSubstr("Are you sure you wish to format this hard drive?"));
}

TEST_F(Vq9fmRun, TheHardDiskConfirmationTakesOnlyYOrN) {
  // "yes" formats nothing and keeps the drive; "n" starts over and forgets it.
  const auto yes =
      run(chooseDrive("A") + "key Alt+F\ntype yes\nkey Enter\nkey Alt+S\nkey 8\nend\n");
  EXPECT_EQ(commandsOf(yes.transcript), std::vector<std::string>{"format A: /1 /8 /4"});
  const auto no = run(chooseDrive("A") +
                      "key Alt+F\ntype n\nkey Enter\nsnap\nkey Alt+S\nkey "
                      "8\nsnap\nend\n");
  EXPECT_TRUE(commandsOf(no.transcript).empty());
  EXPECT_THAT(lastSnapRow(no.transcript, 4), HasSubstr("A drive letter must be entered"));
}

TEST_F(Vq9fmRun, TheExitSeparatorCannotBeChosenAndTheLoopGoesOn) {
  // Pressed on "Exit", released on the separator row of its box.
  const auto result = run("mouse 1 77 left\nmouse 4 70 left\nmouse 4 70\nsnap\nend\n");
  EXPECT_THAT(result.transcript, HasSubstr("exit ended"));
  EXPECT_THAT(lastSnapRow(result.transcript, 1), HasSubstr("Select Drive"));
  EXPECT_THAT(lastSnapRow(result.transcript, 4), Not(HasSubstr("Exit To")));
}

TEST_F(Vq9fmRun, ExitToDosLeavesAClearScreenInLightGreyOnBlack) {
  const auto result = run("key Alt+X\nkey D\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(std::all_of(final_.begin(), final_.end(), [](const platform::Cell& cell) {
    return cell == platform::Cell{' ', 0x07};
  }));
}

TEST_F(Vq9fmRun, ExitToMainHandsOverToTheMainShell) {
  vellicor_testing::TempFolder home("vellicor-vq9fm");
  fs::create_directories(home.path() / "drive_c" / "vqhome");
  std::ofstream(home.path() / "drive_c" / "vq9.cfg") << "C\r\n";
  std::ofstream(home.path() / "drive_c" / "vqhome" / "vq910") << "#!/bin/sh\n";
  options_.environment["VELLICOR_HOME"] = home.string();
  const auto result = run("key Alt+X\nkey M\n");
  EXPECT_THAT(result.transcript, HasSubstr("handover C:\\vqhome\\vq910"));
}

TEST_F(Vq9fmRun, QuickFormat144LeavesTheScreenAsFormatLeftIt) {
  vellicor_testing::TempFolder folder("vellicor-vq9fm");
  options_.environment["VELLICOR_DRIVES"] = "A=" + (folder.path() / "a.img").string();
  // format asks for the disk, finds no format on it and is told not to make one.
  const std::string answers = "key Enter\nkey n\nsnap\nend\n";
  const auto kept = run(chooseDrive("A") + "key Alt+Q\nkey 4\n" + answers);
  EXPECT_THAT(lastSnapRow(kept.transcript, 3), HasSubstr("and press ENTER when ready"));
  EXPECT_THAT(lastSnapRow(kept.transcript, 25), HasSubstr("Version 3.10"));
  const auto cleared = run(chooseDrive("A") + "key Alt+Q\nkey 3\n" + answers);
  EXPECT_THAT(lastSnapRow(cleared.transcript, 3), Not(HasSubstr("and press ENTER")));
  EXPECT_FALSE(fs::exists(folder.path() / "a.img"));
}

TEST_F(Vq9fmRun, HighDensityOnAnImageDriveMakesA144Floppy) {
  vellicor_testing::TempFolder folder("vellicor-vq9fm");
  const std::string image = (folder.path() / "a.img").string();
  options_.environment["VELLICOR_DRIVES"] = "A=" + image;
  run(chooseDrive("A") + "key Alt+H\nkey 1\nkey Enter\nkey Enter\nkey n\nend\n");
  ASSERT_TRUE(fs::exists(image));
  EXPECT_EQ(fs::file_size(image), 1474560u);
  EXPECT_TRUE(
      platform::runHostProgram({fsckFat(), "-n", image}, std::chrono::seconds(20)).succeeded());
  // Choosing C: formats nothing: format refuses the folder drive.
  const auto folderDrive = run(chooseDrive("C") + "key Alt+F\ntype Y\nkey Enter\nsnap\nend\n");
  EXPECT_EQ(commandsOf(folderDrive.transcript), std::vector<std::string>{"format C:"});
  // Its refusal below the confirmation box, whose border stays whole.
  EXPECT_THAT(lastSnapRow(folderDrive.transcript, 9),
              HasSubstr("Drive C: is a folder of this computer"));
  EXPECT_THAT(lastSnapRow(folderDrive.transcript, 7), HasSubstr("\xE2\x95\x98\xE2\x95\x90"));  // ╘═
  EXPECT_THAT(lastSnapRow(folderDrive.transcript, 7), HasSubstr("\xE2\x95\x9B"));  // ╛
}

}  // namespace
