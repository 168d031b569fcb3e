#pragma once
// The programs' ordinary text I/O, as their language runtime gave it: current colours,
// cursor positioning, printing with and without a line end, clear screen, reading keys,
// line input and the fatal error report. Everything is drawn into the machine's video
// cells; rows and columns are 1-based.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/number_text.h"
#include "platform/machine/machine.h"

namespace console {

class Console {
 public:
  explicit Console(platform::Machine& machine);

  platform::Machine& machine() { return machine_; }

  // --- colours (COLOR fg, bg): foreground 0-15 (16-31 blink), background 0-7 ---
  void color(int foreground, int background);
  void setForeground(int foreground);
  void setBackground(int background);
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  std::uint8_t attribute() const;  // background * 16 + foreground, as written to cells

  // --- cursor ---
  void locate(int row, int col);
  void locate(int row, int col, bool cursorVisible);
  void showCursor(bool visible);
  int row() const;  // CSRLIN
  int col() const;  // POS(0)

  // --- printing: every byte is drawn as its glyph, never as a control ---
  // Text without a line end (PRINT x;). Wraps at column 80 and scrolls at the bottom.
  void print(std::string_view text);
  // Text, then the line end (PRINT x). A row filled to column 80 and then ended leaves no
  // empty row.
  void printLine(std::string_view text = "");
  // One item of a PRINT list: one that does not fit on the rest of the row starts the next
  // row first, unless the cursor is in column 1.
  void printItem(std::string_view text);
  // The whole screen to blanks in the current colours; the cursor to row 1, column 1.
  void cls();

  // --- keys ---
  // INKEY$: "" when no key is waiting, one character, or two (character 0, scan code)
  // for an extended key.
  std::string inkey();
  // Waits for a key (the machine's wait) and gives it as inkey does.
  std::string waitKey();
  // Waits up to this long for a key; "" when none came.
  std::string waitKey(platform::Micros timeout);

  // --- line input ---
  // The entry of every input: the prompt as it is (nothing added), the keys echoed at the
  // cursor (shown while typing), Backspace takes back a character, Esc the whole entry,
  // extended keys are ignored, at most 255 characters; Enter ends it and the line.
  // LINE INPUT: the entry exactly as typed.
  std::string inputLine(std::string_view prompt);
  // INPUT of one number: an empty entry is 0; an entry that is not a number or does not
  // fit is refused with a new line, "Redo from start" (or "Overflow" first), a new line and
  // the prompt again.
  std::int16_t inputInteger(std::string_view prompt);
  std::int32_t inputLong(std::string_view prompt);
  float inputSingle(std::string_view prompt);
  double inputDouble(std::string_view prompt);
  // The forms a number entry may take are listed in number_parse.cpp ("12", "-3", ".5",
  // "1E3", "1D3", "&H1F"); blanks around it are ignored.
  // INPUT of one text: blanks around it are dropped; a comma in the entry is refused
  // ("Redo from start") unless the text is in double quotes ("a, b").
  std::string inputText(std::string_view prompt);
  // The next entry of any input is this text, as if typed and ended with Enter (echoed,
  // control characters left out, at most 255 characters): a first answer from the command
  // line. What that input does with it (a refusal too) is what it does with typed text.
  void typeAhead(std::string entry) { typedAhead_ = std::move(entry); }

  // --- the fatal error report: the error text, "Hit any key to return to system", a key,
  // then the program ends with a non-zero exit code: the DOS error number for a DosError
  // (1 for DosError::None), 1 for a text. Starts on a new row unless the cursor is in
  // column 1; the colours are left as they are; type-ahead is discarded first, so that
  // the report is seen ---
  [[noreturn]] void fatalError(std::string_view errorText);
  [[noreturn]] void fatalError(platform::DosError error);

 private:
  bool wrapPending() const;
  void takePendingWrap();
  void lineEndFrom(int videoRow);  // 0-based row; scrolls the screen at the bottom
  std::string readEntry(std::string_view prompt);
  void eraseBack();
  void refuse(std::string_view errorText);
  double readNumber(std::string_view prompt,
                    const std::function<ParsedNumber(std::string_view)>& parse);
  [[noreturn]] void endWithReport(std::string_view errorText, int exitCode);

  platform::Machine& machine_;
  int foreground_ = 7;
  int background_ = 0;
  bool pendingWrap_ = false;  // the last print filled column 80 of the row
  int pendingRow_ = 0;        // that row (0-based)
  int pendingCursorRow_ = 0;  // where the cursor was left then: a move elsewhere ends it
  int pendingCursorCol_ = 0;
  std::optional<std::string> typedAhead_;  // the next entry, given by typeAhead
};

}  // namespace console
