// The writer's use of the terminal's scrolling: the bytes, played on a small model of an
// xterm, leave the screen that a whole redraw leaves, and they are fewer than a redraw of
// the changed cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/screen_writer.h"

namespace platform::terminal {
namespace {

std::string csi(const std::string& body) {
  return "\033[" + body;
}

enum class Scrolling { None, Region, Lines };

TerminalControls xtermControls(Scrolling scrolling) {
  TerminalControls c;
  c.moveTo = [](int row, int col) {
    return csi(std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H");
  };
  c.moveToRow = [](int row) { return csi(std::to_string(row + 1) + "d"); };
  c.moveToColumn = [](int col) { return csi(std::to_string(col + 1) + "G"); };
  c.foreground = [](int n) { return csi("38;5;" + std::to_string(n) + "m"); };
  c.background = [](int n) { return csi("48;5;" + std::to_string(n) + "m"); };
  c.normal = csi("m");
  c.clear = csi("H") + csi("2J");
  c.cursorOn = csi("?25h");
  c.cursorOff = csi("?25l");
  if (scrolling == Scrolling::Lines) {
    c.insertLine = csi("L");
    c.deleteLine = csi("M");
    c.insertLines = [](int n) { return csi(std::to_string(n) + "L"); };
    c.deleteLines = [](int n) { return csi(std::to_string(n) + "M"); };
  }
  if (scrolling == Scrolling::Region) {
    c.scrollRegion = [](int top, int bottom) {
      return csi(std::to_string(top + 1) + ";" + std::to_string(bottom + 1) + "r");
    };
    c.scrollForward = "\n";
    c.scrollReverse = "\033M";
    c.scrollForwardBy = [](int n) { return csi(std::to_string(n) + "S"); };
    c.scrollReverseBy = [](int n) { return csi(std::to_string(n) + "T"); };
  }
  return c;
}

// What an xterm shows for the strings above: each cell's glyph and the colours it was
// written in.
class XtermModel {
 public:
  explicit XtermModel(int rows)
      : rows_(rows), bottom_(rows - 1), cells_(rows, std::vector<std::string>(80, " ")) {}

  void play(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      if (bytes.compare(i, 2, "\033[") == 0) {
        std::size_t end = i + 2;
        while (end < bytes.size() && !std::isalpha(static_cast<unsigned char>(bytes[end]))) ++end;
        control(bytes.substr(i + 2, end - i - 2), bytes[end]);
        i = end + 1;
      } else if (bytes.compare(i, 2, "\033M") == 0) {
        if (row_ == top_)
          scroll(-1);
        else
          --row_;
        i += 2;
      } else if (bytes[i] == '\n') {
        if (row_ == bottom_)
          scroll(1);
        else
          ++row_;
        ++i;
      } else if (bytes[i] == '\r') {
        col_ = 0;
        ++i;
      } else {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        cells_[row_][std::min(col_, 79)] = bytes.substr(i, length) + "|" + colours_;
        ++col_;
        i += length;
      }
    }
  }
  const std::vector<std::vector<std::string>>& cells() const { return cells_; }

 private:
  void control(const std::string& parameters, char final) {
    std::vector<int> n;
    std::size_t at = 0;
    while (at < parameters.size()) {
      const std::size_t semicolon = parameters.find(';', at);
      const std::string part = parameters.substr(at, semicolon - at);
      n.push_back(part.empty() || part[0] == '?' ? 0 : std::stoi(part));
      at = semicolon == std::string::npos ? parameters.size() : semicolon + 1;
    }
    auto arg = [&n](std::size_t k, int fallback) {
      return k < n.size() && n[k] > 0 ? n[k] : fallback;
    };
    switch (final) {
      case 'H':
        row_ = arg(0, 1) - 1, col_ = arg(1, 1) - 1;
        break;
      case 'd':
        row_ = arg(0, 1) - 1;
        break;
      case 'G':
        col_ = arg(0, 1) - 1;
        break;
      case 'r':
        top_ = arg(0, 1) - 1, bottom_ = arg(1, rows_) - 1, row_ = col_ = 0;
        break;
      case 'S':
        for (int k = 0; k < arg(0, 1); ++k) scroll(1);
        break;
      case 'T':
        for (int k = 0; k < arg(0, 1); ++k) scroll(-1);
        break;
      case 'J':
        for (auto& row : cells_) row.assign(80, " ");
        break;
      case 'L':  // lines inserted at the cursor's row, the rest pushed down
        for (int k = 0; k < arg(0, 1); ++k) {
          cells_.pop_back();
          cells_.insert(cells_.begin() + row_, std::vector<std::string>(80, " "));
        }
        col_ = 0;
        break;
      case 'M':  // lines deleted at the cursor's row, the rest pulled up
        for (int k = 0; k < arg(0, 1); ++k) {
          cells_.erase(cells_.begin() + row_);
          cells_.emplace_back(80, " ");
        }
        col_ = 0;
        break;
      case 'm':
        setColours(n);
        break;
      default:
        break;  // the cursor's visibility
    }
  }
  void setColours(const std::vector<int>& n) {
    if (n.empty()) foreground_ = background_ = -1;
    for (std::size_t k = 0; k + 2 < n.size(); k += 3) {
      if (n[k] == 38) foreground_ = n[k + 2];
      if (n[k] == 48) background_ = n[k + 2];
    }
    colours_ = std::to_string(foreground_) + "/" + std::to_string(background_);
  }
  // Up by one (down for -1) within the region; the row scrolled in is erased.
  void scroll(int by) {
    if (by > 0) {
      cells_.erase(cells_.begin() + top_);
      cells_.insert(cells_.begin() + bottom_, std::vector<std::string>(80, " "));
    } else {
      cells_.erase(cells_.begin() + bottom_);
      cells_.insert(cells_.begin() + top_, std::vector<std::string>(80, " "));
    }
  }

  int rows_, row_ = 0, col_ = 0, top_ = 0, bottom_;
  std::vector<std::vector<std::string>> cells_;
  std::string colours_ = "-1/-1";
  int foreground_ = -1, background_ = -1;
};

// The first cell in which two screens differ, or "" when they are the same.
std::string firstDifference(const XtermModel& a, const XtermModel& b) {
  for (std::size_t row = 0; row < a.cells().size(); ++row) {
    for (std::size_t col = 0; col < 80; ++col) {
      if (a.cells()[row][col] != b.cells()[row][col]) {
        return "row " + std::to_string(row) + " col " + std::to_string(col) + ": " +
               a.cells()[row][col] + " vs " + b.cells()[row][col];
      }
    }
  }
  return "";
}

class ScrollTest : public ::testing::Test {
 protected:
  // A text of 200 lines, `first` on row 0, rows 0-23 of the screen, and a status row.
  Frame screenFrom(int first) {
    Video video;
    for (int row = 0; row < 24; ++row) {
      const std::string text = "line " + std::to_string(first + row) + " " +
                               std::string(static_cast<std::size_t>((first + row) * 7 % 50), 'x');
      for (int col = 0; col < 80; ++col)
        video.setCell(row, col,
                      {static_cast<std::uint8_t>(col < int(text.size()) ? text[col] : ' '),
                       static_cast<std::uint8_t>((first + row) % 3 ? 0x1E : 0x07)});
    }
    for (int col = 0; col < 80; ++col) video.setCell(24, col, {'=', 0x70});
    return composeFrame(video, mouse_);
  }
  // The bytes of the update from one frame to the next, played on a model that showed the
  // first; the writer with scrolling, and one without for the cost.
  std::string step(const Frame& from, const Frame& to, std::string* plainBytes = nullptr,
                   Scrolling scrolling = Scrolling::Region) {
    ScreenWriter writer{xtermControls(scrolling), ColourDepth::Xterm256};
    ScreenWriter plain{xtermControls(Scrolling::None), ColourDepth::Xterm256};
    XtermModel model(25);
    model.play(writer.update(from, cursor_, 25, 80));
    plain.update(from, cursor_, 25, 80);
    const std::string out = writer.update(to, cursor_, 25, 80);
    model.play(out);
    if (plainBytes) *plainBytes = plain.update(to, cursor_, 25, 80);
    ScreenWriter fresh{xtermControls(Scrolling::None), ColourDepth::Xterm256};
    XtermModel redrawn(25);
    redrawn.play(fresh.update(to, cursor_, 25, 80));
    EXPECT_EQ(firstDifference(model, redrawn), "");
    return out;
  }

