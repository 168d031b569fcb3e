// The menu engine's drawing: title highlight, hot letters, boxes and item lines. All of it
// goes straight into the video cells; none of it moves the text cursor. Only what changes
// is redrawn.

#include "toolkit/boxes.h"
#include "toolkit/pulldown_engine.h"

namespace toolkit::detail {
namespace {

constexpr int kRightmostBoxColumn = 78;  // columns 79 and 80 stay free for the shadow
constexpr int kSingleFrame = 2;
constexpr int kNoSound = 0;
constexpr int kTitleLeft = 1;
constexpr char kBullet = '\x07';
constexpr char kSeparatorLeft = '\xC3';
constexpr char kSeparatorLine = '\xC4';
constexpr char kSeparatorRight = '\xB4';

}  // namespace

void PulldownEngine::writeBar(int column, std::string_view text, int attr) {
  VIDPRINT(machine_, text, args_.barRow, column, attr);
}

void PulldownEngine::paintAttr(int row, int column, int attr) {
  machine_.video().setAttr(row - 1, column - 1, static_cast<std::uint8_t>(attr));
}

void PulldownEngine::highlightTitle() {
  if (titleCount_ == 0) return;
  if (currentMenu_ < 1) currentMenu_ = titleCount_;
  if (currentMenu_ > titleCount_) currentMenu_ = 1;
  MouseHidden hidden(*this);
  const auto span = [&](int n) {
    return std::string_view(menus_.barText)
        .substr(static_cast<std::size_t>(titleStart_[n] - 2),
                static_cast<std::size_t>(titleLength_[n]));
  };
  if (previousMenu_ >= 1 && previousMenu_ <= titleCount_) {
    writeBar(titleColumn_[previousMenu_] - 1, span(previousMenu_), args_.normalAttr);
  }
  writeBar(titleColumn_[currentMenu_] - 1, span(currentMenu_), args_.selectAttr);
}

// Coloured while no box is open, plain while one is.
void PulldownEngine::paintBarHotLetters(bool coloured) {
  MouseHidden hidden(*this);
  for (int i = 1; i <= titleCount_; ++i) {
    const bool current = i == currentMenu_;
    const int attr = coloured ? (current ? hotSelect_ : hotNormal_)
                              : (current ? args_.selectAttr : args_.normalAttr);
    paintAttr(args_.barRow, titleColumn_[i] + menus_.titleHot[i] - 1, attr);
  }
}

void PulldownEngine::openBox() {
  removeBox();
  const int m = currentMenu_;
  if (m < 1 || m > titleCount_) return;
  boxTop_ = args_.barRow + 1;
  boxLeft_ = titleColumn_[m] - 1;
  boxBottom_ = boxTop_ + count(m) + 1;
  boxRight_ = boxLeft_ + menus_.boxWidth[m] + 1;
  if (boxRight_ > kRightmostBoxColumn) {
    const int shift = boxRight_ - kRightmostBoxColumn;
    boxLeft_ -= shift;
    boxRight_ -= shift;
  }
  if (count(m) != 0) {
    MouseHidden hidden(*this);
    OPENWIN(machine_, "", kTitleLeft, boxTop_, boxLeft_, boxBottom_, boxRight_, args_.normalAttr,
            kSingleFrame, args_.shadowCode, kNoSound, windowArea_);
    windowShown_ = true;
    for (int i = 1; i <= count(m); ++i) rewriteItem(i);
  }
  previousItem_ = 1;
}

void PulldownEngine::removeBox() {
  if (!windowShown_) return;
  MouseHidden hidden(*this);
  CLOSEWIN(machine_, windowArea_);
  windowShown_ = false;
}

// A separator joins the side borders; any other item is its padded text, with a bullet in
// place of the leading blank when it is marked.
void PulldownEngine::writeItem(int item, int attr) {
  const int m = currentMenu_;
  const int row = boxTop_ + item;
  if (isSeparator(m, item)) {
    std::string line(static_cast<std::size_t>(std::max<int>(menus_.boxWidth[m], 0)),
                     kSeparatorLine);
    VIDPRINT(machine_, kSeparatorLeft + line + kSeparatorRight, row, boxLeft_, attr);
    return;
  }
  std::string text = menus_.itemText[m][item];
  if (menus_.itemMark[m][item] > 0 && !text.empty()) text[0] = kBullet;
  VIDPRINT(machine_, text, row, boxLeft_ + 1, attr);
}

// An item in its own colour: normal, or disabled when it cannot be chosen.
void PulldownEngine::rewriteItem(int item) {
  if (item < 1 || item > count(currentMenu_)) return;
  const bool disabled = menus_.itemEnabled[currentMenu_][item] == 0;
  writeItem(item, disabled ? args_.disabledAttr : args_.normalAttr);
}

void PulldownEngine::moveItemHighlight() {
  const int n = count(currentMenu_);
  if (n == 0) return;
  if (currentItem_ > n) currentItem_ = 1;
  if (currentItem_ < 1) currentItem_ = n;
  MouseHidden hidden(*this);
  if (previousItem_ != 0 && !isSeparator(currentMenu_, previousItem_)) rewriteItem(previousItem_);
  if (!isSeparator(currentMenu_, currentItem_)) writeItem(currentItem_, args_.selectAttr);
  paintItemHotLetters();
}

void PulldownEngine::removeItemHighlight() {
  MouseHidden hidden(*this);
  if (!isSeparator(currentMenu_, currentItem_)) rewriteItem(currentItem_);
  previousItem_ = 1;
  currentItem_ = 0;
  paintItemHotLetters();
}

// Disabled items never show a hot letter.
void PulldownEngine::paintItemHotLetters() {
  const int m = currentMenu_;
  MouseHidden hidden(*this);
  for (int i = 1; i <= count(m); ++i) {
    if (menus_.itemEnabled[m][i] != 1 || menus_.itemHot[m][i] == 0) continue;
    paintAttr(boxTop_ + i, boxLeft_ + 1 + menus_.itemHot[m][i],
              i == currentItem_ ? hotSelect_ : hotNormal_);
  }
}

}  // namespace toolkit::detail
