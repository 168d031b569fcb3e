// vq9rc under a script: the bar, the calculators' screen (results, refusals that leave the
// result, notes, the way out), the chart with keys and the mouse, the exits and the options.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testing/screen_bytes.h"
#include "testing/script_run.h"
#include "testing/temp_folder.h"
#include "vq9rc/vq9rc.h"

namespace {

using ::testing::HasSubstr;

// The whole first row, 80 columns: 37 of titles, 37 blanks and the 6 of "Exit  ", so comparing a
// row with it also proves that nothing is left over between the titles.
const std::string kBar =
    "  Bases   Roman   Characters   Floats                                     Exit  ";
const std::string kBlankRow(80, ' ');

// Runs the whole program in this process under a script and then reads the screens back from the
// transcript. Each test calls run() first; row(), at() and attr() only look at what the latest run
// left in last_.
class Vq9rc : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_.path() / "drive_c" / "vqhome");
    std::ofstream(folder_.path() / "drive_c" / "vq9.cfg") << "C\r\n";
    options_.environment["VELLICOR_HOME"] = folder_.string();
    options_.environment["VELLICOR_SOUND"] = "off";
  }

  // Replaces last_, so snaps and attrs count from 0 again after each run. The folder stays the
  // same within a test, so a file made between two runs is there for the second.
  void run(const std::string& script, const std::string& tail = "") {
    last_ = vellicor_testing::runScript(vq9rc::programMain, tail, script, options_);
  }

  // Row r (1-based) of snap n (0-based) as screen bytes.
  std::string row(std::size_t snap, int r) const {
    // at() throws when the script took fewer snaps or the snap has fewer rows, so a run that
    // stopped early fails the test instead of reading past the end.
    const auto snaps = vellicor_testing::blocksOf(last_.transcript, "--- snap ");
    return vellicor_testing::screenBytes(snaps.at(snap).at(static_cast<std::size_t>(r - 1)));
  }
  // The text from column c (1-based) of that row, without the blanks after it.
  std::string at(std::size_t snap, int r, int c) const {
    std::string text = row(snap, r).substr(static_cast<std::size_t>(c - 1));
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased and the answer is "".
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // n counts the "attrs" commands alone, not the snaps: an attrs after the first snap is still
  // number 0.
  int attr(std::size_t n, int r, int c) const {
    return vellicor_testing::attrAt(
        vellicor_testing::blocksOf(last_.transcript, "--- attrs ").at(n), r, c);
  }

  vellicor_testing::TempFolder folder_{"vellicor-vq9rc"};
  vellicor_testing::ScriptOptions options_;
  vellicor_testing::ScriptRun last_;
};

TEST_F(Vq9rc, StartsWithTheBarTheStatusLineTheEmptyWorkAreaAndTheBanner) {
  run("snap\nattrs\nend\n");
  EXPECT_EQ(row(0, 1), kBar);
  EXPECT_THAT(row(0, 2), HasSubstr("Wednesday, January 01 1992"));
  for (int r = 3; r <= 24; ++r) EXPECT_EQ(row(0, r), kBlankRow) << r;
  EXPECT_EQ(attr(0, 10, 40), 0x1E);
  EXPECT_THAT(row(0, 25), HasSubstr("Version 3.10"));
}

TEST_F(Vq9rc, TheBarsHotLetters) {
  run("hold alt\nrelease alt\nattrs\nkey Esc\nend\n");
  // 124 is 7Ch and 112 is 70h: the same background with another foreground. The hot letter of
  // "Exit" is its x in column 76, so the E in column 75 must keep the plain colour.
  for (const int col : {11, 19, 32, 76}) EXPECT_EQ(attr(0, 1, col), 124) << col;
  EXPECT_EQ(attr(0, 1, 75), 112);
}

