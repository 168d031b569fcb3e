/*
 * Checks the DOS-like calls for drives, directories, searches, attributes, printing, bits and disk
 * space on a machine whose drives are temporary host folders. The calls give their results through
 * reference arguments, mostly as 1 for success and 0 for failure, while the searches use 0 for
 * success. Tests therefore often preset a result to a value the call should not leave behind.
 * Where it matters, the outcome is also checked on the host side, in the folder itself or in the
 * file that stands for the printer. Current drive and folder belong to the machine, so the order
 * of calls within a test counts.
 */
#include "toolkit/dos_services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "testing/fake_machine.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A machine whose drive C: is a fresh folder of its own, with LPT1 a file in it.
struct DosRig {
  // root is initialised from folder, so folder must stay above it. It is also destroyed last,
  // after the machine that uses files inside it.
  vellicor_testing::TempFolder folder{"vellicor-dos-services"};
  fs::path root = folder.path();
  vellicor_testing::FakeFrontEnd frontEnd;
  vellicor_testing::FakeStreams streams;
  std::unique_ptr<platform::Machine> machine;

  // C: and D: are two sibling folders, and the printer file lies beside them, outside both drives.
  // Printing therefore never adds a file to a directory search.
  explicit DosRig(platform::PrinterCharset charset = platform::PrinterCharset::Utf8) {
    fs::create_directories(root / "c" / "DOS" / "UTIL");
    fs::create_directories(root / "d");
    platform::Settings settings;
    settings.drives.map(2, (root / "c").string());
    settings.drives.map(3, (root / "d").string());
    settings.lpt1 = {platform::PrinterTarget::Kind::File, (root / "LPT1.PRN").string(), {}};
    settings.lpt1Charset = charset;
    machine = std::make_unique<platform::Machine>(frontEnd, streams, settings);
  }

