#include <gtest/gtest.h>

#include "platform/dos/dos.h"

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
    {"\xc3\x84.TXT", "\xc3\x84.txt", true},
    // "?" is one UTF-8 character; a byte outside a valid sequence is one character too.
    {"?.TXT", "\xc3\xa9.txt", true},  // é
    {"?.TXT",
     "\xc3\xa9"
     "a.txt",
     false},
    {"???.TXT", "\xc3\xa9\xc3\xa9\xc3\xa9.txt", true},
    {"???.TXT", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9.txt", false},
    {"????????.TXT", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9.txt",
     true},
    {"?.TXT", "\xe2\x82\xac.txt", true},      // €, three bytes
    {"?.TXT", "\xf0\x9f\x98\x80.txt", true},  // four bytes
    {"A.?", "a.\xc3\xa9", true},
    {"?.TXT", "\xff.txt", true},           // not UTF-8 at all
    {"?.TXT", "\xc3.txt", true},           // a sequence cut short
    {"?.TXT", "\xc3\xa9\xa9.txt", false},  // a stray continuation byte after é
    {"?.TXT", "\xc0\xaf.txt", false},      // an overlong "/" is two bytes, not one "/"
    {"?.TXT", "\xed\xa0\x80.txt", false},  // a surrogate is three bytes
    {"??.TXT", "\xc0\xaf.txt", true},
    // Case folds beyond ASCII, one character for one.
    {"\xc3\x84.TXT", "\xc3\xa4.txt", true},           // Ä ä
    {"\xce\xa3*", "\xcf\x83\xce\xbf.txt", false},     // no extension in the name
    {"\xce\xa3*.*", "\xcf\x83\xce\xbf.txt", true},    // Σ σ
    {"\xcf\x82.TXT", "\xce\xa3.txt", true},           // final ς is σ
    {"\xe1\xba\x9e.TXT", "\xc3\x9f.txt", true},       // capital ẞ and ß, 3 and 2 bytes
    {"\xd0\x96?.TXT", "\xd0\xb6\xd0\xb0.txt", true},  // Ж? жа
    // Never between ASCII and other letters: Kelvin sign, dotted and dotless I, long s.
    {"K.TXT", "\xe2\x84\xaa.txt", false},
    {"I.TXT", "\xc4\xb0.txt", false},
    {"I.TXT", "\xc4\xb1.txt", false},
    {"S.TXT", "\xc5\xbf.txt", false},
    {"\xc4\xb0.TXT", "\xc4\xb1.txt", false},
    // Bytes outside valid sequences are compared as they are: Latin-1 Ä and ä differ.
    {"\xc4.TXT", "\xe4.txt", false},
    {"\xc4.TXT", "\xc4.TXT", true},
};

TEST(DosWildcard, TableOfCases) {
  for (const Case& c : kCases) {
    EXPECT_EQ(platform::wildcardMatch(c.pattern, c.name), c.matches)
        << "pattern " << c.pattern << " name " << c.name;
  }
}

}  // namespace