TEST_F(Vq9rc, ARefusalKeepsTheResultAndAnEmptyAnswerLeaves) {
  // Snap 0 follows the accepted 255, snap 1 the refused 25x, snap 2 the accepted 7 and snap 3 the
  // empty answer that leaves.
  run("key Alt+B\nkey d\ntype 255\nkey Enter\nsnap\ntype 25x\nkey Enter\nsnap\n"
      "type 7\nkey Enter\nsnap\nkey Enter\nsnap\nend\n");
  EXPECT_EQ(at(0, 4, 3), "Decimal number:");
  // The field on row 5: a 10h mark in column 2, 77 places in columns 3 to 79 and an 11h mark in
  // column 80. It is blank again once an answer is accepted.
  EXPECT_EQ(row(0, 5).substr(1, 79), "\x10" + std::string(77, ' ') + "\x11");
  EXPECT_EQ(at(0, 7, 5), "Decimal        255");
  EXPECT_EQ(at(0, 8, 20), "FF");
  EXPECT_EQ(at(0, 12, 5), "11111111");
  // 255 has all 8 bits set, so read as signed it is 255 - 256 = -1.
  EXPECT_EQ(at(0, 14, 5), "8-bit          unsigned 255  signed -1");
  EXPECT_EQ(at(0, 19, 5), "Character");  // 255 shows as a blank
  EXPECT_EQ(row(0, 23), kBlankRow);
  // The refusal: its message and "Redo from start"; the result above stays as it was.
  for (int r = 6; r <= 21; ++r) EXPECT_EQ(row(1, r), row(0, r)) << r;
  EXPECT_EQ(at(1, 23, 3), "Not a base 10 digit: x");
  EXPECT_EQ(at(1, 24, 3), "Redo from start");
  EXPECT_EQ(row(1, 5), row(0, 5));  // the field cleared
  // An accepted answer wipes the messages and the rows the last result had.
  EXPECT_EQ(at(2, 7, 20), "7");
  // 19 columns of label, the byte 07h in column 20 and 60 blanks make 80: the code is drawn as a
  // character, and nothing remains to its right.
  EXPECT_EQ(row(2, 19), "    Character      \x07" + std::string(60, ' '));
  EXPECT_EQ(row(2, 23), kBlankRow);
  EXPECT_EQ(row(2, 24), kBlankRow);
  for (int r = 3; r <= 24; ++r) EXPECT_EQ(row(3, r), kBlankRow) << r;
  EXPECT_EQ(row(3, 1), kBar);
}

TEST_F(Vq9rc, EscLeavesACalculatorAndAnyBaseKeepsItsBase) {
  // Two questions in turn: base 1 is refused (snap 0), 36 is taken and the number asked for (snap
  // 1). After -zz the prompt still asks for a number in base 36 (snap 2), not for the base again.
  run("key Alt+B\nkey a\ntype 1\nkey Enter\nsnap\ntype 36\nkey Enter\nsnap\n"
      "type -zz\nkey Enter\nsnap\nkey Esc\nsnap\nend\n");
  EXPECT_EQ(at(0, 4, 3), "Base (2 to 36):");
  EXPECT_EQ(at(0, 23, 3), "Base must be 2 to 36");
  EXPECT_EQ(at(1, 4, 3), "Number in base 36:");
  EXPECT_EQ(row(1, 23), kBlankRow);
  EXPECT_EQ(at(2, 4, 3), "Number in base 36:");
  EXPECT_EQ(at(2, 10, 5), "Base 36        -ZZ");
  // ZZ is 35 * 36 + 35 = 1295, or 50Fh; its negative in 64-bit two's complement ends in 1000h -
  // 50Fh = AF1h, with F in every digit above.
  EXPECT_EQ(at(2, 8, 20), "FFFFFFFFFFFFFAF1");
  // Row 19 is where 255 and 7 had their "Character" line; a negative number has none.
  EXPECT_EQ(row(2, 19), kBlankRow);
  for (int r = 3; r <= 24; ++r) EXPECT_EQ(row(3, r), kBlankRow) << r;
}

TEST_F(Vq9rc, RomanOffersTheStandardForm) {
  run("key Alt+R\nkey r\ntype iiii\nkey Enter\nsnap\ntype mcmxciv\nkey Enter\nsnap\nend\n");
  EXPECT_EQ(at(0, 22, 3), "Standard form of 4: IV");
  EXPECT_EQ(at(0, 23, 3), "Not a standard Roman numeral");
  EXPECT_EQ(at(1, 7, 5), "Arabic number  1994");
  EXPECT_EQ(row(1, 22), kBlankRow);
}

TEST_F(Vq9rc, FloatsShowTheOverflowNoteAndTheExpansion) {
  // 1e39 is above the largest single, about 3.4e38, so it is accepted with a note. The bits 0...01
  // are the smallest double, 2 to the power -1074.
  run("key Alt+F\nkey s\ntype 1e39\nkey Enter\nsnap\nkey Esc\nkey Alt+F\nkey o\n"
      "type 0000000000000001\nkey Enter\nsnap\nend\n");
  EXPECT_EQ(at(0, 7, 5), "Stored value   inf");
  EXPECT_EQ(at(0, 22, 3), "Overflow: stored as infinity");
  EXPECT_EQ(at(1, 4, 3), "Hexadecimal bits:");
  EXPECT_EQ(at(1, 7, 20), "5e-324");
  EXPECT_EQ(at(1, 12, 5),
            "Exactly        4.94065645841246544176568792868221372365059802614324764425585");
  // The expansion has 751 digits, a point and "e-324", 757 characters in all. Row 12 takes 61 from
  // column 20, rows 13 to 20 take 80 each from column 1, and the last 56 end on row 21.
  EXPECT_EQ(row(1, 13).substr(0, 10), "6825006755");
  EXPECT_THAT(row(1, 21), HasSubstr("e-324"));
}

