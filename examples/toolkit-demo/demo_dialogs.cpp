#include "examples/toolkit-demo/demo_dialogs.h"

#include <cstdio>
#include <functional>
#include <map>

#include "console/console.h"
#include "toolkit/cal_panel.h"
#include "toolkit/directory_list.h"
#include "toolkit/edit_line.h"
#include "toolkit/pick_list.h"
#include "toolkit/set_date_time.h"
#include "toolkit/view_file.h"
#include "toolkit/view_list.h"

namespace toolkit_demo {
namespace {

constexpr int kDefaultTableRows = 100;

// Results go to a terminal or a file: no byte of a name or a typed text may act as a
// control there.
std::string printable(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out;
}

class Results {
 public:
  void add(const std::string& name, const std::string& value) {
    text_ += name + "=" + printable(value) + "\n";
  }
  void add(const std::string& name, int value) { add(name, std::to_string(value)); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

using Runner = std::function<void(console::Console&, const DemoRequest&, Results&)>;

void clockResults(console::Console& con, Results& results) {
  results.add("date", con.machine().clock().dateText());
  results.add("time", con.machine().clock().timeText());
}

void runSetDate(console::Console& con, const DemoRequest& r, Results& results) {
  toolkit::SETDATE(con, r.number("TOP"), r.number("LEFT"), r.number("STYLE"), r.number("FG"),
                   r.number("BG"));
  clockResults(con, results);
}

void runSetTime(console::Console& con, const DemoRequest& r, Results& results) {
  toolkit::SETTIME(con, r.number("TOP"), r.number("LEFT"), r.number("STYLE"), r.number("FG"),
                   r.number("BG"));
  clockResults(con, results);
}

void runPickList(console::Console& con, const DemoRequest& r, Results& results) {
  int rows = r.number("ROWS");
  int chosen = 0;
  std::string marks = r.text("MARKS");
  toolkit::PICKLIST(con, r.number("TOP"), r.number("LEFT"), r.number("ITEMFG"), r.number("FRAMEFG"),
                    r.number("BG"), r.number("STYLE"), static_cast<int>(r.list.size()), rows,
                    r.number("WIDTH"), r.list, r.text("TITLE"), chosen, marks);
  results.add("rows", rows);
  results.add("chosen", chosen);
  results.add("marks", marks);
}

void runViewList(console::Console& con, const DemoRequest& r, Results& results) {
  int rows = r.number("ROWS");
  toolkit::VIEWLIST(con, r.number("TOP"), r.number("LEFT"), r.number("TEXTFG"), r.number("FRAMEFG"),
                    r.number("BG"), r.number("STYLE"), static_cast<int>(r.list.size()), rows,
                    r.number("WIDTH"), r.list, r.text("TITLE"), r.number("MODE"));
  results.add("rows", rows);
}

void runViewFile(console::Console& con, const DemoRequest& r, Results& results) {
  int count = 0;
  int rows = r.number("ROWS");
  toolkit::VIEWFILE(con, r.text("FILE"), r.number("CAPACITY"), r.number("TOP"), r.number("LEFT"),
                    r.number("TEXTFG"), r.number("FRAMEFG"), r.number("BG"), r.number("STYLE"),
                    count, rows, r.number("WIDTH"), r.text("TITLE"), r.number("MODE"));
  results.add("count", count);
  results.add("rows", rows);
}

// READDIR into a table of the request's rows (default 100).
toolkit::DirTable readTable(console::Console& con, const DemoRequest& r, std::string& pattern,
                            int& count) {
  const auto capacity = r.numbers.count("CAPACITY") ? r.number("CAPACITY") : kDefaultTableRows;
  toolkit::DirTable table(static_cast<std::size_t>(capacity));
  pattern = r.text("PATTERN");
  count = 0;
  toolkit::READDIR(con.machine(), pattern, table, r.text("FILTER"), count);
  return table;
}

void runReadDir(console::Console& con, const DemoRequest& r, Results& results) {
  std::string pattern;
  int count = 0;
  const toolkit::DirTable table = readTable(con, r, pattern, count);
  results.add("pattern", pattern);
  results.add("count", count);
  for (int i = 0; i < count; ++i) {
    const toolkit::DirRow& row = table[static_cast<std::size_t>(i)];
    results.add("row", row[0] + "|" + row[1] + "|" + row[2] + "|" + row[3] + "|" + row[4]);
  }
}

void runDirList(console::Console& con, const DemoRequest& r, Results& results) {
  std::string pattern;
  int count = 0;
  const toolkit::DirTable table = readTable(con, r, pattern, count);
  int rows = r.number("ROWS");
  int chosen = 0;
  std::string marks = r.text("MARKS");
  toolkit::DIRLIST(con, r.number("TOP"), r.number("LEFT"), r.number("ITEMFG"), r.number("FRAMEFG"),
                   r.number("BG"), r.number("STYLE"), r.number("LAYOUT"), rows, table, chosen,
                   marks);
  results.add("pattern", pattern);
  results.add("count", count);
  results.add("rows", rows);
  results.add("chosen", chosen);
  results.add("marks", marks);
}

void runCalPanel(console::Console& con, const DemoRequest& r, Results&) {
  toolkit::CALPANEL(con, r.text("DATE"), r.number("TOP"), r.number("LEFT"), r.number("STYLE"),
                    r.number("FRAMEFG"), r.number("TEXTFG"), r.number("BG"));
}

void runEditLine(console::Console& con, const DemoRequest& r, Results& results) {
  int column = r.number("COLUMN");
  int length = r.number("LENGTH");
  std::string text = r.texts.count("TEXT") ? r.text("TEXT") : std::string();
  toolkit::EDITLINE(con, r.number("ROW"), column, length, r.number("FG"), r.number("BG"),
                    r.text("PROMPT"), text);
  results.add("column", column);
  results.add("length", length);
  results.add("text", text);
}

const std::map<std::string, Runner>& runners() {
  static const std::map<std::string, Runner> table = {
      {"setdate", runSetDate},   {"settime", runSetTime},   {"picklist", runPickList},
      {"viewlist", runViewList}, {"viewfile", runViewFile}, {"readdir", runReadDir},
      {"dirlist", runDirList},   {"calpanel", runCalPanel}, {"editline", runEditLine},
  };
  return table;
}

}  // namespace

std::string runDemo(platform::Machine& machine, const DemoRequest& request) {
  console::Console con(machine);
  con.color(7, 0);
  con.cls();
  con.showCursor(false);
  Results results;
  runners().at(request.dialog)(con, request, results);
  // What the dialog left on the screen stays there until a key is pressed.
  if (request.dialog != "readdir") con.waitKey();
  return results.text();
}

}  // namespace toolkit_demo
