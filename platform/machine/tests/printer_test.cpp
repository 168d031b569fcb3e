/*
 * Runs the printer against real files, FIFOs, devices and child processes and checks the DOS
 * error, the bytes delivered and the reason given for a failure. A job is one or more write()
 * calls closed by finish(), and the next write() starts another. Where an error surfaces depends
 * on the target: a file or command that cannot be opened fails at the first write, while a
 * command's exit code is known only at finish(). The tests therefore check both results
 * separately. They need a POSIX host, with Linux for /dev/full and process descriptors.
 */
#include "platform/machine/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/pc/video.h"
#include "testing/dos_temp_tree.h"

namespace {

using platform::DosError;
using platform::Printer;
using platform::PrinterCharset;
using platform::PrinterTarget;

// Gives "" for a file that cannot be opened as well as for an empty one, so a comparison with ""
// does not prove that the file exists.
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

// The words go to the program as they are; a test that needs pipes or redirection names sh itself
// as the first word.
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
  // The length is given because the leading NUL would otherwise end the string at once.
  EXPECT_EQ(printer.write(std::string("\0\xff\f", 3)), DosError::None);
  EXPECT_EQ(printer.finish(), DosError::None);
  EXPECT_EQ(printer.write("b"), DosError::None);  // a second job reopens it
  EXPECT_EQ(printer.finish(), DosError::None);
  // Eleven bytes: 4 of the old line, 3 of "a\r\n", 3 of the binary write and 1 of the second job.
  // The explicit length again carries the NUL.
  EXPECT_EQ(contents(tree.path("lpt1.prn")), std::string("old\na\r\n\0\xff\fb", 11));
}

TEST(Printer, FileSinkFailuresAreDosErrors) {
  Printer missingFolder(fileTarget("/nonexistent-folder/lpt1.prn"), PrinterCharset::Utf8);
  EXPECT_EQ(missingFolder.write("x"), DosError::DriveNotReady);
  EXPECT_EQ(missingFolder.status(), 0x08);
  // This device opens normally and refuses every write, which separates a write fault from the
  // failed open above.
  Printer full(fileTarget("/dev/full"), PrinterCharset::Utf8);
  EXPECT_EQ(full.write("x"), DosError::WriteFault);  // ENOSPC
}

TEST(Printer, StatusDoesNotCreateTheFile) {
  vellicor_testing::TempTree tree;
  Printer printer(fileTarget(tree.path("lpt1.prn")), PrinterCharset::Utf8);
  // The status is asked before anything is written, so a file found by the next line could only
  // come from status() itself.
  EXPECT_EQ(printer.status(), 0x90);
  EXPECT_NE(access(tree.path("lpt1.prn").c_str(), F_OK), 0);
}

TEST(Printer, CommandSinkFeedsTheCommandsInput) {
  vellicor_testing::TempTree tree;
  const std::string out = tree.path("out");
  Printer printer(commandTarget({"sh", "-c", "cat > '" + out + "'"}), PrinterCharset::Utf8);
  EXPECT_EQ(printer.write("page\r\n\f"), DosError::None);
  // The file is read straight afterwards, so finish() has to wait until the command has ended, not
  // merely close its input.
  EXPECT_EQ(printer.finish(), DosError::None);
  EXPECT_EQ(contents(out), "page\r\n\f");
}

// Standard output and error of this process sent to files while a command prints.
TEST(Printer, ACommandsOutputGoesToStandardErrorNeverToTheScreen) {
  vellicor_testing::TempTree tree;
  const int savedOut = dup(STDOUT_FILENO);
  const int savedErr = dup(STDERR_FILENO);
  // Text still buffered for the real standard output must leave before the stream is pointed at
  // the file, or it would be lost from the test's own output.
  std::fflush(stdout);
  ASSERT_TRUE(std::freopen(tree.path("stdout").c_str(), "w", stdout));
  ASSERT_TRUE(std::freopen(tree.path("stderr").c_str(), "w", stderr));
  Printer printer(commandTarget({"sh", "-c", "cat; echo said >&2"}), PrinterCharset::Utf8);
  // The results are kept and checked only after the descriptors are restored; a failure message
  // printed now would land in the temporary files.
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
  // Both the copy that cat makes on its standard output and the line echoed to standard error
  // arrive here, in the order written.
  EXPECT_EQ(contents(tree.path("stderr")), "page\nsaid\n");
}

