#include "srcprint/source_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos/name_characters.h"
#include "testing/dos_temp_tree.h"

namespace {

std::vector<std::string> linesOf(const std::string& bytes) {
  vellicor_testing::TempTree tree;
  tree.file("f.pas", bytes);
  platform::Dos dos(tree.drives());
  console::TextFile file = srcprint::OPENSOURCE(dos, "C:\\F.PAS");
  EXPECT_TRUE(file.ok());
  std::vector<std::string> lines;
  while (std::optional<std::string> line = srcprint::readSourceLine(file)) lines.push_back(*line);
  EXPECT_EQ(file.error(), platform::DosError::None);
  return lines;
}

using Lines = std::vector<std::string>;

TEST(SourceFile, LineEndsOfEveryKind) {
  EXPECT_EQ(linesOf("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(linesOf("a\nb\n"), (Lines{"a", "b"}));
  EXPECT_EQ(linesOf("a\rb\r"), (Lines{"a", "b"}));
  EXPECT_EQ(linesOf("a\r\n\r\nb"), (Lines{"a", "", "b"}));  // last line without an end
  EXPECT_EQ(linesOf("a\n\rb"), (Lines{"a", "", "b"}));      // LF CR is two ends
  EXPECT_EQ(linesOf(""), Lines{});
  EXPECT_EQ(linesOf("\n"), Lines{""});
}

TEST(SourceFile, CtrlZEndsTheText) {
  EXPECT_EQ(linesOf("a\r\nb\x1A\r\nafter\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(linesOf("a\r\n\x1A"), Lines{"a"});
}

TEST(SourceFile, BinaryBytesAreKept) {
  const std::string bytes("\0\x01\xff\x80\t", 5);
  EXPECT_EQ(linesOf(bytes + "\n"), Lines{bytes});
}

TEST(SourceFile, Utf8TextKeepsItsBytesForThePrinter) {
  const std::string utf8 = "caf\xc3\xa9 \xe2\x94\x80\xe2\x82\xac";  // café, a line, the euro
  EXPECT_EQ(linesOf(utf8 + "\n"), Lines{utf8});
}

TEST(SourceFile, LongLinesAreCutTo126Characters) {
  EXPECT_EQ(linesOf(std::string(200, 'x') + "\nnext"), (Lines{std::string(126, 'x'), "next"}));
  std::string accented;
  for (int i = 0; i < 130; ++i) accented += "\xc3\xa9";  // é, two bytes each
  const Lines lines = linesOf(accented + "\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], accented.substr(0, 252));
  const Lines huge = linesOf(std::string(1 << 20, 'y') + "\r\nend");
  EXPECT_EQ(huge, (Lines{std::string(126, 'y'), "end"}));
}

TEST(SourceFile, CrLfAcrossTheReadBuffer) {
  // Put the CR at the last byte of a read buffer (of 4096 or 8192 bytes).
  for (std::size_t size : {4095u, 8191u}) {
    const std::string first(size, 'a');
    EXPECT_EQ(linesOf(first + "\r\nb"), (Lines{std::string(126, 'a'), "b"})) << size;
  }
}

TEST(SourceFile, CharactersCountUtf8SequencesOnce) {
  EXPECT_EQ(platform::characterCount("abc"), 3u);
  EXPECT_EQ(platform::characterCount("\xc3\xa9t\xc3\xa9"), 3u);
  EXPECT_EQ(platform::characterCount("\xe2\x94\x80"), 1u);  // a box line
  EXPECT_EQ(platform::characterCount("\xb3\xc4\xda"), 3u);  // code page 437 bytes: one each
  EXPECT_EQ(platform::characterCount("\xe2\x94"), 2u);      // a cut sequence
}

}  // namespace
