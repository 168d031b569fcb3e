#include "peruso/showfile.h"

#include <algorithm>
#include <memory>

#include "console/colours.h"
#include "console/text_file.h"
#include "peruso/line_index.h"
#include "peruso/viewer_file.h"
#include "toolkit/screen_text.h"

namespace peruso {

namespace {

constexpr std::uint8_t kViewerAttr = 0x0E;
constexpr int kColumns = 80;
constexpr int kNotFoundRowOffset = 3;  // row 4 of the window

// Key codes as INKEY$ gives them: two characters for an extended key.
const std::string kUp("\0H", 2);
const std::string kDown("\0P", 2);
const std::string kPgUp("\0I", 2);
const std::string kPgDn("\0Q", 2);
const std::string kEsc("\x1B");

// What the key loop does with a code taken from the pending keys.
enum class Outcome { Done, DropPending, Quit };

class Viewer {
 public:
  Viewer(console::Console& con, console::TextFile& file, const LineIndex& index, int topRow,
         int bottomRow)
      : con_(con), file_(file), index_(index), topRow_(topRow), bottomRow_(bottomRow) {}

  void firstPage();
  void keyLoop();

 private:
  int windowRows() const { return bottomRow_ - topRow_; }
  int lastRow() const { return bottomRow_ - 1; }
  void scrollUp() { video().scrollUp(topRow_ - 1, 0, lastRow() - 1, kColumns - 1, 1, kViewerAttr); }
  void scrollDown() {
    video().scrollDown(topRow_ - 1, 0, lastRow() - 1, kColumns - 1, 1, kViewerAttr);
  }
  platform::Video& video() { return con_.machine().video(); }
  void draw(int line, int row);
  Outcome carryOut(const std::string& code, std::string& pending);

  console::Console& con_;
  console::TextFile& file_;
  const LineIndex& index_;
  int topRow_;
  int bottomRow_;
  int top_ = 1;
  int bottom_ = 0;
};

// The drawing rule: every character below 32 shows as a blank; at most 80 are written.
void Viewer::draw(int line, int row) {
  file_.seek(index_.position(line));
  bool lineEnded = false;
  std::string text = file_.readLinePiece(kColumns, lineEnded).value_or("");
  for (char& ch : text) {
    if (static_cast<unsigned char>(ch) < 32) ch = ' ';
  }
  con_.locate(row, 1);
  con_.print(text);
}

void Viewer::firstPage() {
  for (int n = 1; n <= windowRows() && n <= index_.size(); ++n) {
    scrollUp();
    draw(n, lastRow());
    bottom_ = n;
  }
  top_ = 1;
}

Outcome Viewer::carryOut(const std::string& code, std::string& pending) {
  if (code == kUp) {
    if (top_ <= 1) return Outcome::DropPending;
    --top_;
    scrollDown();
    draw(top_, topRow_);
    --bottom_;
  } else if (code == kDown) {
    if (bottom_ + 1 > index_.size()) return Outcome::DropPending;
    ++bottom_;
    scrollUp();
    draw(bottom_, lastRow());
    if (bottom_ > windowRows()) ++top_;
  } else if (code == kPgUp || code == kPgDn) {
    pending.clear();
    for (int i = 0; i < windowRows(); ++i) pending += code == kPgUp ? kUp : kDown;
    con_.machine().keyboard().discardTypeAhead();
  } else if (code == kEsc) {
    return Outcome::Quit;
  } else {
    return Outcome::DropPending;
  }
  return Outcome::Done;
}

void Viewer::keyLoop() {
  std::string pending;
  for (;;) {
    pending += con_.waitKey();
    while (!pending.empty()) {
      const std::size_t length = pending[0] == '\0' ? 2 : 1;
      const std::string code = pending.substr(0, length);
      pending.erase(0, length);
      const Outcome outcome = carryOut(code, pending);
      if (outcome == Outcome::Quit) return;
      if (outcome == Outcome::DropPending) pending.clear();
    }
  }
}

void showNotFound(console::Console& con, const std::string& fileName, int topRow, int bottomRow) {
  con.machine().video().scrollUp(topRow - 1, 0, bottomRow - 2, kColumns - 1, 1, kViewerAttr);
  toolkit::CENTER(con, fileName + " not found.  Press any key to continue.",
                  topRow + kNotFoundRowOffset);
  con.waitKey();
}

void showReading(console::Console& con, const std::string& fileName, int row) {
  // A text too long for the row starts in column 1 and is cut to 79 characters, which the
  // 79 blanks that follow the loading then wipe without a trace.
  std::string text = "Reading file: " + fileName;
  if (text.size() >= static_cast<std::size_t>(kColumns)) text.resize(kColumns - 1);
  con.locate(row, readingColumn(static_cast<int>(text.size())));
  con.print(text);
}

}  // namespace

int readingColumn(int length) {
  const int twice = kColumns - length;
  if (twice <= 0) return 1;
  int column = twice / 2;
  if (twice % 2 != 0 && column % 2 != 0) ++column;  // x.5 goes to the even neighbour
  return std::max(1, column);
}

std::string statusText(bool truncated) {
  std::string text = "Control Keys:  \x18\x18 \x19 PgUp PgDn ESC";
  if (truncated) text += std::string(10, ' ') + "Truncated";
  return text;
}

void SHOWFILE(console::Console& con, const std::string& fileName, int topRow, int bottomRow,
              int foreground, int background) {
  (void)foreground;  // the viewer always shows yellow on black
  (void)background;
  con.color(console::kYellow, console::kBlack);
  platform::Machine& machine = con.machine();
  machine.video().scrollUp(topRow - 1, 0, bottomRow - 1, kColumns - 1, 0, kViewerAttr);

  const console::TextFileOptions options{.charset = machine.settings().textCharset};
  auto file = std::make_unique<console::TextFile>(machine.dos(), fileName, options);
  if (!file->ok()) {
    if (auto hostForm = hostPathForm(machine.dos().drives(), fileName)) {
      file = std::make_unique<console::TextFile>(machine.dos(), *hostForm, options);
    }
  }
  if (!file->ok()) {
    showNotFound(con, fileName, topRow, bottomRow);
    return;
  }
  showReading(con, fileName, bottomRow);
  LineIndex index;
  index.load(*file);
  con.locate(bottomRow, 1);
  con.print(std::string(kColumns - 1, ' '));

  Viewer viewer(con, *file, index, topRow, bottomRow);
  viewer.firstPage();
  toolkit::CENTER(con, statusText(index.truncated()), bottomRow);
  viewer.keyLoop();
  file->close();
}

}  // namespace peruso
