#include "console/text_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "testing/temp_folder.h"

namespace {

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
  std::string accented;
  for (int i = 0; i < 5; ++i) accented += "\xc3\xa9";  // é, two bytes each
  EXPECT_EQ(linesOf(accented + "\nx", 3, TextFile::Cut::Characters),
            (Lines{{accented.substr(0, 6), 11}, {"x", 12}}));
  // Bytes outside UTF-8 are one character each; a four-byte character is one.
  EXPECT_EQ(linesOf("\xb3\xc4\xda\xf0\x9f\x98\x80z\n", 4, TextFile::Cut::Characters),
            (Lines{{"\xb3\xc4\xda\xf0\x9f\x98\x80", 9}}));
  EXPECT_EQ(linesOf("ab\xe2\x94\x80"
                    "cd\n",
                    3, TextFile::Cut::Characters),
            (Lines{{"ab\xe2\x94\x80", 8}}));
  EXPECT_EQ(linesOf(accented + "\n", 3), (Lines{{accented.substr(0, 3), 11}}));  // bytes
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

TEST_F(TextFileTest, AMissingFileIsNotOk) {
  console::TextFile file(*dos_, "C:\\NONE.TXT");
  EXPECT_FALSE(file.ok());
  EXPECT_EQ(file.error(), platform::DosError::FileNotFound);
  EXPECT_TRUE(file.eof());
  EXPECT_EQ(file.readLine(), std::nullopt);
}

}  // namespace
