#include "vq9av/wildmatch.h"

#include <gtest/gtest.h>

namespace vq9av {
namespace {

TEST(Wildmatch, EightDotThreeForms) {
  EXPECT_EQ(wildForm("README.TXT"), std::string("README\0\0.TXT", 12));
  EXPECT_EQ(wildForm("*.*"), "********.***");
  EXPECT_EQ(wildForm("A*.T*"), "A*******.T**");
  EXPECT_EQ(wildForm(".PROFILE"), "********.PRO");
  EXPECT_EQ(wildForm("LONGFILENAME.TEXT"), "LONGFILE.TEX");
  EXPECT_EQ(wildForm("NOEXT"), std::string("NOEXT\0\0\0.\0\0\0", 12));
}

TEST(Wildmatch, PatternsAgainstNames) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*.*", "README.TXT", true},
      {"*.*", "SUBDIR/LONGN", true},
      {"*.*", "NOEXT", true},
      {"*.TXT", "README.TXT", true},
      {"*.TXT", "README.DOC", false},
      {"READ?E.*", "README.TXT", true},
      {"README?.TXT", "README.TXT", false},  // "?" never matches the NUL of a short name
      {"R*", "README.TXT", false},           // no "." in the pattern: an empty extension
      {"R*", "RUN", true},
      {"LONGFILE.TXT", "LONGFILENAME.TXT", true},
      {"*.T", "A.TXT", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WILDMATCH(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
  }
}

}  // namespace
}  // namespace vq9av
