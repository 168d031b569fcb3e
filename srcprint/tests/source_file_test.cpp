#include "srcprint/source_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/dos_temp_tree.h"

namespace {

std::vector<std::string> linesOf(const std::string& bytes) {
  dostest::TempTree tree;
  tree.file("f.pas", bytes);
  platform::Dos dos(tree.drives());
  auto handle = srcprint::SourceFile::OPENSOURCE(dos, "C:\\F.PAS");
  EXPECT_TRUE(handle.ok());
  srcprint::SourceFile file(dos, *handle);
  std::vector<std::string> lines;
  std::string line;
  for (;;) {
    auto got = file.readLine(line);
    EXPECT_TRUE(got.ok());
    if (!got.ok() || !*got) break;
    lines.push_back(line);
  }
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
  // The read buffer is 8192 bytes: put the CR at its last byte.
  const std::string first(8191, 'a');
  EXPECT_EQ(linesOf(first + "\r\nb"), (Lines{std::string(126, 'a'), "b"}));
}

TEST(SourceFile, CharactersCountUtf8SequencesOnce) {
  EXPECT_EQ(srcprint::characterCount("abc"), 3u);
  EXPECT_EQ(srcprint::characterCount("\xc3\xa9t\xc3\xa9"), 3u);
  EXPECT_EQ(srcprint::characterCount("\xe2\x94\x80"), 1u);  // a box line
  EXPECT_EQ(srcprint::characterCount("\xb3\xc4\xda"), 3u);  // code page 437 bytes: one each
  EXPECT_EQ(srcprint::characterCount("\xe2\x94"), 2u);      // a cut sequence
}

}  // namespace
