#include "toolkit/edit_line.h"

#include <algorithm>
#include <cstdlib>

#include "toolkit/boxes.h"
#include "toolkit/dialog_keys.h"

namespace toolkit {
namespace {

constexpr int kLastColumn = 80;

// The text in screen-column form: character k belongs to screen column k, so the text of
// the field starts at column s after s - 1 leading blanks; the cursor is a screen column.
class LineEditor {
 public:
  LineEditor(console::Console& con, int row, int start, int length, int colour, int bg)
      : con_(con),
        row_(row),
        s_(start),
        e_(start + length - 1),
        colour_(colour),
        bg_(bg),
        work_(static_cast<std::size_t>(std::max(0, start - 1)), ' '),
        cursor_(start) {}

  void setText(std::string_view text) {
    work_.resize(static_cast<std::size_t>(std::max(0, s_ - 1)));
    const int room = std::max(0, e_ - s_ + 1);
    work_ += text.substr(0, static_cast<std::size_t>(room));
    print(s_, text.substr(0, static_cast<std::size_t>(room)));
  }
  std::string text() const { return work_.substr(std::min(work_.size(), lead())); }

  void setOverwrite(bool on) { overwrite_ = on; }

  // Shows the cursor in the mode's shape, waits for a key and hides it again.
  std::string nextKey() { return waitKeyInField(con_, row_, cursor_, overwrite_); }

  // Acts on one key; false when it is refused.
  bool act(const std::string& key) {
    const char ch = keys::plain(key);
    if (static_cast<unsigned char>(ch) > 0x1F) return type(ch);
    switch (ch) {
      case keys::kEsc:
        work_.resize(lead());
        redraw();
        return true;
      case keys::kBackspace:
        if (cursor_ <= s_) return false;
        work_.erase(static_cast<std::size_t>(cursor_ - 2), 1);
        --cursor_;
        redraw();
        return true;
      case keys::kCtrlD:
        if (static_cast<std::size_t>(cursor_ - 1) < work_.size())
          work_.resize(static_cast<std::size_t>(cursor_ - 1));
        redraw();
        return true;
      case keys::kCtrlT:
        return deleteWord();
      case '\0':
        return actExtended(keys::extended(key));
      default:
        return false;
    }
  }

 private:
  std::size_t lead() const { return static_cast<std::size_t>(std::max(0, s_ - 1)); }
  bool empty() const { return work_.size() <= lead(); }
  // The last column the text occupies.
  int end() const { return static_cast<int>(work_.size()); }
  bool afterEnd() const { return cursor_ > end(); }
  void right() { cursor_ = std::min(cursor_ + 1, kLastColumn); }

  void print(int col, std::string_view text) {
    if (col < 1) return;
    con_.color(colour_, bg_);
    con_.locate(row_, col);
    con_.print(text);
  }

  bool type(char ch) {
    if (cursor_ < s_ || cursor_ > e_) return false;
    const auto at = static_cast<std::size_t>(cursor_ - 1);
    if (afterEnd()) {
      work_.resize(at, ' ');
      work_ += ch;
      print(cursor_, std::string(1, ch));
    } else if (overwrite_) {
      work_[at] = ch;
      print(cursor_, std::string(1, ch));
    } else {
      if (end() >= e_) return false;
      work_.insert(at, 1, ch);
      redraw();
    }
    right();
    return true;
  }

  bool deleteWord() {
    if (empty() || afterEnd()) return false;
    const auto at = static_cast<std::size_t>(cursor_ - 1);
    const std::size_t blank = work_.find(' ', at);
    work_.erase(at, blank == std::string::npos ? std::string::npos : blank - at + 1);
    redraw();
    return true;
  }

  bool actExtended(std::uint8_t scan) {
    namespace sc = platform::scan;
    switch (scan) {
      case sc::kLeft:
        if (cursor_ <= s_) return false;
        --cursor_;
        return true;
      case sc::kRight:
        if (afterEnd()) return false;
        right();
        return true;
      case sc::kIns:
        overwrite_ = !overwrite_;
        return true;
      case sc::kDel:
        if (cursor_ < s_ || afterEnd()) return false;
        work_.erase(static_cast<std::size_t>(cursor_ - 1), 1);
        redraw();
        return true;
      case sc::kHome:
        if (empty()) return false;
        cursor_ = s_;
        return true;
      case sc::kEnd:
        if (empty()) return false;
        cursor_ = std::min(end() + 1, kLastColumn);
        return true;
      case sc::kCtrlLeft:
        return wordLeft();
      case sc::kCtrlRight:
        return wordRight();
      default:
        return false;
    }
  }

