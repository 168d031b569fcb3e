#include "console/text_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "testing/temp_folder.h"

namespace {

// Longer than the chunks in which a file is judged, with the é across two of them.
constexpr int kLongLine = (64 << 10) - 1;

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::DriveMap map;
    map.map(2, root_);
    dos_ = std::make_unique<platform::Dos>(map);
  }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(root_ + "/" + name, std::ios::binary) << bytes;
  }
  // Every line with the position at which the next one starts.
  std::vector<std::pair<std::string, std::int64_t>> linesOf(
      const std::string& bytes, std::size_t maxLength = 0,
      console::TextFile::Cut cut = console::TextFile::Cut::Bytes,
      console::TextFileOptions options = {}) {
    write("t.txt", bytes);
    console::TextFile file(*dos_, "C:\\T.TXT", options);
    EXPECT_TRUE(file.ok());
    std::vector<std::pair<std::string, std::int64_t>> lines;
    while (auto line = file.readLine(maxLength, cut)) lines.emplace_back(*line, file.position());
    EXPECT_TRUE(file.eof());
    return lines;
  }
  using Lines = std::vector<std::pair<std::string, std::int64_t>>;
  vellicor_testing::TempFolder folder_{"vellicor-textfile"};
  std::string root_ = folder_.string();
  std::unique_ptr<platform::Dos> dos_;
};

TEST_F(TextFileTest, LinesEndAtCrLfLfOrCr) {
  EXPECT_EQ(linesOf("one\r\ntwo\r\n"), (Lines{{"one", 5}, {"two", 10}}));
  EXPECT_EQ(linesOf("one\ntwo\n"), (Lines{{"one", 4}, {"two", 8}}));
  EXPECT_EQ(linesOf("one\rtwo\r"), (Lines{{"one", 4}, {"two", 8}}));
  EXPECT_EQ(linesOf("a\r\n\nb\r\rc"), (Lines{{"a", 3}, {"", 4}, {"b", 6}, {"", 7}, {"c", 8}}));
  EXPECT_EQ(linesOf("\n\r\n"), (Lines{{"", 1}, {"", 3}}));
}

TEST_F(TextFileTest, ALastLineWithoutLineEndIsALineAndAnEmptyFileHasNone) {
  EXPECT_EQ(linesOf("last"), (Lines{{"last", 4}}));
  EXPECT_EQ(linesOf("x\nlast"), (Lines{{"x", 2}, {"last", 6}}));
  EXPECT_TRUE(linesOf("").empty());
}

TEST_F(TextFileTest, BinaryBytesPassThrough) {
  const std::string bytes(
      "a\0b\x1a"
      "c\xff\n",
      7);
  EXPECT_EQ(linesOf(bytes), (Lines{{std::string("a\0b\x1a"
                                                "c\xff",
                                                6),
                                    7}}));
}

TEST_F(TextFileTest, MaxLengthCutsALineAndSkipsItsRest) {
  EXPECT_EQ(linesOf("abcdefgh\r\nij\n", 3), (Lines{{"abc", 10}, {"ij", 13}}));
}

TEST_F(TextFileTest, MaxLengthInCharactersCountsUtf8SequencesOnce) {
  using console::TextFile;
  // Bytes as they are (as the printer gets them), their line lengths counted in characters.
  const console::TextFileOptions bytes{.charset = platform::TextCharset::Cp437};
  std::string accented;
  for (int i = 0; i < 5; ++i) accented += "\xc3\xa9";  // é, two bytes each
  EXPECT_EQ(linesOf(accented + "\nx", 3, TextFile::Cut::Characters, bytes),
            (Lines{{accented.substr(0, 6), 11}, {"x", 12}}));
  // Bytes outside UTF-8 are one character each; a four-byte character is one.
  EXPECT_EQ(linesOf("\xb3\xc4\xda\xf0\x9f\x98\x80z\n", 4, TextFile::Cut::Characters, bytes),
            (Lines{{"\xb3\xc4\xda\xf0\x9f\x98\x80", 9}}));
  EXPECT_EQ(linesOf("ab\xe2\x94\x80"
                    "cd\n",
                    3, TextFile::Cut::Characters, bytes),
            (Lines{{"ab\xe2\x94\x80", 8}}));
  EXPECT_EQ(linesOf(accented + "\n", 3, TextFile::Cut::Bytes, bytes),
            (Lines{{accented.substr(0, 3), 11}}));  // bytes
  const std::string huge(1 << 20, 'y');
  EXPECT_EQ(linesOf(huge + "\r\nend", 126, TextFile::Cut::Characters),
            (Lines{{std::string(126, 'y'), (1 << 20) + 2}, {"end", (1 << 20) + 5}}));
}

