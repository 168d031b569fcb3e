#include "vq910/tools.h"

#include "console/colours.h"
#include "platform/pc/text_case.h"
#include "toolkit/screen_text.h"
#include "vq910/answer_box.h"

namespace vq910 {
namespace {

constexpr std::string_view kKeyPrompt = "Press any key to return to the menu.";

struct Tool {
  std::string_view title;
  std::string_view question;
  std::string_view program;
  bool oneName;     // the answer is one file name (else words, each an argument)
  bool pauseAfter;  // the program ends right after its output, which would vanish
};

constexpr Tool kViewAFile{" View A File ", "What is the name of the file to view?", "peruso", true,
                          false};
constexpr Tool kFindFiles{" Find Files ", "Which files are to be found? (one or more patterns)",
                          "filefind", false, true};
constexpr Tool kPrintASourceFile{" Print A Source File ",
                                 "What is the name of the source file to print?", "srcprint", true,
                                 true};

// The child's output stays until a key: on the terminal as the child left it, headless (or
// when no child could run) with the prompt on this program's own screen.
void waitForKeyAfter(console::Console& con) {
  if (!con.machine().keepChildScreen(std::string(kKeyPrompt))) {
    if (con.col() != 1) con.printLine();
    con.print(kKeyPrompt);
  }
  con.waitKey();
}

void runTool(console::Console& con, const Tool& tool) {
  const std::string answer = askInBox(con, tool.title, tool.question);
  if (answer.empty()) {
    toolkit::WIPE(con, 1, 25, 0, 81, console::kBlue);
    return;
  }
  // The child starts on a screen as DOS leaves it for a program: cleared in 7 on 0.
  con.color(console::kLightGrey, console::kBlack);
  con.cls();
  platform::Machine& machine = con.machine();
  machine.runCommand(commandLineOf(tool.program, answer, tool.oneName));
  if (tool.pauseAfter || !machine.commands().lastRanChild()) waitForKeyAfter(con);
  con.color(console::kYellow, console::kBlue);
  con.cls();
  toolkit::SHOWTITLE(con);
}

}  // namespace

std::string commandLineOf(std::string_view program, std::string_view answer, bool oneName) {
  std::string line(program);
  line += ' ';
  if (!oneName) return line + std::string(answer);
  // The name runs up to the first ">" outside the user's own quotes; the redirection after
  // it stays as typed. The name's quotes are dropped (DOS names hold none), so that a quote
  // typed in it can never end the quotes put around a name with blanks.
  bool quoted = false;
  std::size_t redirection = 0;
  while (redirection < answer.size() && (quoted || answer[redirection] != '>')) {
    if (answer[redirection] == '"') quoted = !quoted;
    ++redirection;
  }
  std::string name;
  for (const char ch : answer.substr(0, redirection))
    if (ch != '"') name += ch;
  name = platform::trimmed(name);
  if (name.find(' ') != std::string::npos) name = '"' + name + '"';
  line += name;
  if (redirection < answer.size()) line += ' ' + std::string(answer.substr(redirection));
  return line;
}

void viewAFile(console::Console& con) {
  runTool(con, kViewAFile);
}
void findFiles(console::Console& con) {
  runTool(con, kFindFiles);
}
void printASourceFile(console::Console& con) {
  runTool(con, kPrintASourceFile);
}

}  // namespace vq910