  void write(const fs::path& relative, const std::string& text) {
    std::ofstream(root / "c" / relative) << text;
  }
  // Reads in binary so that the CR LF pairs arrive unchanged. The machine is still running at this
  // point, so the text must already have reached the file when PRTSCREEN returns.
  std::string printed() {
    std::ifstream in(root / "LPT1.PRN", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  platform::Machine& m() { return *machine; }
};

TEST(DosDrives, SetDriveComparesTheCurrentLetterWithTheWholeText) {
  DosRig rig;
  int ok = -1;
  // The lower-case letter is raised before the comparison, so "d" matches the new current drive
  // "D".
  toolkit::SETDRIVE(rig.m(), "d", ok);
  EXPECT_EQ(ok, 1);
  toolkit::SETDRIVE(rig.m(), "C:", ok);
  EXPECT_EQ(ok, 0);  // the drive changed, but "C" is not "C:"
  std::string drive;
  toolkit::CURDRIVE(rig.m(), drive);
  EXPECT_EQ(drive, "C:");
  // An empty text names no drive, and the test expects failure rather than a success for the drive
  // already current.
  toolkit::SETDRIVE(rig.m(), "", ok);
  EXPECT_EQ(ok, 0);
  toolkit::SETDRIVE(rig.m(), "Q", ok);  // no such drive: the current one stays
  EXPECT_EQ(ok, 0);
  toolkit::CURDRIVE(rig.m(), drive);
  EXPECT_EQ(drive, "C:");
}

TEST(DosDrives, DriveOkTriesADriveAndMakesTheFormerOneCurrentAgain) {
  DosRig rig;
  std::string present;
  // Tries the whole alphabet on one machine. Each try changes the current drive for a moment, so a
  // missing switch back would show in CURDRIVE at the end.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    int ok = 0;
    toolkit::DRIVEOK(rig.m(), std::string(1, letter), ok);
    if (ok) present += letter;
  }
  EXPECT_EQ(present, "CD");
  // Preset to 1 so that a call which writes nothing would fail the test. "D:" gives 0 although the
  // drive exists, for the same reason as in SETDRIVE: the whole text is compared with a single
  // letter.
  int ok = 1;
  toolkit::DRIVEOK(rig.m(), "D:", ok);
  EXPECT_EQ(ok, 0);
  std::string drive;
  toolkit::CURDRIVE(rig.m(), drive);
  EXPECT_EQ(drive, "C:");
}

TEST(DosDrives, DriveOkAnswersOneForAnImageDriveMadeOrNot) {
  vellicor_testing::TempFolder folder("vellicor-dos-services");
  vellicor_testing::FakeFrontEnd frontEnd;
  vellicor_testing::FakeStreams streams;
  platform::Settings settings;
  settings.drives.map(2, folder.string());
  settings.drives.mapImage(0, (folder.path() / "a.img").string());  // not made yet
  // The image is 360 * 1024 zero bytes, so it holds no file system. The answer of 1 for B: thus
  // can't depend on what is in the image.
  std::ofstream(folder.path() / "b.img") << std::string(368640, '\0');
  settings.drives.mapImage(1, (folder.path() / "b.img").string());
  platform::Machine machine(frontEnd, streams, settings);
  for (const char* drive : {"A", "b"}) {
    int ok = 0;
    toolkit::DRIVEOK(machine, drive, ok);
    EXPECT_EQ(ok, 1) << drive;
  }
}

TEST(DosDirectories, CurDirGivesTheDriveAndItsPath) {
  DosRig rig;
  std::string path;
  toolkit::CURDIR(rig.m(), path);
  EXPECT_EQ(path, "C:\\");
  int ok = 0;
  toolkit::CHANGEDIR(rig.m(), "\\dos\\util", ok);
  EXPECT_EQ(ok, 1);
  // The argument works both ways: a drive letter goes in and the full path comes out. An empty
  // text stands for the current drive, and an unknown drive leaves an empty text.
  path = "c";
  toolkit::CURDIR(rig.m(), path);
  EXPECT_EQ(path, "C:\\DOS\\UTIL");
  path = "Q";
  toolkit::CURDIR(rig.m(), path);
  EXPECT_EQ(path, "");
}

TEST(DosDirectories, MakeChangeAndRemoveWithUpperCasedPaths) {
  DosRig rig;
  int ok = 0;
  toolkit::MAKEDIR(rig.m(), "newdir", ok);
  EXPECT_EQ(ok, 1);
  // Looks on the host for the upper-case name, since a host that tells case apart would otherwise
  // hold "newdir".
  EXPECT_TRUE(fs::is_directory(rig.root / "c" / "NEWDIR"));
  toolkit::MAKEDIR(rig.m(), "newdir", ok);
  EXPECT_EQ(ok, 0);  // it exists
  toolkit::REMOVEDIR(rig.m(), "NewDir", ok);
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(fs::exists(rig.root / "c" / "NEWDIR"));
  // The four calls share one signature, so they can be run from a list. An empty path must fail in
  // each of them instead of acting on the current folder, and ok is set to 1 again before every
  // call.
  for (auto call : {toolkit::MAKEDIR, toolkit::REMOVEDIR, toolkit::CHANGEDIR, toolkit::DELFILE}) {
    ok = 1;
    call(rig.m(), "", ok);
    EXPECT_EQ(ok, 0);
  }
  rig.write("GONE.TXT", "x");
  toolkit::DELFILE(rig.m(), "gone.txt", ok);
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(fs::exists(rig.root / "c" / "GONE.TXT"));
}

TEST(DosSearch, FindFirstAndNextWalkTheMatchesThroughTheBuffer) {
  DosRig rig;
  rig.write("ONE.TXT", "1");
  rig.write("TWO.TXT", "22");
  std::string buffer;
  int error = -1;
  toolkit::FINDFIRST(rig.m(), "*.TXT", buffer, error, 0);
  ASSERT_EQ(error, 0);
  ASSERT_EQ(buffer.size(), toolkit::kSearchBufferSize);
  // The name starts at byte 30 and runs to the next zero byte. A set collects the names because
  // the host doesn't promise an order.
  std::set<std::string> names = {buffer.substr(30, buffer.find('\0', 30) - 30)};
  // The pattern is empty here: the search goes on from what the first call left in the buffer, so
  // the same buffer must be passed back untouched.
  toolkit::FINDNEXT(rig.m(), "", buffer, error, 0);
  ASSERT_EQ(error, 0);
  names.insert(buffer.substr(30, buffer.find('\0', 30) - 30));
  EXPECT_EQ(names, (std::set<std::string>{"ONE.TXT", "TWO.TXT"}));
  toolkit::FINDNEXT(rig.m(), "", buffer, error, 0);
  // The end of the matches and a first search without a match both give 1.
  EXPECT_EQ(error, 1);
  toolkit::FINDFIRST(rig.m(), "*.DOC", buffer, error, 0);
  EXPECT_EQ(error, 1);
}

TEST(DosSearch, FindNextWithABufferOfAnyOtherLengthGivesTwo) {
  DosRig rig;
  // The lengths are zero and the two neighbours of the 43-byte buffer. The code 2 tells a wrong
  // buffer from the 1 that means no more matches.
  for (std::size_t length : {0, 42, 44}) {
    std::string buffer(length, ' ');
    int error = 0;
    toolkit::FINDNEXT(rig.m(), "", buffer, error, 0);
    EXPECT_EQ(error, 2) << length;
  }
}

TEST(DosSearch, FileExistsCountsDirectoriesToo) {
  DosRig rig;
  rig.write("HERE.TXT", "");
  int found = -1;
  toolkit::FILEEXISTS(rig.m(), "HERE.TXT", found);
  EXPECT_EQ(found, 1);
  toolkit::FILEEXISTS(rig.m(), "DOS", found);
  EXPECT_EQ(found, 1);
  toolkit::FILEEXISTS(rig.m(), "NOWHERE.TXT", found);
  EXPECT_EQ(found, 0);
  toolkit::FILEEXISTS(rig.m(), "", found);
  EXPECT_EQ(found, 0);
}

TEST(DosAttributes, GetAttrShowsTheLettersOfTheBits) {
  DosRig rig;
  rig.write("RO.TXT", "");
  // Taking the owner's write permission away on the host is what makes the file read-only to DOS.
  fs::permissions(rig.root / "c" / "RO.TXT", fs::perms::owner_write, fs::perm_options::remove);
  std::string letters;
  int ok = 0;
  toolkit::GETATTR(rig.m(), "RO.TXT", letters, ok);
  EXPECT_EQ(ok, 1);
  // Each letter has a fixed place and an underscore stands for a bit that is off: R is the first
  // place, D the fifth and A the sixth.
  EXPECT_EQ(letters, "R____A");
  toolkit::GETATTR(rig.m(), "DOS", letters, ok);
  EXPECT_EQ(letters, "____D_");
  toolkit::GETATTR(rig.m(), "MISSING", letters, ok);
  EXPECT_EQ(ok, 0);
  // On failure the letters of the former call are cleared, so a caller who ignores ok does not see
  // old attributes.
  EXPECT_EQ(letters, "");
}

TEST(DosAttributes, SetAttrLeavesDirectoriesAloneAndSetsWhatIsNamed) {
  DosRig rig;
  int ok = 1;
  // A directory is refused before anything is set, and ok, preset to 1, must drop to 0.
  toolkit::SETATTR(rig.m(), "DOS", "R", ok);
  EXPECT_EQ(ok, 0);
  rig.write("FILE.TXT", "");
  toolkit::SETATTR(rig.m(), "FILE.TXT", "RA", ok);
  EXPECT_EQ(ok, 1);
  std::string letters;
  toolkit::GETATTR(rig.m(), "FILE.TXT", letters, ok);
  EXPECT_EQ(letters, "R____A");
}

TEST(DosPrinter, PrtScreenPrintsEveryRowOfTheModeWithCrLfInUtf8) {
  DosRig rig;
  rig.m().video().setMode(25);
  rig.m().video().setCell(0, 0, {'A', 7});
  rig.m().video().setCell(0, 1, {0xC4, 7});  // a box line
  rig.m().video().setCell(0, 2, {0xFF, 7});  // prints as a blank
  // Cells count from 0, so this is the last cell of a screen of 25 rows by 80 columns. It shows
  // that the final row is printed to its full width.
  rig.m().video().setCell(24, 79, {'Z', 7});
  toolkit::PRTSCREEN(rig.m());
  const std::string printed = rig.printed();
  // The three cells set above and 77 blanks make 80 columns. In bytes the row is longer, since the
  // box line takes three bytes in UTF-8.
  const std::string firstRow = "A\u2500 " + std::string(77, ' ') + "\r\n";
  ASSERT_GE(printed.size(), firstRow.size());
  EXPECT_EQ(printed.substr(0, firstRow.size()), firstRow);  // nothing before the first row
  EXPECT_EQ(printed.substr(printed.size() - 3), "Z\r\n");   // no form feed after the last
  std::size_t lines = 0;
  for (std::size_t at = printed.find("\r\n"); at != std::string::npos;
       at = printed.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 25u);
}

TEST(DosPrinter, PrtScreenInCodePage437SendsTheScreenBytes) {
  DosRig rig(platform::PrinterCharset::Cp437);
  rig.m().video().setMode(43);
  rig.m().video().setCell(0, 0, {0xC4, 7});
  toolkit::PRTSCREEN(rig.m());
  const std::string printed = rig.printed();
  // In this charset a cell is one byte, so each of the 43 rows has 80 bytes and CR LF, 3526 in
  // all.
  EXPECT_EQ(printed.size(), 43u * 82u);
  // The character literal is needed: where char is signed, the byte is negative and would not
  // equal the int 0xC4.
  EXPECT_EQ(printed[0], '\xC4');
}

TEST(DosPrinter, PrnStatusWantsNotBusyAndSelected) {
  // 0x90 has both needed bits, 0x80 for not busy and 0x10 for selected. The next two lines drop
  // one bit each.
  EXPECT_EQ(toolkit::printerReady(0x90), 1);
  EXPECT_EQ(toolkit::printerReady(0x10), 0);  // busy
  EXPECT_EQ(toolkit::printerReady(0x80), 0);  // not selected
  DosRig rig;
  int ready = -1;
  toolkit::PRNSTATUS(rig.m(), 1, ready);
  EXPECT_EQ(ready, 1);
  toolkit::PRNSTATUS(rig.m(), 2, ready);  // there is no LPT2
  EXPECT_EQ(ready, 0);
}

TEST(DosBits, BitTestIntToBinaryAndBack) {
  int flag = 7;
  // 0x8001 has only bits 15 and 0 set, so bit 15 gives 1 and bit 1 gives 0.
  toolkit::BITTEST(0x8001, 15, flag);
  EXPECT_EQ(flag, 1);
  toolkit::BITTEST(0x8001, 1, flag);
  EXPECT_EQ(flag, 0);
  flag = 7;
  toolkit::BITTEST(0xFFFF, 16, flag);
  EXPECT_EQ(flag, 7);  // other bit numbers leave it
  std::string text;
  toolkit::INT2BIN(0x1234, text);
  EXPECT_EQ(text, "0001001000110100");
  int word = 0;
  toolkit::BIN2INT("1", word);
  EXPECT_EQ(word, 1);
  // Sixteen ones are 65535, which a signed 16-bit word reads as -1.
  toolkit::BIN2INT(std::string(16, '1'), word);
  EXPECT_EQ(word, -1);
  // A character other than 1 counts as 0 but keeps its place: "1x1" is read as 101, which is 4 + 1
  // = 5.
  toolkit::BIN2INT("1x1", word);
  EXPECT_EQ(word, 5);
  int high = 0, low = 0;
  toolkit::SPLITWORD(0x1234, high, low);
  EXPECT_EQ(high, 18);
  EXPECT_EQ(low, 52);
  // Both halves come back as unsigned bytes, so -1, or 0xFFFF, splits into 255 and 255 rather than
  // two negatives.
  toolkit::SPLITWORD(-1, high, low);
  EXPECT_EQ(high, 255);
  EXPECT_EQ(low, 255);
}

TEST(DosDisk, DiskFreeFillsAnEmptyDriveTextAndMarksAnInvalidDrive) {
  DosRig rig;
  std::string drive;
  int total = 0, perCluster = 0, bytes = 0, free = 0;
  // The empty drive text means the current drive, and its name is written back into the argument.
  toolkit::DISKFREE(rig.m(), drive, total, perCluster, bytes, free);
  EXPECT_EQ(drive, "C:");
  EXPECT_GT(perCluster, 0);
  EXPECT_GT(bytes, 0);
  drive = "Q";
  toolkit::DISKFREE(rig.m(), drive, total, perCluster, bytes, free);
  // An invalid drive is reported through the sectors-per-cluster argument, so a caller must test
  // it before using the other figures.
  EXPECT_EQ(perCluster, -1);
}

}  // namespace
