/*
 * Runs the question and answer loop that the calculators share and paints their replies in fixed
 * rows. Each round asks the Calculator for its prompt, reads and trims an answer, and hands it to
 * evaluate; the Reply that comes back decides which rows are wiped and printed. The last result
 * exists only on the screen.
 */
#include "vq9rc/calculator_screen.h"

#include "console/colours.h"
#include "platform/pc/text_case.h"
#include "toolkit/boxes.h"
#include "toolkit/edit_line.h"
#include "toolkit/screen_text.h"

namespace vq9rc {
namespace {

constexpr int kPromptRow = 4, kAnswerRow = 5, kTextColumn = 3;
constexpr int kFieldLength = 77;  // columns 3 to 79, its markers at 2 and 80
constexpr int kMessageRow = 23, kRedoRow = 24, kLastWorkRow = 24;
constexpr std::string_view kRedo = "Redo from start";

// Rows first to last (1-based) to blanks in yellow on blue.
void wipeRows(console::Console& con, int first, int last) {
  con.color(console::kYellow, console::kBlue);
  toolkit::WIPE(con, first - 1, last + 1, 0, 81, console::kBlue);
}

void printAt(console::Console& con, int row, int col, std::string_view text) {
  toolkit::PRINTAT(con, row, col, console::kYellow, console::kBlue, text);
}

void showPrompt(console::Console& con, const std::string& prompt) {
  wipeRows(con, kPromptRow, kPromptRow);
  printAt(con, kPromptRow, kTextColumn, prompt);
}

// The answer, "" when it was empty, blanks alone, or given up with Esc.
std::string readAnswer(console::Console& con) {
  int column = kTextColumn;
  int length = kFieldLength;
  std::string answer;
  const bool entered = toolkit::editLineOrEscape(con, kAnswerRow, column, length, console::kBlack,
                                                 console::kLightGrey, "", answer);
  con.color(console::kYellow, console::kBlue);
  return entered ? platform::trimmed(answer) : "";
}

// An accepted reply clears everything from the first result row down, old messages included. A
// refused one clears only rows 22 to 24, so the last good result stays in view. The note is
// printed last because both wipes cover its row.
void showReply(console::Console& con, const Reply& reply) {
  if (reply.accepted) {
    wipeRows(con, kFirstResultRow, kLastWorkRow);
    for (const ResultText& text : reply.texts) printAt(con, text.row, text.col, text.text);
  } else {
    wipeRows(con, kNoteRow, kLastWorkRow);
    printAt(con, kMessageRow, kTextColumn, reply.message);
    printAt(con, kRedoRow, kTextColumn, kRedo);
  }
  if (!reply.note.empty()) printAt(con, kNoteRow, kTextColumn, reply.note);
}

}  // namespace

Reply acceptedReply(std::vector<ResultText> texts, std::string note) {
  return Reply{true, std::move(texts), "", std::move(note)};
}

Reply refusedReply(std::string message, std::string note) {
  return Reply{false, {}, std::move(message), std::move(note)};
}

void addLabelled(std::vector<ResultText>& texts, int row, std::string_view label,
                 std::string value) {
  texts.push_back({row, kLabelColumn, std::string(label)});
  // An empty value leaves the label alone on its row, as integerResult does for "Binary".
  if (!value.empty()) texts.push_back({row, kValueColumn, std::move(value)});
}

void runCalculator(console::Console& con, const Calculator& calculator) {
  wipeWorkArea(con);
  for (;;) {
    // The prompt is fetched anew each round because evaluate may have changed it, as when "Any
    // Base" has taken its base.
    showPrompt(con, calculator.prompt());
    const std::string answer = readAnswer(con);
    if (answer.empty()) break;
    showReply(con, calculator.evaluate(answer));
  }
  wipeWorkArea(con);
}

void wipeWorkArea(console::Console& con) {
  wipeRows(con, 3, kLastWorkRow);
}

}  // namespace vq9rc