TEST_F(Vq9rc, APasteOfManyCharactersStaysWithinTheField) {
  std::string script = "key Alt+B\nkey d\ntype " + std::string(100'000, '9') +
                       "\nkey Ctrl+A Ctrl+B Tab\nsnap\nkey Enter\nsnap\nend\n";
  run(script);
  // The first 77 characters stay and the rest are dropped; the control keys and Tab typed after
  // them change nothing.
  EXPECT_EQ(row(0, 5), " \x10" + std::string(77, '9') + "\x11");
  EXPECT_EQ(at(1, 23, 3), "Overflow");
}

TEST_F(Vq9rc, TheChartOpensOnAMovesWithKeysAndTheMouseAndRemembersTheChoice) {
  run("key Alt+C\nsnap\nattrs\nkey Right Down\nsnap\nmouse 12 38 left\nmouse 12 38 none\nsnap\n"
      "key Esc\nkey Alt+C\nsnap\nkey Enter\nsnap\nend\n");
  EXPECT_EQ(at(0, 4, 10), "0   1   2   3   4   5   6   7   8   9   A   B   C   D   E   F");
  EXPECT_EQ(row(0, 9).substr(5, 5), "4   @");
  // Row 5 holds codes 00h to 0Fh and each row below 16 more; column 10 is digit 0 and each digit
  // takes 4 columns. So 41h is on row 9, column 14.
  EXPECT_EQ(at(0, 22, 6), "Code  65  41h  101o  01000001b  U+0041");
  EXPECT_EQ(attr(0, 9, 14), 112);  // A
  EXPECT_EQ(attr(0, 9, 6), 31);    // its row head
  EXPECT_EQ(attr(0, 4, 14), 31);   // its column head
  EXPECT_EQ(attr(0, 9, 10), 0x1E);
  // Right adds 1 and Down adds 16: 65 + 17 = 82.
  EXPECT_EQ(at(1, 22, 6), "Code  82  52h  122o  01010010b  U+0052");
  // Row 12 is the row of 7x, column 38 the column of 7: code 77h.
  EXPECT_EQ(at(2, 22, 6), "Code 119  77h  167o  01110111b  U+0077");
  EXPECT_EQ(at(3, 22, 6).substr(0, 8), "Code 119");
  for (int r = 3; r <= 24; ++r) EXPECT_EQ(row(4, r), kBlankRow) << r;
}

TEST_F(Vq9rc, TheChartDrawsTheControlCodesAsGlyphs) {
  run("key Alt+C\nsnap\nend\n");
  std::string first;
  // The index is 0-based, so 9 + 4 * code is column 10 for code 0 and column 70 for code 15. Code
  // 0 is drawn as a blank, hence the 20h expected first.
  for (int code = 0; code < 16; ++code) first += row(0, 5)[static_cast<std::size_t>(9 + 4 * code)];
  EXPECT_EQ(first,
            std::string("\x20\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F", 16));
}

TEST_F(Vq9rc, ExitToDosAndExitToMain) {
  run("key Alt+x\nkey d\n");
  EXPECT_EQ(last_.exitCode, 0);
  // The hand-over is checked as a line of the transcript, so an empty file can take the program's
  // place.
  std::ofstream(folder_.path() / "drive_c" / "vqhome" / "VQ910.EXE") << "";
  run("key Alt+x\nkey m\n");
  EXPECT_THAT(last_.transcript, HasSubstr("handover C:\\vqhome\\vq910\n"));
  run("key Alt+x\nkey Esc\nsnap\nend\n");
  EXPECT_THAT(last_.transcript, HasSubstr("exit ended"));
  EXPECT_EQ(row(0, 1), kBar);
}

TEST_F(Vq9rc, TheOptionsSetTheLines) {
  run("snap\nend\n", "50 IM");
  EXPECT_THAT(last_.transcript, HasSubstr("--- snap 50x80"));
}

}  // namespace