TEST(Printer, CommandFailuresAreDosErrors) {
  Printer failing(commandTarget({"sh", "-c", "cat >/dev/null; exit 3"}), PrinterCharset::Utf8);
  // cat consumes the input, so the write itself succeeds; exit code 3 turns into an error when
  // finish() collects it.
  EXPECT_EQ(failing.write("x"), DosError::None);
  EXPECT_EQ(failing.finish(), DosError::WriteFault);
  Printer missing(commandTarget({"no-such-print-command-here"}), PrinterCharset::Utf8);
  EXPECT_EQ(missing.write("x"), DosError::DriveNotReady);
  // A command that ends without reading: the writes fail, the program lives on.
  Printer early(commandTarget({"true"}), PrinterCharset::Utf8);
  DosError error = DosError::None;
  // Up to 64 blocks of 64 KiB, 4 MiB in all, are offered. The first writes may still fit in the
  // pipe before the command has gone, so the loop goes on until one fails.
  const std::string block(1 << 16, 'x');
  for (int i = 0; i < 64 && error == DosError::None; ++i) error = early.write(block);
  EXPECT_EQ(error, DosError::WriteFault);
  early.finish();
  // Passing no new action only reads the current one. SIGPIPE with its default action would have
  // killed this process on the failed write, so the printer has to suspend it while a command
  // runs.
  struct sigaction now {};
  sigaction(SIGPIPE, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);  // given back once the command has ended
}

