#include "toolkit/scrolling_edit_line.h"

#include <algorithm>

#include "toolkit/boxes.h"
#include "toolkit/dialog_keys.h"
#include "toolkit/edit_line.h"

namespace toolkit {
namespace {

// The text, the cursor as an index into it (its size: after the end) and the index of the
// first character the field shows.
class ScrollingEditor {
 public:
  ScrollingEditor(console::Console& con, const ScrollingField& field) : con_(con), field_(field) {}

  void drawField() {
    if (field_.column - 1 >= 1)
      PRINTAT(con_, field_.row, field_.column - 1, field_.fg, field_.bg,
              std::string(1, keys::kFieldMarkerBefore));
    PRINTAT(con_, field_.row, field_.column + field_.width, field_.fg, field_.bg,
            std::string(1, keys::kFieldMarkerAfter));
    redraw();
  }

  // Shows the cursor in the mode's shape, waits for a key and hides it again.
  std::string nextKey() {
    return waitKeyInField(con_, field_.row, field_.column + cursor_ - offset_, overwrite_);
  }

  // Acts on one key; false when it is refused.
  bool act(const std::string& key) {
    const char ch = keys::plain(key);
    bool done = false;
    if (static_cast<unsigned char>(ch) > 0x1F) {
      done = type(ch);
    } else if (ch == keys::kBackspace) {
      done = cursor_ > 0;
      if (done) text_.erase(static_cast<std::size_t>(--cursor_), 1);
    } else if (ch == keys::kCtrlD) {
      text_.resize(std::min(text_.size(), at()));
      done = true;
    } else if (ch == keys::kCtrlT) {
      done = deleteWord();
    } else if (ch == '\0') {
      done = actExtended(keys::extended(key));
    }
    if (done) redraw();
    return done;
  }

  const std::string& text() const { return text_; }

 private:
  std::size_t at() const { return static_cast<std::size_t>(cursor_); }
  int size() const { return static_cast<int>(text_.size()); }
  bool afterEnd() const { return cursor_ >= size(); }

  bool type(char ch) {
    if (overwrite_ && !afterEnd()) {
      text_[at()] = ch;
    } else {
      if (size() >= field_.room) return false;  // the room is full
      text_.insert(at(), 1, ch);
    }
    ++cursor_;
    return true;
  }

  bool deleteWord() {
    if (text_.empty() || afterEnd()) return false;
    const std::size_t blank = text_.find(' ', at());
    text_.erase(at(), blank == std::string::npos ? std::string::npos : blank - at() + 1);
    return true;
  }

  bool actExtended(std::uint8_t scan) {
    namespace sc = platform::scan;
    switch (scan) {
      case sc::kLeft:
        return cursor_ > 0 && (--cursor_, true);
      case sc::kRight:
        return !afterEnd() && (++cursor_, true);
      case sc::kIns:
        overwrite_ = !overwrite_;
        return true;
      case sc::kDel:
        if (afterEnd()) return false;
        text_.erase(at(), 1);
        return true;
      case sc::kHome:
        return !text_.empty() && (cursor_ = 0, true);
      case sc::kEnd:
        return !text_.empty() && (cursor_ = size(), true);
      case sc::kCtrlLeft:
        return wordLeft();
      case sc::kCtrlRight:
        return wordRight();
      default:
        return false;
    }
  }

  // To the character after the nearest blank at least two characters left of the cursor
  // (the start when there is none).
  bool wordLeft() {
    if (text_.empty() || cursor_ < 2) return false;
    int to = 0;
    for (int i = cursor_ - 2; i >= 0; --i) {
      if (text_[static_cast<std::size_t>(i)] == ' ') {
        to = i + 1;
        break;
      }
    }
    cursor_ = to;
    return true;
  }

  // To the character after the next blank at or right of the cursor (after the end when
  // there is none).
  bool wordRight() {
    if (text_.empty() || afterEnd()) return false;
    const std::size_t blank = text_.find(' ', at());
    cursor_ = blank == std::string::npos ? size() : static_cast<int>(blank) + 1;
    return true;
  }

  // The window follows the cursor and shows as much of the text as fits.
  void redraw() {
    const int width = field_.width;
    offset_ = std::min(offset_, std::max(0, size() + 1 - width));
    if (cursor_ < offset_) offset_ = cursor_;
    if (cursor_ >= offset_ + width) offset_ = cursor_ - width + 1;
    std::string shown = text_.substr(std::min(text_.size(), static_cast<std::size_t>(offset_)),
                                     static_cast<std::size_t>(width));
    shown.resize(static_cast<std::size_t>(width), ' ');
    PRINTAT(con_, field_.row, field_.column, field_.fg, field_.bg, shown);
  }

  console::Console& con_;
  const ScrollingField field_;
  std::string text_;
  int cursor_ = 0;
  int offset_ = 0;
  bool overwrite_ = false;
};

}  // namespace

bool editScrollingLineOrEscape(console::Console& con, const ScrollingField& field,
                               std::string& text) {
  ScrollingEditor editor(con, field);
  editor.drawField();
  // A run of refused keys beeps once, as in the line editor: a paste that overflows the
  // room would otherwise beep for every character of it.
  bool lastRefused = false;
  for (;;) {
    const std::string key = editor.nextKey();
    if (keys::plain(key) == keys::kEnter) break;
    if (keys::plain(key) == keys::kEsc) {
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

}  // namespace toolkit
