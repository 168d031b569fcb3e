// The stand-in's `keyb`: the layout it keeps, what it prints, and what it refuses.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/machine/machine.h"
#include "platform/machine/shell/keyb.h"
#include "testing/fake_machine.h"
#include "testing/temp_folder.h"

namespace {

using platform::KeyboardLayout;

// Each test gets a new Machine, so a layout set in one test does not reach the next; the default
// is US with code page 437.
class Keyb : public ::testing::Test {
 protected:
  Keyb() {
    platform::Settings settings;
    settings.drives.map(2, folder_.path().string());
    machine_ = std::make_unique<platform::Machine>(frontEnd_, streams_, settings);
    machine_->dos().setCurrentDrive(2);
  }
  // Runs the line with its output in a file and gives back what it wrote.
  std::string said(const std::string& line) {
    // The > empties said.txt on every call, so a silent command gives back "" and not the message
    // of the one before.
    machine_->runCommand(line + " > said.txt");
    std::ifstream in(folder_.path() / "said.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  int exitCode() const { return machine_->commands().lastExitCode(); }
  const KeyboardLayout& layout() { return machine_->keyboard().layout(); }

  vellicor_testing::TempFolder folder_{"vellicor-keyb"};
  vellicor_testing::FakeFrontEnd frontEnd_;
  vellicor_testing::FakeStreams streams_;
  std::unique_ptr<platform::Machine> machine_;
};

TEST_F(Keyb, AKnownCodeSetsTheLayoutSilentlyAndKeepsItForTheProcess) {
  EXPECT_EQ(said("keyb"), "Keyboard layout US, code page 437\r\n");
  EXPECT_EQ(said("keyb gr,437"), "");
  EXPECT_EQ(exitCode(), 0);
  // Codes are kept in lower case however they were typed, and printed in upper case.
  EXPECT_EQ(layout(), (KeyboardLayout{"gr", 437}));
  EXPECT_EQ(said("KEYB NO,865"), "");
  EXPECT_EQ(layout(), (KeyboardLayout{"no", 865}));
  // Without a code page the current one stays.
  EXPECT_EQ(said("keyb Sf"), "");
  EXPECT_EQ(layout(), (KeyboardLayout{"sf", 865}));
  EXPECT_EQ(said("keyb"), "Keyboard layout SF, code page 865\r\n");
}

TEST_F(Keyb, EveryCodeOfTheLayoutTableAndEveryCodePageIsKnown) {
  for (const char* code :
       {"be", "cf", "dk", "su", "fr", "gr", "it", "la", "nl", "no", "po", "sp", "sf", "uk", "us"}) {
    // Code and page are independent: each code is accepted with each page of this list.
    for (int page : {437, 850, 860, 863, 865}) {
      const std::string line = "keyb " + std::string(code) + "," + std::to_string(page);
      EXPECT_EQ(said(line), "") << line;
      EXPECT_EQ(layout(), (KeyboardLayout{code, page})) << line;
    }
  }
}

TEST_F(Keyb, WhatItRefusesChangesNothing) {
  // Starting from dk,865 and not from the default makes a fall back to US,437 show up as a change.
  said("keyb dk,865");
  struct Case {
    const char* line;
    const char* message;
  };
  // An unknown code is echoed in upper case, a code page as typed. 43x must be refused whole, not
  // read as 43. A missing code, a third part or a blank in place of the comma gives the usage
  // line.
  const Case cases[] = {
      {"keyb xx,437", "Unknown keyboard code: XX\r\n"},
      {"keyb de", "Unknown keyboard code: DE\r\n"},
      {"keyb gr,852", "Unknown code page: 852 (437, 850, 860, 863 or 865)\r\n"},
      {"keyb gr,43x", "Unknown code page: 43x (437, 850, 860, 863 or 865)\r\n"},
      {"keyb gr,437,keyboard.sys", "Usage: keyb [code[,code page]]\r\n"},
      {"keyb gr 437", "Usage: keyb [code[,code page]]\r\n"},
      {"keyb ,437", "Usage: keyb [code[,code page]]\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(said(c.line), c.message) << c.line;
    EXPECT_EQ(exitCode(), 1) << c.line;
    EXPECT_EQ(layout(), (KeyboardLayout{"dk", 865})) << c.line;
  }
}

TEST_F(Keyb, BehindNulItSaysNothingAndOnTheScreenItSaysItThere) {
  // NUL swallows the message but not the result: the exit code is still 1. The cursor also stays
  // at the origin, so the next message begins in cell 0,0, where its first letter is checked.
  machine_->runCommand("keyb zz > nul");
  EXPECT_EQ(exitCode(), 1);
  EXPECT_EQ(machine_->video().cell(0, 0).ch, ' ');
  machine_->runCommand("keyb zz");
  EXPECT_EQ(machine_->video().cell(0, 0).ch, 'U');  // "Unknown keyboard code: ZZ"
}

}  // namespace
