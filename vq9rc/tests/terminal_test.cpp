// vq9rc in a real terminal (tmux) at 80x24: the chart drawn with its glyphs and chosen with
// the mouse, a paste of 100,000 characters, control characters and characters beyond ASCII
// at the answer field, and the hand-overs with vq910 and vq9cl.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "testing/temp_folder.h"
#include "testing/tmux_session.h"

namespace {

using vellicor_testing::TmuxSession;

const std::string kVq9rc = VELLICOR_BINARY_DIR "/vq9rc/vq9rc";

class Vq9rcInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    if (!std::filesystem::exists(kVq9rc)) GTEST_SKIP() << "vq9rc is not built";
    session_ = std::make_unique<TmuxSession>(
        "env TERM=xterm-256color LC_ALL=C.UTF-8 VELLICOR_HOME=" + home_.string() + " " + kVq9rc +
            "; echo ENDED $?; sleep 60",
        80, 24);
    ASSERT_TRUE(session_->waitForRow(0, "Characters")) << session_->screen();
  }

  // Bytes as a terminal's paste delivers them, all at once.
  void paste(const std::string& bytes) {
    const std::filesystem::path file = home_.path() / "paste";
    std::ofstream(file, std::ios::binary) << bytes;
    session_->tmux("load-buffer " + file.string());
    session_->tmux("paste-buffer");
  }

  void openDecimal() {
    session_->sendKeys({"M-b"});
    ASSERT_TRUE(session_->waitForRow(2, "Decimal")) << session_->screen();
    session_->sendKeys({"d"});
    ASSERT_TRUE(session_->waitForRow(3, "Decimal number:")) << session_->screen();
  }

  vellicor_testing::TempFolder home_{"vellicor-vq9rc-tmux"};
  std::unique_ptr<TmuxSession> session_;
};

TEST_F(Vq9rcInTmux, TheChartShowsTheControlCodesAsGlyphsAndAClickChoosesACharacter) {
  session_->sendKeys({"M-c"});
  ASSERT_TRUE(session_->waitForRow(21, "Code  65  41h  101o  01000001b  U+0041"))
      << session_->screen();
  // Row 5 holds codes 0 to 15: the pictures, drawn without a control byte reaching the
  // terminal (a BEL, LF or CR would have moved or broken the row).
  EXPECT_EQ(session_->row(4),
            "     0       ☺   ☻   ♥   ♦   ♣   ♠   •   ◘   ○   ◙   ♂   ♀   ♪   ♫   ☼")
      << session_->screen();
  EXPECT_EQ(session_->row(5).substr(0, 9), "     1   ") << session_->screen();
  // A press and release of the left button on "w" (row 12, column 38).
  session_->sendBytes("\x1b[<0;38;12M\x1b[<0;38;12m");
  ASSERT_TRUE(session_->waitForRow(21, "Code 119  77h  167o  01110111b  U+0077"))
      << session_->screen();
  session_->sendKeys({"Home", "Left"});
  ASSERT_TRUE(session_->waitForRow(21, "Code 111  6Fh  157o  01101111b  U+006F"))
      << session_->screen();
  // Esc leaves: the work area wiped (every row of it: the wipe reaches tmux row by row).
  session_->sendKeys({"Escape"});
  EXPECT_TRUE(TmuxSession::waitUntil([&] {
    for (int row = 2; row < 24; ++row) {
      if (!session_->row(row).empty()) return false;
    }
    return true;
  })) << session_->screen();
}

