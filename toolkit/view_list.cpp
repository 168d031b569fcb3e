#include "toolkit/view_list.h"

#include <algorithm>

#include "toolkit/boxes.h"
#include "toolkit/dialog_keys.h"
#include "toolkit/scroll_marker.h"

namespace toolkit {
namespace {

int attributeOf(int fg, int bg) {
  return (bg & 7) * 16 + fg;
}

class ViewList {
 public:
  ViewList(platform::Machine& machine, int top, int left, int textFg, int bg, int count, int rows,
           int width, const std::vector<std::string>& lines)
      : machine_(machine),
        top_(top),
        left_(left),
        textFg_(textFg),
        bg_(bg),
        count_(count),
        rows_(rows),
        width_(width),
        last_(count - rows + 1),
        lines_(lines) {}

  int top() const { return t_; }
  bool atEnd() const { return t_ == last_; }

  void drawWindow() {
    for (int k = 1; k <= rows_; ++k) drawLine(t_ + k - 1, top_ + k);
  }

  // The marker in the text colour, or in another foreground while a pause cycles it.
  void drawMarker(int fg) {
    const ScrollMarker marker = viewListMarker(t_, count_, rows_);
    const int column = left_ + width_ + 2;
    if (markerRow_ != 0) VIDPRINT(machine_, " ", markerRow_, column, attributeOf(textFg_, bg_));
    markerRow_ = top_ + marker.windowRow;
    VIDPRINT(machine_, std::string(1, static_cast<char>(marker.glyph)), markerRow_, column,
             attributeOf(fg, bg_));
  }
  void drawMarker() { drawMarker(textFg_); }

  // Down and Up: one line on, the window scrolled and the line that comes in printed.
  void scrollBy(int step) {
    t_ += step;
    int top = top_ + 1, left = left_ + 1, bottom = top_ + rows_, right = left_ + width_;
    SCROLLWIN(machine_, top, left, bottom, right, 1, step > 0 ? 1 : -1, "");
    if (step > 0) {
      drawLine(t_ + rows_ - 1, top_ + rows_);
    } else {
      drawLine(t_, top_ + 1);
    }
  }

  // Acts on one key of the interactive mode; false when the key is refused.
  bool act(const std::string& key) {
    switch (keys::extended(key)) {
      case platform::scan::kDown:
        if (t_ == last_) return false;
        scrollBy(1);
        return true;
      case platform::scan::kUp:
        if (t_ < 2) return false;
        scrollBy(-1);
        return true;
      case platform::scan::kHome:
        if (t_ == 1) return false;
        t_ = 1;
        drawWindow();
        return true;
      case platform::scan::kEnd:
        if (t_ == last_) return false;
        t_ = last_;
        drawWindow();
        return true;
      case platform::scan::kPgUp:
        return page(-rows_);
      case platform::scan::kPgDn:
        return page(rows_);
      default:
        return false;
    }
  }

 private:
  void drawLine(int index, int row) {
    if (index < 1 || index > count_) return;
    VIDPRINT(machine_, viewListLine(lines_[static_cast<std::size_t>(index - 1)], width_), row,
             left_ + 1, attributeOf(textFg_, bg_));
  }

  // A page move that hits an end goes as far as it can, with the error tones, and redraws.
  bool page(int step) {
    t_ += step;
    if (t_ < 1 || t_ > last_) {
      t_ = std::clamp(t_, 1, last_);
      ERRBEEP(machine_);
    }
    drawWindow();
    return true;
  }

  platform::Machine& machine_;
  int top_, left_, textFg_, bg_, count_, rows_, width_, last_;
  const std::vector<std::string>& lines_;
  int t_ = 1;
  int markerRow_ = 0;
};

void runInteractive(console::Console& con, ViewList& view) {
  for (;;) {
    view.drawMarker();
    for (;;) {
      const std::string key = con.waitKey();
      if (keys::plain(key) == keys::kEsc) return;
      if (view.act(key)) break;
      ERRBEEP(con.machine());
    }
  }
}

// Space pauses: the marker's foreground cycles through 1 to 15, one step a pass (a pass
// each tick or key), until Space comes again.
void pauseUntilSpace(console::Console& con, ViewList& view) {
  int fg = 1;
  for (;;) {
    view.drawMarker(fg);
    fg = fg % 15 + 1;
    const std::string key = con.inkey();
    if (keys::plain(key) == keys::kSpace) return;
    if (key.empty()) con.machine().waitForInputOrTick();
  }
}

void runAutomatic(console::Console& con, ViewList& view, int mode) {
  platform::Machine& machine = con.machine();
  std::string lastKey;
  for (;;) {
    WAITSECS(machine, 1);
    if (view.atEnd()) break;
    if (keys::plain(lastKey) == keys::kSpace) pauseUntilSpace(con, view);
    view.scrollBy(1);
    view.drawMarker();
    lastKey = con.inkey();
  }
  ERRBEEP(machine);
  if (mode == 2) {
    WAITSECS(machine, 2);
  } else {
    con.waitKey();
  }
}

}  // namespace

std::string viewListLine(std::string_view line, int width) {
  std::string text(line.substr(0, static_cast<std::size_t>(std::max(0, width))));
  text.resize(static_cast<std::size_t>(std::max(0, width)), ' ');
  return text;
}

void VIEWLIST(console::Console& con, int top, int left, int textFg, int frameFg, int bg, int style,
              int count, int& rows, int width, const std::vector<std::string>& lines,
              std::string_view title, int mode) {
  count = std::min(count, static_cast<int>(lines.size()));
  if (count <= 0) {
    rows = std::min(rows, 0);
    return;
  }
  rows = std::clamp(rows, 1, count);
  width = std::max(width, 0);
  platform::Machine& machine = con.machine();
  const int bottom = top + rows + 1;
  const int right = left + width + 3;
  DRAWBOX(machine, top, left, bottom, right, style, frameFg, bg, title);
  DRAWSEP(machine, top, right - 2, bottom, right - 2, verticalSeparatorFor(style), frameFg, bg);
  ViewList view(machine, top, left, textFg, bg, count, rows, width, lines);
  view.drawWindow();
  if (mode == 1 || mode == 2) {
    view.drawMarker();
    runAutomatic(con, view, mode);
  } else {
    runInteractive(con, view);
  }
}

}  // namespace toolkit
