#include "srcprint/include_rule.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* line;
  bool include;
  const char* name;  // INCLUDENAME, for the directives
};

const Case kCases[] = {
    {"{$I DEFS.INC}", true, "DEFS.INC"},
    {"{$I+}", false, ""},
    {"{$I-}", false, ""},
    {"  x := 1; {$I-} reset(f); {$I+}", false, ""},
    {"(*$I   COMMON.PAS *)", true, "COMMON.PAS"},
    {"{$IFDEF DEBUG}", true, "FDEF"},
    {"{$i util.inc}", true, "util.inc"},
    {"(*$i lower.inc*)", true, "lower.inc"},
    {"{$INCLUDE name.inc}", true, "NCLUDE"},
    {"{$I", false, ""},              // nothing after the prefix: no file named
    {"writeln('{$I')", true, "')"},  // the rule looks at text, not at Pascal
    {"{$ifdef x}", true, "fdef"},
    {"{$D+} plain line", false, ""},
    {"begin end.", false, ""},
    {"{$I+} {$i other.inc}", false, ""},       // {$I is found first and it is {$I+}
    {"{$i a.inc} {$I b.inc}", true, "b.inc"},  // upper case is looked for first
};

TEST(IncludeRule, TableOfCases) {
  for (const Case& c : kCases) {
    EXPECT_EQ(srcprint::ISINCLUDE(c.line), c.include) << c.line;
    if (c.include) {
      EXPECT_EQ(srcprint::INCLUDENAME(c.line), c.name) << c.line;
    }
  }
}

TEST(IncludeRule, NameStopsAfterSixtySixCharacters) {
  const std::string longName(80, 'n');
  EXPECT_EQ(srcprint::INCLUDENAME("{$I " + longName + "}"), std::string(66, 'n'));
  EXPECT_EQ(srcprint::INCLUDENAME("{$I}"), "");
  EXPECT_EQ(srcprint::INCLUDENAME("{$Ifile.inc"), "file.inc");  // to the end of the line
}

}  // namespace
