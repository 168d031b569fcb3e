#include "platform/machine/printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/pc/video.h"
#include "testing/dos_temp_tree.h"

namespace {

using platform::DosError;
using platform::Printer;
using platform::PrinterCharset;
using platform::PrinterTarget;

std::string contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

PrinterTarget fileTarget(const std::string& path) {
  PrinterTarget target;
  target.kind = PrinterTarget::Kind::File;
  target.path = path;
  return target;
}

PrinterTarget commandTarget(std::vector<std::string> argv) {
  PrinterTarget target;
  target.kind = PrinterTarget::Kind::Command;
  target.argv = std::move(argv);
  return target;
}

TEST(Printer, FileSinkAppendsEachJobAsSent) {
  vellicor_testing::TempTree tree;
  tree.file("lpt1.prn", "old\n");
  Printer printer(fileTarget(tree.path("lpt1.prn")), PrinterCharset::Utf8);
  EXPECT_EQ(printer.write("a\r\n"), DosError::None);
  EXPECT_EQ(printer.write(std::string("\0\xff\f", 3)), DosError::None);
  EXPECT_EQ(printer.finish(), DosError::None);
  EXPECT_EQ(printer.write("b"), DosError::None);  // a second job reopens it
  EXPECT_EQ(printer.finish(), DosError::None);
  EXPECT_EQ(contents(tree.path("lpt1.prn")), std::string("old\na\r\n\0\xff\fb", 11));
}

TEST(Printer, FileSinkFailuresAreDosErrors) {
  Printer missingFolder(fileTarget("/nonexistent-folder/lpt1.prn"), PrinterCharset::Utf8);
  EXPECT_EQ(missingFolder.write("x"), DosError::DriveNotReady);
  EXPECT_EQ(missingFolder.status(), 0x08);
  Printer full(fileTarget("/dev/full"), PrinterCharset::Utf8);
  EXPECT_EQ(full.write("x"), DosError::WriteFault);  // ENOSPC
}

TEST(Printer, StatusDoesNotCreateTheFile) {
  vellicor_testing::TempTree tree;
  Printer printer(fileTarget(tree.path("lpt1.prn")), PrinterCharset::Utf8);
  EXPECT_EQ(printer.status(), 0x90);
  EXPECT_NE(access(tree.path("lpt1.prn").c_str(), F_OK), 0);
}

TEST(Printer, CommandSinkFeedsTheCommandsInput) {
  vellicor_testing::TempTree tree;
  const std::string out = tree.path("out");
  Printer printer(commandTarget({"sh", "-c", "cat > '" + out + "'"}), PrinterCharset::Utf8);
  EXPECT_EQ(printer.write("page\r\n\f"), DosError::None);
  EXPECT_EQ(printer.finish(), DosError::None);
  EXPECT_EQ(contents(out), "page\r\n\f");
}

// Standard output and error of this process sent to files while a command prints.
TEST(Printer, ACommandsOutputGoesToStandardErrorNeverToTheScreen) {
  vellicor_testing::TempTree tree;
  const int savedOut = dup(STDOUT_FILENO);
  const int savedErr = dup(STDERR_FILENO);
  std::fflush(stdout);
  ASSERT_TRUE(std::freopen(tree.path("stdout").c_str(), "w", stdout));
  ASSERT_TRUE(std::freopen(tree.path("stderr").c_str(), "w", stderr));
  Printer printer(commandTarget({"sh", "-c", "cat; echo said >&2"}), PrinterCharset::Utf8);
  const DosError written = printer.write("page\n");
  const DosError finished = printer.finish();
  std::fflush(stdout);
  dup2(savedOut, STDOUT_FILENO);
  dup2(savedErr, STDERR_FILENO);
  close(savedOut);
  close(savedErr);
  EXPECT_EQ(written, DosError::None);
  EXPECT_EQ(finished, DosError::None);
  EXPECT_EQ(contents(tree.path("stdout")), "");
  EXPECT_EQ(contents(tree.path("stderr")), "page\nsaid\n");
}

TEST(Printer, CommandFailuresAreDosErrors) {
  Printer failing(commandTarget({"sh", "-c", "cat >/dev/null; exit 3"}), PrinterCharset::Utf8);
  EXPECT_EQ(failing.write("x"), DosError::None);
  EXPECT_EQ(failing.finish(), DosError::WriteFault);
  Printer missing(commandTarget({"no-such-print-command-here"}), PrinterCharset::Utf8);
  EXPECT_EQ(missing.write("x"), DosError::DriveNotReady);
  // A command that ends without reading: the writes fail, the program lives on.
  Printer early(commandTarget({"true"}), PrinterCharset::Utf8);
  DosError error = DosError::None;
  const std::string block(1 << 16, 'x');
  for (int i = 0; i < 64 && error == DosError::None; ++i) error = early.write(block);
  EXPECT_EQ(error, DosError::WriteFault);
  early.finish();
  struct sigaction now {};
  sigaction(SIGPIPE, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);  // given back once the command has ended
}

TEST(Printer, PrintScreenSendsEveryRowInTheCharset) {
  vellicor_testing::TempTree tree;
  platform::Video video;
  video.setChar(0, 0, 0xC4);  // a horizontal box line
  Printer utf8(fileTarget(tree.path("utf8.prn")), PrinterCharset::Utf8);
  EXPECT_EQ(utf8.printScreen(video), DosError::None);
  const std::string text = contents(tree.path("utf8.prn"));
  EXPECT_EQ(text.substr(0, 3), "\xe2\x94\x80");
  Printer cp437(fileTarget(tree.path("cp437.prn")), PrinterCharset::Cp437);
  EXPECT_EQ(cp437.printScreen(video), DosError::None);
  const std::string bytes = contents(tree.path("cp437.prn"));
  EXPECT_EQ(bytes.size(), 25u * 82);
  EXPECT_EQ(bytes[0], '\xc4');
  EXPECT_EQ(bytes.substr(80, 2), "\r\n");
}

}  // namespace
