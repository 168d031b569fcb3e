// The viewer end to end: peruso run headless under a script on files of drive C:.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "peruso/tests/peruso_run.h"

namespace {

using peruso_test::kBlankRow;
using peruso_test::PerusoRun;
using peruso_test::screenRow;

const std::string kStatus =
    screenRow(std::string(23, ' ') + "Control Keys:  \x18\x18 \x19 PgUp PgDn ESC");

// Lines "line 1" to "line n", each ending in CR LF.
std::string numberedLines(int count, const std::string& end = "\r\n") {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + end;
  return text;
}

TEST(ViewerTest, AnEmptyFileShowsNothingAndOnlyEscDoesAnything) {
  PerusoRun peruso;
  peruso.write("drive_c/EMPTY.TXT", "");
  peruso.run("EMPTY.TXT", "snap\nkey Down Up PgDn PgUp a\nsnap\nkey Esc\n");
  const auto snaps = peruso.snaps();
  ASSERT_EQ(snaps.size(), 2u);
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(snaps[0][r - 1], kBlankRow) << "row " << r;
  EXPECT_EQ(snaps[0][24], kStatus);
  EXPECT_EQ(snaps[1], snaps[0]);
  EXPECT_GE(peruso.ran, 0);  // Esc ended the viewer, not the script
}

TEST(ViewerTest, EscEndsTheProgramWithExitCodeZero) {
  PerusoRun peruso;
  peruso.write("drive_c/EMPTY.TXT", "");
  vellicor_testing::ScriptOptions options;
  options.environment["VELLICOR_HOME"] = peruso.home().string();
  const auto run = vellicor_testing::runScript(peruso::PERUSO, "EMPTY.TXT", "key Esc\n", options);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.transcript, "exit 0\n");
}

TEST(ViewerTest, TenShortLinesFillRowsFifteenToTwentyFourAndDoNotScroll) {
  PerusoRun peruso;
  peruso.write("drive_c/TEN.TXT", numberedLines(10));
  peruso.run("TEN.TXT", "snap\nkey Down Down Up PgDn\nsnap\nkey Esc\n");
  const auto snaps = peruso.snaps();
  ASSERT_EQ(snaps.size(), 2u);
  for (int r = 1; r <= 14; ++r) EXPECT_EQ(snaps[0][r - 1], kBlankRow) << "row " << r;
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(snaps[0][13 + i], screenRow("line " + std::to_string(i)));
  EXPECT_EQ(snaps[1], snaps[0]);
}

TEST(ViewerTest, TheViewerIsYellowOnBlack) {
  PerusoRun peruso;
  peruso.write("drive_c/TEN.TXT", numberedLines(10));
  peruso.run("TEN.TXT", "attrs\nkey Esc\n");
  const auto attrs = peruso.attrs();
  ASSERT_EQ(attrs.size(), 1u);
  std::string yellowOnBlack;
  for (int c = 0; c < 80; ++c) yellowOnBlack += "0E";
  for (int r : {1, 14, 15, 24, 25}) EXPECT_EQ(attrs[0][r - 1], yellowOnBlack) << "row " << r;
}

TEST(ViewerTest, ALineOfTwoHundredCharactersGivesThreeDisplayLines) {
  PerusoRun peruso;
  std::string longLine;
  for (int i = 0; i < 200; ++i) longLine += static_cast<char>('A' + i % 26);
  peruso.write("drive_c/LONG.TXT", longLine + "\nafter\n");
  peruso.run("LONG.TXT", "snap\nkey Esc\n");
  EXPECT_EQ(peruso.row(0, 21), screenRow(longLine.substr(0, 80)));
  EXPECT_EQ(peruso.row(0, 22), screenRow(longLine.substr(80, 80)));
  EXPECT_EQ(peruso.row(0, 23), screenRow(longLine.substr(160)));
  EXPECT_EQ(peruso.row(0, 24), screenRow("after"));
  EXPECT_EQ(peruso.row(0, 20), kBlankRow);
}

TEST(ViewerTest, ControlCharactersShowAsBlanksAndHighCharactersAsTheyAre) {
  PerusoRun peruso;
  peruso.write("drive_c/CTRL.TXT", std::string("a\tb\x01"
                                               "c\x1A"
                                               "d") +
                                       std::string(1, '\0') + "e\xC4\xB3\x82\n");
  peruso.run("CTRL.TXT", "snap\nkey Esc\n");
  EXPECT_EQ(peruso.row(0, 24), screenRow("a b c d e\xC4\xB3\x82"));
}

