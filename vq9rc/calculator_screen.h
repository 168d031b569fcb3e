#pragma once
// The one layout of every calculator of "Bases", "Roman" and "Floats": the prompt on row 4,
// the answer field on row 5, the result of the last accepted answer on rows 7 to 21 and
// the messages on rows 22 to 24. Rows and columns are 1-based.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace vq9rc {

inline constexpr int kLabelColumn = 5;
inline constexpr int kValueColumn = 20;
inline constexpr int kFirstResultRow = 7;
inline constexpr int kLastResultRow = 21;
inline constexpr int kNoteRow = 22;

// One text of a result, at its place.
struct ResultText {
  int row;
  int col;
  std::string text;
};

// What a calculator makes of an answer: accepted with its result texts, or refused with
// its message; either may have a note for row 22.
struct Reply {
  bool accepted = false;
  std::vector<ResultText> texts;
  std::string message;
  std::string note;
};

Reply acceptedReply(std::vector<ResultText> texts, std::string note = "");
Reply refusedReply(std::string message, std::string note = "");

// A label at column 5 and its value at column 20 of the same row.
void addLabelled(std::vector<ResultText>& texts, int row, std::string_view label,
                 std::string value);

// A calculator: the prompt it shows now and what it makes of an answer.
struct Calculator {
  std::function<std::string()> prompt;
  std::function<Reply(std::string_view answer)> evaluate;
};

// The calculator's loop on a wiped work area: the prompt, the answer read with the line
// editor (Esc gives up), the reply shown, and again, until an empty answer or Esc; then
// the work area is wiped. An answer of blanks alone counts as empty; the calculator gets
// the answer without the blanks around it.
void runCalculator(console::Console& con, const Calculator& calculator);

// Rows 3 to 24 to blanks in yellow on blue: the program's main screen.
void wipeWorkArea(console::Console& con);

}  // namespace vq9rc