TEST_F(Vq9rcInTmux, APasteOf100000CharactersFillsTheFieldAndNoMore) {
  openDecimal();
  paste(std::string(100'000, '9'));
  ASSERT_TRUE(session_->waitForRow(4, " ►" + std::string(77, '9') + "◄")) << session_->screen();
  // A key that comes while the 16-key buffer is still full of the paste is lost, as with
  // the BIOS; the program must answer an Enter within seconds, not beep through the rest.
  // Enter again until it is answered, each given time to be (on a loaded machine too).
  bool answered = false;
  const long long end = vellicor_testing::nowMs() + vellicor_testing::kPatienceMs;
  while (!answered && vellicor_testing::nowMs() < end) {
    session_->sendKeys({"Enter"});
    answered = session_->waitForRow(22, "Overflow", 3000);
  }
  ASSERT_TRUE(answered) << session_->screen();
  EXPECT_EQ(session_->row(23), "  Redo from start");
  EXPECT_EQ(session_->row(4), " ►" + std::string(77, ' ') + "◄");
}

TEST_F(Vq9rcInTmux, ControlCharactersAreKeptOutAndACharacterBeyondAsciiIsNamedInTheRefusal) {
  openDecimal();
  // Ctrl+A, Ctrl+B, BEL, VT, é (code page 437 has it), € and an emoji (it has neither).
  paste(
      "12\x01\x02\x07\x0b\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"
      "34");
  ASSERT_TRUE(session_->waitForRow(4, " ►12é34 ")) << session_->screen();
  session_->sendKeys({"Enter"});
  ASSERT_TRUE(session_->waitForRow(22, "Not a base 10 digit: é")) << session_->screen();
  session_->sendKeys({"Escape", "M-x"});
  ASSERT_TRUE(session_->waitFor("Exit To DOS")) << session_->screen();
  session_->sendKeys({"d"});
  EXPECT_TRUE(session_->waitFor("ENDED 0")) << session_->screen();
}

// vq9rc, vq910 and vq9cl linked into vqhome: the hand-overs really replace the process.
class Vq9rcHandOvers : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    const std::filesystem::path build = VELLICOR_BINARY_DIR;
    const std::filesystem::path vqhome = home_.path() / "drive_c" / "vqhome";
    std::filesystem::create_directories(vqhome);
    std::ofstream(home_.path() / "drive_c" / "vq9.cfg") << "C\r\n";
    for (const char* program : {"vq9rc", "vq910", "vq9cl"}) {
      if (!std::filesystem::exists(build / program / program))
        GTEST_SKIP() << program << " is not built";
      std::filesystem::create_symlink(build / program / program, vqhome / program);
    }
    session_ = std::make_unique<TmuxSession>(
        "env TERM=xterm-256color LC_ALL=C.UTF-8 VELLICOR_HOME=" + home_.string() + " " +
            (vqhome / "vq910").string() + "; echo ENDED $?; sleep 60",
        80, 24);
    ASSERT_TRUE(session_->waitForRow(0, "Programs")) << session_->screen();
  }

  vellicor_testing::TempFolder home_{"vellicor-vq9rc-handover"};
  std::unique_ptr<TmuxSession> session_;
};

TEST_F(Vq9rcHandOvers, Vq910AndVq9clReachItAndExitToMainComesBack) {
  session_->sendKeys({"M-p"});
  ASSERT_TRUE(session_->waitFor("Numeric Converter")) << session_->screen();
  session_->sendKeys({"n"});
  ASSERT_TRUE(session_->waitForRow(0, "Characters")) << session_->screen();
  session_->sendKeys({"M-x"});
  ASSERT_TRUE(session_->waitFor("Exit To Main")) << session_->screen();
  session_->sendKeys({"m"});
  ASSERT_TRUE(session_->waitForRow(0, "Programs")) << session_->screen();
  session_->sendKeys({"M-p"});
  ASSERT_TRUE(session_->waitFor("Converter And Calendar")) << session_->screen();
  session_->sendKeys({"c"});
  ASSERT_TRUE(session_->waitForRow(0, "Numeric")) << session_->screen();
  session_->sendKeys({"M-u"});  // "Numeric" opens from its "u" and acts at once
  ASSERT_TRUE(session_->waitForRow(0, "Characters")) << session_->screen();
  session_->sendKeys({"M-x"});
  ASSERT_TRUE(session_->waitFor("Exit To DOS")) << session_->screen();
  session_->sendKeys({"d"});
  EXPECT_TRUE(session_->waitFor("ENDED 0")) << session_->screen();
}

}  // namespace