  // To the column after the nearest blank at least two columns left of the cursor (s when
  // there is none).
  bool wordLeft() {
    if (empty() || cursor_ < s_ + 2) return false;
    int to = s_;
    for (int col = cursor_ - 2; col >= s_; --col) {
      if (work_[static_cast<std::size_t>(col - 1)] == ' ') {
        to = col + 1;
        break;
      }
    }
    cursor_ = to;
    redraw();
    return true;
  }

  // To the column after the next blank at or right of the cursor (after the text's end
  // when there is none).
  bool wordRight() {
    if (empty() || afterEnd()) return false;
    const std::size_t blank = work_.find(' ', static_cast<std::size_t>(cursor_ - 1));
    const int to = blank == std::string::npos ? end() + 1 : static_cast<int>(blank) + 2;
    cursor_ = std::min(to, kLastColumn);
    redraw();
    return true;
  }

  void redraw() {
    const int width = std::max(0, e_ - s_ + 1);
    if (empty()) {
      print(s_, std::string(static_cast<std::size_t>(width), ' '));
      cursor_ = s_;
      return;
    }
    std::string shown = text();
    shown.resize(std::max(shown.size(), static_cast<std::size_t>(width)), ' ');
    print(s_, shown);
  }

  console::Console& con_;
  int row_, s_, e_, colour_, bg_;
  std::string work_;
  int cursor_;
  bool overwrite_ = false;
};

enum class EscKey { Clears, Leaves };

// The editor of EDITLINE; false when Esc left it.
bool runLineEditor(console::Console& con, int row, int& column, int& length, int fg, int bg,
                   std::string_view prompt, std::string& text, EscKey esc) {
  const bool editing = length < 0;
  length = std::abs(length);
  const bool plain = fg < 0;
  const int colour = std::abs(fg);
  const int promptWidth = prompt.empty() ? 0 : static_cast<int>(prompt.size()) + 2;
  if (column == 0) column = 40 - (length + promptWidth) / 2;
  const int start = column + promptWidth;
  const int fieldEnd = start + length - 1;

  con.color(colour, bg);
  if (!prompt.empty() && column >= 1) {
    con.locate(row, column);
    con.print(prompt);
  }
  const std::string blanks(static_cast<std::size_t>(length), ' ');
  if (plain) {
    PRINTAT(con, row, std::max(1, start), colour, bg, blanks);
  } else {
    if (start - 1 >= 1)
      PRINTAT(con, row, start - 1, colour, bg, std::string(1, keys::kFieldMarkerBefore));
    PRINTAT(con, row, std::max(1, start), colour, bg, blanks);
    PRINTAT(con, row, fieldEnd + 1, colour, bg, std::string(1, keys::kFieldMarkerAfter));
  }
  LineEditor editor(con, row, start, length, colour, bg);
  if (editing) {
    editor.setText(text);
    editor.setOverwrite(true);
  }
  // A run of refused keys beeps once: a long paste or a held key that overflows the field
  // would otherwise beep for every key of it (a paste of 100,000 characters for hours).
  bool lastRefused = false;
  for (;;) {
    const std::string key = editor.nextKey();
    if (keys::plain(key) == keys::kEnter) break;
    if (esc == EscKey::Leaves && keys::plain(key) == keys::kEsc) {
      text.clear();
      return false;
    }
    const bool refused = !editor.act(key);
    if (refused && !lastRefused) ERRBEEP(con.machine());
    lastRefused = refused;
  }
  text = editor.text();
  return true;
}

}  // namespace

std::string waitKeyInField(console::Console& con, int row, int column, bool overwrite) {
  platform::Video& video = con.machine().video();
  con.locate(row, column);
  video.setCursorShape(overwrite ? platform::CursorShape::Block : platform::CursorShape::Underline);
  video.setCursorVisible(true);
  const std::string key = con.waitKey();
  video.setCursorShape(platform::CursorShape::Underline);
  video.setCursorVisible(false);
  return key;
}

void EDITLINE(console::Console& con, int row, int& column, int& length, int fg, int bg,
              std::string_view prompt, std::string& text) {
  runLineEditor(con, row, column, length, fg, bg, prompt, text, EscKey::Clears);
}

bool editLineOrEscape(console::Console& con, int row, int& column, int& length, int fg, int bg,
                      std::string_view prompt, std::string& text) {
  return runLineEditor(con, row, column, length, fg, bg, prompt, text, EscKey::Leaves);
}

}  // namespace toolkit