TEST_F(TextFileTest, CtrlZEndsTheTextWhenAsked) {
  const console::TextFileOptions dosText{.ctrlZEnds = true};
  EXPECT_EQ(linesOf("a\r\nb\x1A\r\nafter\r\n", 0, {}, dosText), (Lines{{"a", 3}, {"b", 4}}));
  EXPECT_EQ(linesOf("a\r\n\x1A", 0, {}, dosText), (Lines{{"a", 3}}));
  EXPECT_EQ(linesOf("\x1A"
                    "a\n",
                    0, {}, dosText),
            Lines{});
  write("z.txt", "one\ntwo\x1Athree");
  console::TextFile file(*dos_, "C:\\Z.TXT", dosText);
  bool lineEnded = false;
  EXPECT_EQ(file.readLinePiece(80, lineEnded), "one");
  EXPECT_EQ(file.readLinePiece(80, lineEnded), "two");
  EXPECT_TRUE(lineEnded);
  EXPECT_TRUE(file.eof());
  EXPECT_EQ(file.position(), 7);
  file.seek(4);  // back before it: it ends the text again
  EXPECT_EQ(file.readLine(), "two");
  EXPECT_EQ(file.readLine(), std::nullopt);
}

TEST_F(TextFileTest, PositionsStayExactAcrossTheBufferAndSeekBack) {
  // Lines of varying length over several 4 KB reads, a CR LF split across a buffer edge.
  std::string bytes;
  std::vector<std::int64_t> starts;
  for (int i = 0; i < 900; ++i) {
    starts.push_back(static_cast<std::int64_t>(bytes.size()));
    bytes += "line " + std::to_string(i) + std::string(i % 7, '.') + (i % 3 ? "\r\n" : "\n");
  }
  bytes.insert(4095, "\r");
  bytes.insert(4096, "\n");
  write("big.txt", bytes);
  console::TextFile file(*dos_, "C:\\big.txt");
  ASSERT_TRUE(file.ok());
  std::vector<std::int64_t> seen;
  std::vector<std::string> lines;
  for (;;) {
    seen.push_back(file.position());
    auto line = file.readLine();
    if (!line) break;
    lines.push_back(*line);
  }
  for (std::size_t i = 0; starts[i] < 4095; ++i) ASSERT_EQ(seen[i], starts[i]) << i;
  EXPECT_EQ(lines.size(), 901u);  // the CR LF put in at 4095 ends one more line
  // Reading back from each remembered start gives the same line again.
  for (std::size_t i : {0u, 1u, 300u, 899u, 450u, 2u}) {
    file.seek(seen[i]);
    EXPECT_EQ(file.position(), seen[i]);
    EXPECT_EQ(file.readLine(), lines[i]) << i;
  }
  EXPECT_EQ(file.position(), seen[3]);
  file.seek(static_cast<std::int64_t>(bytes.size()));
  EXPECT_TRUE(file.eof());
  EXPECT_EQ(file.readLine(), std::nullopt);
}

