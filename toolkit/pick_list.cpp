#include "toolkit/pick_list.h"

#include <algorithm>

#include "toolkit/boxes.h"
#include "toolkit/dialog_keys.h"
#include "toolkit/scroll_marker.h"

namespace toolkit {
namespace {

constexpr int kHighlight = 112;  // black on white

int attributeOf(int fg, int bg) {
  return (bg & 7) * 16 + fg;
}

class PickList {
 public:
  PickList(console::Console& con, int top, int left, int itemFg, int frameFg, int bg, int count,
           int rows, int width, const std::vector<std::string>& items, std::string& marks)
      : machine_(con.machine()),
        top_(top),
        left_(left),
        itemAttr_(attributeOf(itemFg, bg)),
        frameAttr_(attributeOf(frameFg, bg)),
        count_(count),
        rows_(rows),
        width_(width),
        items_(items),
        marks_(marks) {}

  void drawWindow() {
    for (int k = 1; k <= rows_; ++k) drawRow(k, itemAttr_);
  }

  // The bar on the current item and the scroll marker beside it.
  void drawCurrent() {
    drawRow(m_, kHighlight);
    const ScrollMarker marker = pickListMarker(i_, t_, count_, rows_);
    const int column = left_ + width_ + 4;
    if (markerRow_ != 0) VIDPRINT(machine_, " ", markerRow_, column, frameAttr_);
    markerRow_ = top_ + marker.windowRow;
    VIDPRINT(machine_, std::string(1, static_cast<char>(marker.glyph)), markerRow_, column,
             frameAttr_);
  }

  // Acts on one key; false when the key is refused. Enter is handled by the caller.
  bool act(const std::string& key, bool markingAllowed) {
    if (keys::plain(key) == keys::kSpace) {
      if (!markingAllowed) return false;
      char& mark = marks_[static_cast<std::size_t>(i_ - 1)];
      mark = mark == '1' ? '0' : '1';
      drawWindow();
      return true;
    }
    switch (keys::extended(key)) {
      case platform::scan::kDown:
        return moveBy(1);
      case platform::scan::kUp:
        return moveBy(-1);
      case platform::scan::kHome:
        if (i_ == 1) return false;
        i_ = m_ = t_ = 1;
        drawWindow();
        return true;
      case platform::scan::kEnd:
        if (i_ == count_) return false;
        i_ = count_;
        m_ = count_ > rows_ ? rows_ : count_;
        t_ = count_ > rows_ ? count_ - rows_ + 1 : 1;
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

  int current() const { return i_; }

  // The bar on this item, with as few rows as possible scrolled out of sight above it.
  void startAt(int item) {
    i_ = std::clamp(item, 1, count_);
    t_ = std::max(1, i_ - rows_ + 1);
    m_ = i_ - t_ + 1;
  }

 private:
  void drawRow(int k, int attr) {
    const int index = t_ + k - 1;
    if (index < 1 || index > count_) return;
    const bool marked = marks_[static_cast<std::size_t>(index - 1)] == '1';
    VIDPRINT(machine_, pickListLine(items_[static_cast<std::size_t>(index - 1)], width_, marked),
             top_ + k, left_ + 1, attr);
  }

  bool moveBy(int step) {
    if ((step > 0 && i_ == count_) || (step < 0 && i_ == 1)) return false;
    drawRow(m_, itemAttr_);
    i_ += step;
    m_ += step;
    if (m_ > rows_ || m_ < 1) {
      m_ = std::clamp(m_, 1, rows_);
      t_ += step;
      int top = top_ + 1, left = left_ + 1, bottom = top_ + rows_, right = left_ + width_ + 2;
      SCROLLWIN(machine_, top, left, bottom, right, 1, step > 0 ? 1 : -1, "");
    }
    return true;
  }

  // PgUp and PgDn: the window moves a page, the bar keeps its window row; a move that hits
  // an end is taken as far as it goes, with the error tones, and still redrawn.
  bool page(int step) {
    const int lastTop = count_ - rows_ + 1;
    t_ += step;
    if (t_ < 1 || t_ > lastTop) {
      t_ = std::clamp(t_, 1, lastTop);
      ERRBEEP(machine_);
    }
    i_ = t_ + m_ - 1;
    drawWindow();
    return true;
  }

  platform::Machine& machine_;
  int top_, left_, itemAttr_, frameAttr_, count_, rows_, width_;
  const std::vector<std::string>& items_;
  std::string& marks_;
  int i_ = 1, m_ = 1, t_ = 1;
  int markerRow_ = 0;  // where the marker was drawn last (0: not yet)
};

}  // namespace

std::string pickListLine(std::string_view item, int width, bool marked) {
  std::string line(1, marked ? '>' : ' ');
  std::string text(item.substr(0, static_cast<std::size_t>(std::max(0, width))));
  text.resize(static_cast<std::size_t>(std::max(0, width)), ' ');
  line += text;
  line += marked ? '<' : ' ';
  return line;
}

namespace {

// The one loop of both forms: Enter chooses, Esc gives up when the form allows it.
void runPickList(console::Console& con, int top, int left, int itemFg, int frameFg, int bg,
                 int style, int count, int& rows, int width, const std::vector<std::string>& items,
                 std::string_view title, int& chosen, std::string& marks, bool markingAllowed,
                 bool escapeGivesUp, int startAt) {
  count = std::min(count, static_cast<int>(items.size()));
  marks.assign(static_cast<std::size_t>(std::max(0, count)), '0');
  if (count <= 0) {
    rows = std::min(rows, 0);
    chosen = 0;
    return;
  }
  rows = std::clamp(rows, 1, count);
  width = std::max(width, 0);
  platform::Machine& machine = con.machine();
  const int bottom = top + rows + 1;
  const int right = left + width + 5;
  drawListBox(machine, top, left, bottom, right, style, frameFg, bg, title);
  PickList list(con, top, left, itemFg, frameFg, bg, count, rows, width, items, marks);
  list.startAt(startAt);
  list.drawWindow();
  for (;;) {
    list.drawCurrent();
    for (;;) {
      const std::string key = con.waitKey();
      if (keys::plain(key) == keys::kEnter) {
        chosen = list.current();
        return;
      }
      if (escapeGivesUp && keys::plain(key) == keys::kEsc) {
        chosen = 0;
        return;
      }
      if (list.act(key, markingAllowed)) break;
      ERRBEEP(machine);
    }
  }
}

}  // namespace

void PICKLIST(console::Console& con, int top, int left, int itemFg, int frameFg, int bg, int style,
              int count, int& rows, int width, const std::vector<std::string>& items,
              std::string_view title, int& chosen, std::string& marks) {
  const bool markingAllowed = marks == "Y" || marks == "y";
  runPickList(con, top, left, itemFg, frameFg, bg, style, count, rows, width, items, title, chosen,
              marks, markingAllowed, false, 1);
}

void pickListOrEscape(console::Console& con, int top, int left, int itemFg, int frameFg, int bg,
                      int style, int count, int& rows, int width,
                      const std::vector<std::string>& items, std::string_view title, int& chosen,
                      int startAt) {
  std::string marks;
  runPickList(con, top, left, itemFg, frameFg, bg, style, count, rows, width, items, title, chosen,
              marks, false, true, startAt);
}

}  // namespace toolkit
