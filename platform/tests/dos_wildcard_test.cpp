#include <gtest/gtest.h>

#include "platform/dos.h"

namespace {

struct Case {
  const char* pattern;
  const char* name;
  bool matches;
};

// DOS's rules, with host names longer than 8.3.
const Case kCases[] = {
    {"*.*", "README", true},
    {"*.*", "a.b.c", true},
    {"*", "README", true},
    {"*", "README.TXT", false},  // no "." in the pattern: names without an extension only
    {"*.", "README", true},
    {"*.", "README.TXT", false},
    {"README.???", "readme.md", true},  // "???" as wide as the extension: any length
    {"README.???", "README", true},
    {"README.???", "ReadMe.markdown", true},
    {"README.???", "READMEX.TXT", false},
    {"????????.TXT", "longfilename.txt", true},  // as "*" gives it: any length
    {"???.TXT", "ab.txt", true},                 // "?" also matches DOS's blank padding
    {"???.TXT", "abcd.txt", false},
    {"A?C", "AC", false},
    {"A?C", "ABC", true},
    {"A*", "alongername", true},
    {"A*Z", "AB", true},  // what follows "*" in its part does not count, as in DOS
    {"*.TXT", "x.txt.bak", false},
    {"*.GZ", "archive.tar.gz", true},  // several dots: split at the last one
    {"ARCHIVE.TAR.GZ", "archive.tar.gz", true},
    {"ARCHIVE.TAR", "archive.tar.gz", false},
    {"longfilename.markdown", "LongFileName.Markdown", true},
    {"readme.txt", "readme.txt2", false},
    {"readme.txt", "readme.tx", false},
    {"*.*", ".", true},
    {"\xc3\x84.TXT", "\xc3\xa4.txt", false},  // only ASCII letters fold
    {"\xc3\x84.TXT", "\xc3\x84.txt", true},
};

TEST(DosWildcard, TableOfCases) {
  for (const Case& c : kCases) {
    EXPECT_EQ(platform::wildcardMatch(c.pattern, c.name), c.matches)
        << "pattern " << c.pattern << " name " << c.name;
  }
}

}  // namespace
