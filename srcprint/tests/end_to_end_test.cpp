// The real srcprint binary with the printer settings of the environment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "testing/dos_temp_tree.h"

namespace {

const std::string kBinary = VELLICOR_BINARY_DIR "/srcprint/srcprint";

std::string contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class SrcprintEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access(kBinary.c_str(), X_OK) != 0) FAIL() << "srcprint is not built";
    tree_.folder("src");
    tree_.file("src/main.pas", "program m;\r\n{$I Defs.Inc}\r\nend.\r\n");
    tree_.file("src/defs.inc", "const x = 1;\n");
  }
  // Runs srcprint in src/ with these settings; returns the exit code and the screen text.
  int run(const std::string& arguments, const std::string& settings, std::string& screen) {
    const std::string command = "cd '" + tree_.path("src") + "' && VELLICOR_HOME='" +
                                tree_.path("home") + "' " + settings + " '" + kBinary + "' " +
                                arguments + " </dev/null 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    screen.clear();
    while (pipe && fgets(buffer, sizeof buffer, pipe)) screen += buffer;
    const int status = pipe ? pclose(pipe) : -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  vellicor_testing::TempTree tree_;
};

const std::string kListing = "\r\n\r\n\r\nprogram m;\r\nconst x = 1;\r\nend.\r\n\f";

TEST_F(SrcprintEndToEnd, DefaultPrinterIsLpt1PrnOnDriveC) {
  std::string screen;
  EXPECT_EQ(run("main.pas", "", screen), 0);
  EXPECT_EQ(screen, "Printing the source code.  Please wait. \n");
  EXPECT_EQ(contents(tree_.path("home/drive_c/LPT1.PRN")), kListing);
}

TEST_F(SrcprintEndToEnd, PrinterFileAndCommandFromTheEnvironment) {
  std::string screen;
  EXPECT_EQ(run("MAIN.PAS", "VELLICOR_LPT1='" + tree_.path("out.prn") + "'", screen), 0);
  EXPECT_EQ(run("MAIN.PAS", "VELLICOR_LPT1='" + tree_.path("out.prn") + "'", screen), 0);
  EXPECT_EQ(contents(tree_.path("out.prn")), kListing + kListing);  // appended
  EXPECT_EQ(run("main.pas", "VELLICOR_LPT1='|sh -c cat>" + tree_.path("piped.prn") + "'", screen),
            0);
  EXPECT_EQ(contents(tree_.path("piped.prn")), kListing);
  // A print command that takes every byte and then fails: the failure shows at the end.
  EXPECT_EQ(run("main.pas", "VELLICOR_LPT1='|sh -c cat>/dev/null;false'", screen), 29);
  EXPECT_EQ(screen,
            "Printing the source code.  Please wait. \n"
            "Error 29 (Device fault) writing to the printer.\n");
}

TEST_F(SrcprintEndToEnd, PromptAndMissingFile) {
  std::string screen;
  EXPECT_EQ(run("", "", screen), 1);
  EXPECT_EQ(screen, "Enter filename: The file was not found.\n");
  EXPECT_EQ(run("none.pas", "", screen), 1);
  EXPECT_EQ(screen, "The file was not found.\n");
}

}  // namespace
