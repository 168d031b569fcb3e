// The script language: key names and the commands' arguments, and the errors that name
// their line.
#include "platform/script/script_commands.h"

#include <gtest/gtest.h>

#include "platform/pc/keyboard.h"
#include "platform/pc/mouse.h"

namespace platform::script {
namespace {

struct KeyCase {
  const char* name;
  ScriptKey expected;
};

TEST(ScriptKeys, NamesGiveTheirBiosKeys) {
  const KeyCase cases[] = {
      {"a", {{0x1E, 'a'}}},
      {"A", {{0x1E, 'A'}}},
      {"#", {{0x04, '#'}}},
      {"Enter", {{0x1C, 0x0D}}},
      {"Esc", {{0x01, 0x1B}}},
      {"Space", {{0x39, ' '}}},
      {"F12", {{0x86, 0}}},
      {"Shift+Tab", {{0x0F, 0}}},
      {"Ctrl+Left", {{0x73, 0}}},
      {"Ctrl+A", {{0x1E, 0x01}}},
      {"Alt+F4", {{0x6B, 0}}},  // a BIOS key of its own, not Alt and a letter
      {"Alt+E", {{0x12, 'e'}, true, KeyStroke{0x12, 0}}},
      {"Alt+e", {{0x12, 'e'}, true, KeyStroke{0x12, 0}}},
      {"Alt+3", {{0x04, '3'}, true, KeyStroke{0x7A, 0}}},
      {"Alt+-", {{0x0C, '-'}, true, KeyStroke{0x82, 0}}},
      {"Alt+#", {{0x04, '#'}, true, KeyStroke{0x7A, 0}}},
      {"Alt+/", {{0x35, '/'}, true, KeyStroke{0x35, 0}}},
      {"Alt+Enter", {{0x1C, 0}}},
      {"Alt+Up", {{0x98, 0}}},
      {"Ctrl+Tab", {{0x94, 0}}},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(scriptKeyByName(c.name), c.expected) << c.name;
  }
}

TEST(ScriptKeys, UnknownNamesAreRefused) {
  for (const char* name : {"Foo", "enter", "Alt+", "Alt+\x7F", "Ctrl+1", "F13", "ab", "\x82"}) {
    EXPECT_FALSE(scriptKeyByName(name)) << name;
  }
}

TEST(ScriptParse, TypeTakesTheRestOfTheLineVerbatim) {
  const ParsedScript parsed = parseScript("type  a b \nkey a\n");
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.commands.size(), 2u);
  std::string typed;
  for (const ScriptKey& key : parsed.commands[0].keys) typed += static_cast<char>(key.key.ch);
  EXPECT_EQ(typed, " a b ");
  EXPECT_EQ(parsed.commands[1].line, 2);
}

TEST(ScriptParse, CommentsBlankLinesAndCarriageReturnsAreSkipped) {
  const ParsedScript parsed = parseScript("# a comment\n\n   \r\n  snap\r\nattrs\nend");
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.commands.size(), 3u);
  EXPECT_EQ(parsed.commands[0].kind, CommandKind::Snap);
  EXPECT_EQ(parsed.commands[0].line, 4);
  EXPECT_EQ(parsed.commands[1].kind, CommandKind::Attrs);
  EXPECT_EQ(parsed.commands[2].kind, CommandKind::End);
}

TEST(ScriptParse, WaitsInTicksOrSeconds) {
  const ParsedScript parsed = parseScript("wait 18\nwait 2s\nwait 0\nwait 1573040\nwait 86400s\n");
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.commands[0].duration, microsOfTick(18));
  EXPECT_EQ(parsed.commands[1].duration, 2'000'000);
  EXPECT_EQ(parsed.commands[2].duration, 0);
  EXPECT_EQ(parsed.commands[3].duration, kMicrosPerDay);  // a day, the longest wait
  EXPECT_EQ(parsed.commands[4].duration, kMicrosPerDay);
}

TEST(ScriptParse, MouseAndModifierArguments) {
  const ParsedScript parsed =
      parseScript("mouse 25 80 both\nmouse 1 1\nhold ctrl\nrelease shift\n");
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.commands[0].row, 25);
  EXPECT_EQ(parsed.commands[0].col, 80);
  EXPECT_EQ(parsed.commands[0].buttons, kLeftButton | kRightButton);
  EXPECT_EQ(parsed.commands[1].buttons, 0);
  EXPECT_EQ(parsed.commands[2].kind, CommandKind::Hold);
  EXPECT_EQ(parsed.commands[2].modifier, kCtrlHeld);
  EXPECT_EQ(parsed.commands[3].kind, CommandKind::Release);
  EXPECT_EQ(parsed.commands[3].modifier, kLeftShiftHeld);
}

struct ErrorCase {
  const char* script;
  const char* error;
};

TEST(ScriptParse, ErrorsNameTheirLineAndDropEveryCommand) {
  const ErrorCase cases[] = {
      {"snap\n\njump 3\n", "script error line 3: unknown command \"jump\""},
      {"key Enter F13\n", "script error line 1: bad key name \"F13\""},
      {"key\n", "script error line 1: key needs at least one key name"},
      {"wait\n", "script error line 1: wait needs N (ticks) or Ns (seconds)"},
      {"wait 1.5s\n", "script error line 1: bad wait \"1.5s\" (N ticks or Ns seconds)"},
      {"wait -1\n", "script error line 1: bad wait \"-1\" (N ticks or Ns seconds)"},
      {"wait 1573041\n",
       "script error line 1: wait \"1573041\" is longer than a day (at most "
       "1573040 ticks or 86400s)"},
      {"wait 111111147\n",
       "script error line 1: wait \"111111147\" is longer than a day (at "
       "most 1573040 ticks or 86400s)"},
      {"wait 86401s\n",
       "script error line 1: wait \"86401s\" is longer than a day (at most "
       "1573040 ticks or 86400s)"},
      {"mouse 0 1\n", "script error line 1: bad mouse row \"0\" (1 to 50)"},
      {"mouse 1 81\n", "script error line 1: bad mouse column \"81\" (1 to 80)"},
      {"mouse 1 1 middle\n",
       "script error line 1: bad mouse buttons \"middle\" (none, left, right or both)"},
      {"hold meta\n", "script error line 1: bad modifier \"meta\" (alt, ctrl or shift)"},
      {"snap now\n", "script error line 1: snap takes no arguments"},
      {"type caf\xC3\xA9\n", "script error line 1: type cannot type the byte 195"},
  };
  for (const ErrorCase& c : cases) {
    const ParsedScript parsed = parseScript(c.script);
    EXPECT_EQ(parsed.error, c.error) << c.script;
    EXPECT_TRUE(parsed.commands.empty()) << c.script;
  }
}

}  // namespace
}  // namespace platform::script