  MouseDriver mouse_;
  CursorState cursor_{false, 0, 0, CursorShape::Underline};
};

TEST_F(ScrollTest, ALineDownOrUpScrollsTheTextRowsAndDrawsOneRow) {
  const struct {
    int from, to;
    std::string scroll;  // how the rows move
  } cases[] = {
      {10, 11, csi("1;24r") + csi("24;1H") + "\n" + csi("1;25r")},
      {11, 10, csi("1;24r") + csi("1;1H") + "\033M" + csi("1;25r")},
      {10, 13, csi("1;24r") + csi("24;1H") + "\n\n\n" + csi("1;25r")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    std::string plain;
    const std::string out = step(screenFrom(c.from), screenFrom(c.to), &plain);
    EXPECT_EQ(out.rfind(c.scroll, 0), 0u);
    EXPECT_LT(out.size() * 3, plain.size());
  }
}

// Without a scroll region, the text rows move by deleting and inserting lines; the status
// row below them comes back where it was.
TEST_F(ScrollTest, WithoutARegionLinesAreDeletedAndInserted) {
  const struct {
    int from, to;
    std::string scroll;
  } cases[] = {
      {10, 11, "\r" + csi("1d") + csi("M") + "\r" + csi("24d") + csi("L")},
      {11, 10, "\r" + csi("24d") + csi("M") + "\r" + csi("1d") + csi("L")},
      {10, 13, "\r" + csi("1d") + csi("3M") + "\r" + csi("22d") + csi("3L")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    std::string plain;
    const std::string out = step(screenFrom(c.from), screenFrom(c.to), &plain, Scrolling::Lines);
    EXPECT_EQ(out.rfind(c.scroll, 0), 0u);
    EXPECT_LT(out.size() * 3, plain.size());
  }
}

TEST_F(ScrollTest, AWholeScreenMovedNeedsNoRegion) {
  Frame from = screenFrom(10), to = screenFrom(11);
  for (int col = 0; col < 80; ++col) to.cells[24 * 80 + col] = from.cells[24 * 80 + col];
  // The status row moves up with the text: rows 0-24 are rows 1-24 and a new one.
  for (int row = 0; row < 24; ++row)
    for (int col = 0; col < 80; ++col) to.cells[row * 80 + col] = from.cells[(row + 1) * 80 + col];
  for (int col = 0; col < 80; ++col) to.cells[24 * 80 + col] = {'n', 0x07};
  const std::string out = step(from, to);
  EXPECT_EQ(out.rfind(csi("25;1H") + "\n", 0), 0u);
  EXPECT_EQ(out.find(csi("1;25r")), std::string::npos);  // no region set, none reset
}

TEST_F(ScrollTest, ChangesThatAreNoMoveAreDrawnAsBeforeAndAMoveNeverCostsMore) {
  Frame from = screenFrom(10), to = from;
  to.cells[5 * 80 + 3] = {'Q', 0x1E};
  to.cells[24 * 80 + 0] = {'S', 0x70};
  std::string plain;
  EXPECT_EQ(step(from, to, &plain), plain);
  // Two rows swapped: a scroll of one of them where that is shorter, never more bytes.
  Frame swapped = from;
  for (int col = 0; col < 80; ++col)
    std::swap(swapped.cells[2 * 80 + col], swapped.cells[3 * 80 + col]);
  const std::string out = step(from, swapped, &plain);
  EXPECT_LE(out.size(), plain.size());
}

}  // namespace
}  // namespace platform::terminal