TEST(ViewerTest, LineEndsMayBeCrLfLfOrCrAndTheLastNeedsNone) {
  PerusoRun peruso;
  peruso.write("drive_c/ENDS.TXT", "one\r\ntwo\nthree\rfour\r\n\r\nsix");
  peruso.run("ENDS.TXT", "snap\nkey Esc\n");
  const std::vector<std::string> expected = {"one", "two", "three", "four", "", "six"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(peruso.row(0, 19 + i), screenRow(expected[i]));
  EXPECT_EQ(peruso.row(0, 18), kBlankRow);
}

TEST(ViewerTest, DownAndUpScrollOneLineAtATime) {
  PerusoRun peruso;
  peruso.write("drive_c/FORTY.TXT", numberedLines(40));
  peruso.run("FORTY.TXT", "snap\nkey Down Down\nsnap\nkey Up\nsnap\nkey Up Up Up\nsnap\nkey Esc\n");
  const auto snaps = peruso.snaps();
  ASSERT_EQ(snaps.size(), 4u);
  EXPECT_EQ(snaps[0][0], screenRow("line 1"));
  EXPECT_EQ(snaps[0][23], screenRow("line 24"));
  EXPECT_EQ(snaps[1][0], screenRow("line 3"));
  EXPECT_EQ(snaps[1][23], screenRow("line 26"));
  EXPECT_EQ(snaps[2][0], screenRow("line 2"));
  EXPECT_EQ(snaps[2][23], screenRow("line 25"));
  EXPECT_EQ(snaps[3], snaps[0]);  // Up stops at the top
  EXPECT_EQ(snaps[3][24], kStatus);
}

TEST(ViewerTest, PageDownNearTheEndMovesToTheEndAndStops) {
  PerusoRun peruso;
  peruso.write("drive_c/THIRTY.TXT", numberedLines(30));
  peruso.run("THIRTY.TXT", "key PgDn\nsnap\nkey PgDn Down\nsnap\nkey PgUp\nsnap\nkey Esc\n");
  const auto snaps = peruso.snaps();
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_EQ(snaps[0][0], screenRow("line 7"));
  EXPECT_EQ(snaps[0][23], screenRow("line 30"));
  EXPECT_EQ(snaps[1], snaps[0]);
  EXPECT_EQ(snaps[2][0], screenRow("line 1"));
  EXPECT_EQ(snaps[2][23], screenRow("line 24"));
}

TEST(ViewerTest, APageIsTwentyFourLines) {
  PerusoRun peruso;
  peruso.write("drive_c/HUNDRED.TXT", numberedLines(100));
  peruso.run("HUNDRED.TXT", "key PgDn PgDn\nsnap\nkey PgUp\nsnap\nkey Esc\n");
  EXPECT_EQ(peruso.row(0, 1), screenRow("line 49"));
  EXPECT_EQ(peruso.row(0, 24), screenRow("line 72"));
  EXPECT_EQ(peruso.row(1, 1), screenRow("line 25"));
}

TEST(ViewerTest, AnyOtherKeyDoesNothing) {
  PerusoRun peruso;
  peruso.write("drive_c/FORTY.TXT", numberedLines(40));
  peruso.run("FORTY.TXT", "snap\nkey a Enter F1 Home End Left\nsnap\nkey Esc\n");
  const auto snaps = peruso.snaps();
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(snaps[1], snaps[0]);
}

std::string pgDns(int count) {
  std::string keys = "key";
  for (int i = 0; i < count; ++i) keys += " PgDn";
  return keys + "\n";
}

TEST(ViewerTest, ExactlyNineHundredNinetyNineDisplayLinesShowAllWithoutANote) {
  PerusoRun peruso;
  peruso.write("drive_c/FULL.TXT", numberedLines(999));
  peruso.run("FULL.TXT", "snap\n" + pgDns(45) + "snap\nkey Esc\n");
  EXPECT_EQ(peruso.row(0, 25), kStatus);
  EXPECT_EQ(peruso.row(1, 24), screenRow("line 999"));
  EXPECT_EQ(peruso.row(1, 1), screenRow("line 976"));
}

TEST(ViewerTest, AThousandDisplayLinesShowTheFirstNineHundredNinetyNineAndTruncated) {
  PerusoRun peruso;
  peruso.write("drive_c/OVER.TXT", numberedLines(1500));
  peruso.run("OVER.TXT", "snap\n" + pgDns(45) + "snap\nkey Esc\n");
  const std::string status = "Control Keys:  \x18\x18 \x19 PgUp PgDn ESC          Truncated";
  EXPECT_EQ(peruso.row(0, 25), screenRow(std::string((80 - status.size()) / 2, ' ') + status));
  EXPECT_EQ(peruso.row(1, 24), screenRow("line 999"));
}

TEST(ViewerTest, TheThousandthDisplayLineMayBePartOfALongLine) {
  PerusoRun peruso;
  // 998 short lines, then one of 100 characters: its second display line is the 1000th.
  peruso.write("drive_c/EDGE.TXT", numberedLines(998, "\n") + std::string(80, 'x') + "yyy\n");
  peruso.run("EDGE.TXT", pgDns(45) + "snap\nkey Esc\n");
  EXPECT_THAT(peruso.row(0, 25), ::testing::HasSubstr("Truncated"));
  EXPECT_EQ(peruso.row(0, 24), screenRow(std::string(80, 'x')));
  EXPECT_EQ(peruso.row(0, 23), screenRow("line 998"));
}

TEST(ViewerTest, ABinaryFileWithoutLineEndsIsShownAndCutAtTheIndex) {
  PerusoRun peruso;
  std::string bytes;
  for (int i = 0; i < 200'000; ++i) bytes += static_cast<char>(i % 251 == 10 ? 0 : i % 251);
  // No byte 10 or 13 at all: one line of 200,000 characters.
  for (char& b : bytes)
    if (b == '\r') b = 'r';
  peruso.write("drive_c/BLOB.BIN", bytes);
  peruso.run("BLOB.BIN", pgDns(45) + "snap\nkey Esc\n");
  EXPECT_GE(peruso.ran, 0);
  EXPECT_THAT(peruso.row(0, 25), ::testing::HasSubstr("Truncated"));
  // The 999th display line: characters 79,840 to 79,919 of the one line.
  std::string expected = bytes.substr(998 * 80, 80);
  for (char& ch : expected)
    if (static_cast<unsigned char>(ch) < 32) ch = ' ';
  EXPECT_EQ(peruso.row(0, 24), screenRow(expected));
}

TEST(ViewerTest, TheNameIsUpperCasedAndFoundWithoutRegardToCase) {
  PerusoRun peruso;
  peruso.write("drive_c/README.md", "# Read me\n");
  peruso.run("readme.md", "snap\nkey Esc\n");
  EXPECT_EQ(peruso.row(0, 24), screenRow("# Read me"));
}

TEST(ViewerTest, AFileInAFolderBelowTheCurrentOne) {
  PerusoRun peruso;
  peruso.write("drive_c/Docs/Notes.txt", "noted\n");
  peruso.run("  docs\\notes.txt  ", "snap\nkey Esc\n");
  EXPECT_EQ(peruso.row(0, 24), screenRow("noted"));
}

TEST(ViewerTest, AnAbsoluteHostPathOutsideTheCurrentDriveIsFoundThroughItsDrive) {
  PerusoRun peruso;
  peruso.write("elsewhere/Host File.txt", "from the host\n");
  const std::string hostPath = (peruso.home() / "elsewhere" / "Host File.txt").string();
  peruso.run(hostPath, "snap\nkey Esc\n");
  EXPECT_EQ(peruso.row(0, 24), screenRow("from the host"));
}

std::string notFoundRow(const std::string& name) {
  const std::string text = name + " not found.  Press any key to continue.";
  return screenRow(std::string((80 - text.size()) / 2, ' ') + text);
}

TEST(ViewerTest, AMissingFileIsReportedOnRowFourAndAKeyEndsWithTheWipe) {
  PerusoRun peruso;
  peruso.run("nosuch.txt", "snap\nkey x\nsnap\nattrs\n");
  const auto snaps = peruso.snaps();
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(snaps[0][3], notFoundRow("NOSUCH.TXT"));
  EXPECT_EQ(snaps[0][24], kBlankRow);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(snaps[1][r - 1], kBlankRow) << "row " << r;
  std::string lightGrey;
  for (int c = 0; c < 80; ++c) lightGrey += "07";
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(peruso.attrs().at(0).at(r - 1), lightGrey);
  EXPECT_THAT(peruso.snapHeaders().at(1), ::testing::HasSubstr("cursor 1,1"));
  EXPECT_EQ(peruso.result().exitCode, 3);  // the script ran out after the program's end
}

TEST(ViewerTest, TwoWordsFormOneName) {
  PerusoRun peruso;
  peruso.write("drive_c/READ", "exists\n");
  peruso.run("read   me", "snap\nkey x\n");
  EXPECT_EQ(peruso.row(0, 4), notFoundRow("READ   ME"));
}

TEST(ViewerTest, ADirectoryIsNotFound) {
  PerusoRun peruso;
  std::filesystem::create_directories(peruso.driveC() / "FOLDER");
  peruso.run("folder", "snap\nkey x\n");
  EXPECT_EQ(peruso.row(0, 4), notFoundRow("FOLDER"));
}

TEST(ViewerTest, AVeryLongMissingNameDoesNotStopTheProgram) {
  PerusoRun peruso;
  const std::string name(300, 'n');
  peruso.run(name, "snap\nkey x\nsnap\n");
  EXPECT_EQ(peruso.row(0, 4), screenRow(std::string(80, 'N')));
  EXPECT_EQ(peruso.row(1, 4), kBlankRow);  // the wipe ran
  EXPECT_GE(peruso.ran, 0);
}

TEST(ViewerTest, EscWipesTheScreenToLightGreyOnBlack) {
  PerusoRun peruso;
  peruso.write("drive_c/TEN.TXT", numberedLines(10));
  peruso.run("TEN.TXT", "key Esc\nsnap\nattrs\n");
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(peruso.row(0, r), kBlankRow) << "row " << r;
  EXPECT_THAT(peruso.snapHeaders().at(0), ::testing::HasSubstr("cursor 1,1"));
  EXPECT_EQ(peruso.attrs().at(0).at(0).substr(0, 4), "0707");
  EXPECT_EQ(peruso.attrs().at(0).at(24).substr(156), "0707");
}

}  // namespace