// A printer that takes nothing for its time-out fails as the BIOS printer time-out did,
// with the reason; the program goes on and a command is stopped with what it started.
TEST(Printer, APrinterThatTakesNothingTimesOut) {
  vellicor_testing::TempTree tree;
  const std::string fifo = tree.path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string sleeper = tree.path("sleeper");
  const std::string bigJob(1 << 20, 'x');  // more than a pipe holds
  struct Case {
    PrinterTarget target;
    std::string bytes;
    bool readerThatNeverReads;
    DosError written, finished;
    const char* reason;
  };
  // In turn: a FIFO without a reader; a FIFO whose reader never empties it, so the big job fills
  // it; a command that ignores its input, where one byte fits in the pipe and only finish() times
  // out; and a shell that leaves its process number in a file while the big job stalls. After a
  // failed write, finish() answers None because the error was already given.
  const Case cases[] = {
      {fileTarget(fifo), "x", false, DosError::DriveNotReady, DosError::None,
       "no program read the printer FIFO"},
      {fileTarget(fifo), bigJob, true, DosError::DriveNotReady, DosError::None,
       "the printer took no data for 1 seconds (VELLICOR_LPT1_TIMEOUT)"},
      {commandTarget({"/bin/sleep", "100"}), "x", false, DosError::None, DosError::DriveNotReady,
       "the print command did not end within 1 seconds"},
      {commandTarget({"sh", "-c", "sleep 100 & echo $! > '" + sleeper + "'; wait"}), bigJob, false,
       DosError::DriveNotReady, DosError::None, "the print command took no data for 1 seconds"},
  };
  for (const Case& c : cases) {
    PrinterTarget target = c.target;
    target.timeoutSeconds = 1;
    // O_NONBLOCK lets the read end open without waiting for a writer. It is held open through the
    // job so that the write finds a reader and stalls on a full FIFO instead.
    const int reader = c.readerThatNeverReads ? open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    Printer printer(target, PrinterCharset::Utf8);
    const DosError written = printer.write(c.bytes);
    // The reason may be set by write() or by finish(), so it is read after each and searched for
    // in both texts.
    const std::string writeReason = printer.failure();
    const DosError finished = printer.finish();
    EXPECT_EQ(written, c.written) << c.reason;
    EXPECT_EQ(finished, c.finished) << c.reason;
    EXPECT_NE((writeReason + printer.failure()).find(c.reason), std::string::npos)
        << c.reason << ": " << writeReason << printer.failure();
    if (reader >= 0) close(reader);
  }
  // The sleep that the last command started was stopped with it.
  const pid_t started = std::atoi(contents(sleeper).c_str());
  // atoi gives 0 for an empty file, so this also catches a shell that never got as far as noting
  // its child.
  ASSERT_GT(started, 0);
  // A process descriptor becomes readable when its process ends. A negative result is taken as a
  // process already gone; otherwise ten seconds are allowed, far less than the 100 the sleep would
  // last by itself.
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, started, 0));
  pollfd ended = {pidfd, POLLIN, 0};
  EXPECT_TRUE(pidfd < 0 || poll(&ended, 1, 10'000) == 1);
  if (pidfd >= 0) close(pidfd);
}

// Each failure is reported with its reason, once for its job; the next job says it again.
TEST(Printer, FailuresAreReportedWithTheirReason) {
  vellicor_testing::TempTree tree;
  const struct {
    PrinterTarget target;
    std::string report;
  } cases[] = {
      {commandTarget({"no-such-print-command-here"}),
       "LPT1: cannot start the print command no-such-print-command-here (No such file or "
       "directory)"},
      {commandTarget({"sh", "-c", "cat >/dev/null; exit 3"}),
       "LPT1: the print command sh ended with exit code 3"},
      {fileTarget(tree.path("no-folder/out.prn")),
       "LPT1: cannot write " + tree.path("no-folder/out.prn") + " (No such file or directory)"},
      {commandTarget({"true"}), "LPT1: the print command true stopped reading (Broken pipe)"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> reports;
    Printer printer(c.target, PrinterCharset::Utf8);
    // The callback holds a reference to reports, which is declared before the printer and so
    // outlives it.
    printer.setFailureReport([&](const std::string& text) { reports.push_back(text); });
    const std::string block(1 << 16, 'x');
    // Two jobs on one printer must give exactly two equal reports: a failed write followed by
    // finish() may not report twice, and the second job may not stay silent. The inner loop stops
    // at the first error, as the true command fails only once its pipe is closed.
    for (int job = 0; job < 2; ++job) {
      for (int i = 0; i < 64; ++i) {
        if (printer.write(block) != DosError::None) break;
      }
      printer.finish();
    }
    EXPECT_EQ(reports, (std::vector<std::string>{c.report, c.report})) << c.report;
  }
  std::vector<std::string> reports;
  Printer fine(fileTarget(tree.path("out.prn")), PrinterCharset::Utf8);
  fine.setFailureReport([&](const std::string& text) { reports.push_back(text); });
  fine.write("page");
  fine.finish();
  EXPECT_TRUE(reports.empty());
}

TEST(Printer, PrintScreenSendsEveryRowInTheCharset) {
  vellicor_testing::TempTree tree;
  platform::Video video;
  video.setChar(0, 0, 0xC4);  // a horizontal box line
  Printer utf8(fileTarget(tree.path("utf8.prn")), PrinterCharset::Utf8);
  EXPECT_EQ(utf8.printScreen(video), DosError::None);
  const std::string text = contents(tree.path("utf8.prn"));
  // Byte 0xC4 is U+2500, which takes three bytes in UTF-8. No finish() is called, so printScreen
  // must have delivered the page by the time it returns.
  EXPECT_EQ(text.substr(0, 3), "\xe2\x94\x80");
  Printer cp437(fileTarget(tree.path("cp437.prn")), PrinterCharset::Cp437);
  EXPECT_EQ(cp437.printScreen(video), DosError::None);
  const std::string bytes = contents(tree.path("cp437.prn"));
  // 25 rows of 80 characters, each with CR and LF: 25 * 82 = 2050 bytes. Trailing blanks are
  // therefore sent too, and the first line end sits at offset 80.
  EXPECT_EQ(bytes.size(), 25u * 82);
  EXPECT_EQ(bytes[0], '\xc4');
  EXPECT_EQ(bytes.substr(80, 2), "\r\n");
}

}  // namespace