// Each file is read as UTF-8 when it is valid UTF-8 with a character beyond ASCII, each
// character its code page 437 byte or "?"; otherwise its bytes are the cells.
TEST_F(TextFileTest, Utf8FilesBecomeCodePage437Characters) {
  using platform::TextCharset;
  struct Case {
    const char* name;
    std::string bytes;
    TextCharset charset;
    bool utf8;
    Lines lines;
  };
  std::string longAscii(kLongLine, 'a');
  const TextCharset automatic = TextCharset::Auto;
  // clang-format off
  const Case cases[] = {
      {"ascii", "plain\tline\n", automatic, false, {{"plain\tline", 11}}},
      {"accents", "caf\u00e9\n\u00fcber \u00a35\n", automatic, true,
       {{"caf\x82", 6}, {"\x81" "ber \x9c" "5", 16}}},
      {"boxes and blocks", "\u250c\u2500\u2510\u2551\u2588\u2591\n", automatic, true,
       {{"\xda\xc4\xbf\xba\xdb\xb0", 19}}},
      {"greek and maths", "\u03b1\u03b2\u03a3\u00b1\u2264\u221a", automatic, true,
       {{"\xe0\xe1\xe4\xf1\xf3\xfb", 14}}},
      {"no glyph", "\u20ac 5 \u4e2d\U0001f600!\n", automatic, true, {{"? 5 ?" "?!", 15}}},
      {"code page 437 bytes", "\xda\xc4\xbf caf\x82\n", automatic, false,
       {{"\xda\xc4\xbf caf\x82", 9}}},
      {"utf-8 only at first", "caf\u00e9\nold \x82\n", automatic, false,
       {{"caf\xc3\xa9", 6}, {"old \x82", 12}}},
      {"overlong form", "\xc0\xaf \u00e9", automatic, false, {{"\xc0\xaf \xc3\xa9", 5}}},
      {"line ends", "\u00e9\r\n\u00fc\r\u00df\n\n", automatic, true,
       {{"\x82", 4}, {"\x81", 7}, {"\xe1", 10}, {"", 11}}},
      {"pictures of control bytes", "\u25d9\u266a\u2192x\n", automatic, true,
       {{"\x0a\x0d\x1a" "x", 11}}},
      {"byte order mark", "\xef\xbb\xbfhi\nthere", automatic, true, {{"hi", 6}, {"there", 11}}},
      {"a character across the scan's chunks", longAscii + "\u00e9\n", automatic, true,
       {{longAscii + "\x82", kLongLine + 3}}},
      {"forced utf-8", "\xda\xc4 \u00e9\n", TextCharset::Utf8, true, {{"?? \x82", 6}}},
      {"forced utf-8, ascii", "abc", TextCharset::Utf8, true, {{"abc", 3}}},
      {"forced cp437", "caf\u00e9\n", TextCharset::Cp437, false, {{"caf\xc3\xa9", 6}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(linesOf(c.bytes, 0, console::TextFile::Cut::Bytes, {.charset = c.charset}), c.lines);
    console::TextFile file(*dos_, "C:\\T.TXT", {.charset = c.charset});
    EXPECT_EQ(file.readsUtf8(), c.utf8);
  }
}

TEST_F(TextFileTest, Utf8LinesAndPiecesCountCharacters) {
  std::string accented;
  for (int i = 0; i < 100; ++i) accented += "\u00e9";
  const Lines cut = linesOf(accented + "\nx\n", 3, console::TextFile::Cut::Bytes);
  EXPECT_EQ(cut, (Lines{{"\x82\x82\x82", 201}, {"x", 203}}));
  write("p.txt", accented + "\n\u2500");
  console::TextFile file(*dos_, "C:\\P.TXT");
  bool lineEnded = true;
  EXPECT_EQ(file.readLinePiece(80, lineEnded), std::string(80, '\x82'));
  EXPECT_FALSE(lineEnded);
  EXPECT_EQ(file.position(), 160);
  EXPECT_EQ(file.readLinePiece(80, lineEnded), std::string(20, '\x82'));
  EXPECT_TRUE(lineEnded);
  EXPECT_EQ(file.readLinePiece(80, lineEnded), "\xc4");
  file.seek(160);  // a piece read again from where it started
  EXPECT_EQ(file.readLinePiece(80, lineEnded), std::string(20, '\x82'));
  file.seek(1);  // into the middle of a character: one without a glyph, then on
  EXPECT_EQ(file.readLinePiece(2, lineEnded), "?\x82");
}

TEST_F(TextFileTest, CtrlZEndsTheTextThatIsJudged) {
  const console::TextFileOptions dosText{.ctrlZEnds = true};
  EXPECT_EQ(linesOf("\u00e9\x1a\xff\xfe", 0, {}, dosText), (Lines{{"\x82", 2}}));
  EXPECT_EQ(linesOf("\u00e9\x1a\xff\xfe"), (Lines{{"\xc3\xa9\x1a\xff\xfe", 5}}));
}

// The choice waits for the first byte beyond ASCII and judges the 256 KiB from there: what
// lies further on does not change it (a stray byte there shows without a glyph).
TEST_F(TextFileTest, TheCharsetIsJudgedFromTheFirstByteBeyondAscii) {
  const std::string ascii(300 << 10, 'a');  // more than one window of ASCII first
  const std::string far(400 << 10, 'b');    // then more than a window of ASCII again
  const struct {
    const char* name;
    std::string bytes;
    bool utf8;
    std::string lastLine;
  } cases[] = {
      {"utf-8 after a long ascii start", ascii + "\n\u00e9\n", true, "\x82"},
      {"a stray byte within the window", ascii + "\n\u00e9 \xff\n", false, "\xc3\xa9 \xff"},
      {"a stray byte beyond the window", "\u00e9" + far + "\n\xff\u00e9\n", true, "?\x82"},
      {"code page 437 after a long ascii start", ascii + "\n\x82\n", false, "\x82"},
      {"a window cut in a character", std::string((256 << 10) - 1, 'c') + "\u00e9\n", true,
       std::string((256 << 10) - 1, 'c') + "\x82"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Lines lines = linesOf(c.bytes);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().first, c.lastLine);
    EXPECT_EQ(lines.back().second, static_cast<std::int64_t>(c.bytes.size()));
    console::TextFile asked(*dos_, "C:\\T.TXT");
    EXPECT_EQ(asked.readsUtf8(), c.utf8);  // asked before any line is read
  }
}

// Decided for UTF-8 in the middle of a line, the line reads as it would have from its start;
// read as bytes, a line no longer than the cut is kept whole without counting characters.
TEST_F(TextFileTest, ALineDecidedOnItsWayIsCutAsIfDecidedBefore) {
  using Cut = console::TextFile::Cut;
  const std::string line = std::string(5000, 'a') + "\u00e9\u00e9xyz\n";
  const console::TextFileOptions forced{.charset = platform::TextCharset::Utf8};
  for (std::size_t cut : {4999u, 5001u, 5004u, 6000u}) {
    SCOPED_TRACE(cut);
    EXPECT_EQ(linesOf(line, cut, Cut::Characters), linesOf(line, cut, Cut::Characters, forced));
    EXPECT_EQ(linesOf(line, cut, Cut::Bytes), linesOf(line, cut, Cut::Bytes, forced));
  }
  const console::TextFileOptions bytes{.charset = platform::TextCharset::Cp437};
  EXPECT_EQ(linesOf("ab\u00e9\n", 4, Cut::Characters, bytes), (Lines{{"ab\xc3\xa9", 5}}));
  EXPECT_EQ(linesOf("ab\u00e9c\n", 3, Cut::Characters, bytes), (Lines{{"ab\xc3\xa9", 6}}));
}

TEST_F(TextFileTest, AMissingFileIsNotOk) {
  console::TextFile file(*dos_, "C:\\NONE.TXT");
  EXPECT_FALSE(file.ok());
  EXPECT_EQ(file.error(), platform::DosError::FileNotFound);
  EXPECT_TRUE(file.eof());
  EXPECT_EQ(file.readLine(), std::nullopt);
}

}  // namespace
