// The menu engine's answers to a mouse press, a release and a key. Each handler answers
// true when the engine returns.

#include "platform/pc/scancodes.h"
#include "toolkit/pulldown_engine.h"

namespace toolkit::detail {
namespace {

std::uint8_t upper(std::uint8_t ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<std::uint8_t>(ch - 'a' + 'A') : ch;
}

bool sameLetter(char text, std::uint8_t key) {
  return upper(static_cast<std::uint8_t>(text)) == upper(key);
}

}  // namespace

bool PulldownEngine::cancel() {
  key_ = EngineKey{kEscCode, false};
  return true;
}

int PulldownEngine::titleAtColumn(int column) const {
  for (int i = 1; i <= titleCount_; ++i) {
    if (column >= titleColumn_[i] - 1 && column <= titleColumn_[i] + titleLength_[i] - 2) return i;
  }
  return 0;
}

bool PulldownEngine::pointerInBox() const {
  return menuOpen_ && mouseRow_ > args_.barRow + 1 &&
         mouseRow_ < args_.barRow + count(currentMenu_) + 2 && mouseColumn_ >= boxLeft_ &&
         mouseColumn_ <= boxRight_;
}

bool PulldownEngine::handlePress() {
  if (buttons_ == platform::kLeftButton) return handleLeftPress();
  if (buttons_ == platform::kRightButton) {
    beep();
    return cancel();
  }
  return false;  // both buttons together: nothing
}

bool PulldownEngine::handleLeftPress() {
  if (mouseRow_ == args_.barRow) {
    const int title = titleAtColumn(mouseColumn_);
    if (title == 0) return false;
    const bool wasOpen = menuOpen_;
    previousMenu_ = currentMenu_;
    currentMenu_ = title;
    if (!wasOpen) {
      pressState_ = 1;
      menuOpen_ = true;
      highlightTitle();
      paintBarHotLetters(false);
      openBox();
      paintItemHotLetters();
    } else if (previousMenu_ != title) {
      pressState_ = 1;
      highlightTitle();
      openBox();
      paintItemHotLetters();
    } else {
      if (currentItem_ != 0 && count(title) > 0) removeItemHighlight();
      currentItem_ = 0;
    }
    return false;
  }
  if (pointerInBox()) {
    // Dragging with the button held moves the highlight.
    previousItem_ = currentItem_;
    currentItem_ = mouseRow_ - args_.barRow - 1;
    if (currentItem_ != previousItem_) moveItemHighlight();
    return false;
  }
  if (mouseRow_ == args_.barRow + 1) return false;  // the box's top border
  if (menuOpen_ && releases_ > 0) {
    beep();
    return cancel();
  }
  return false;
}

// pressState is 1 after a press that opened or switched the menu; the release that ends
// that press makes it 2, later releases double it again.
bool PulldownEngine::handleRelease() {
  if (releases_ == 0 && releaseCount(0) == 0) return false;
  pressState_ *= 2;
  const bool onBar = mouseRow_ == args_.barRow;
  if (pressState_ == 2 && onBar && menuOpen_) {
    currentItem_ = 1;
    paintBarHotLetters(false);
    if (count(currentMenu_) == 0) return true;  // the title is chosen
    moveItemHighlight();
  } else if (onBar && menuOpen_) {
    // A second click on the open menu's title closes it, without a beep.
    removeBox();
    menuOpen_ = false;
    return cancel();
  } else if (pointerInBox()) {
    if (chooseCurrentItem()) return true;
  } else if (menuOpen_) {
    removeBox();
    menuOpen_ = false;
    beep();
    return cancel();
  }
  waitForButtonsUp();
  return false;
}

bool PulldownEngine::chooseCurrentItem() {
  if (enabled(currentMenu_, currentItem_)) return true;
  pressState_ = 2;
  beep();
  return false;
}

bool PulldownEngine::handleKey(EngineKey key) {
  const int items = count(currentMenu_);
  if (key.code == kEnterCode) {
    if (menuOpen_ && items > 0 && disabled(currentMenu_, currentItem_)) {
      beep();
      return false;
    }
    if (menuOpen_ || items == 0) return true;
    openBox();
    menuOpen_ = true;
    currentItem_ = 1;
    paintBarHotLetters(false);
    moveItemHighlight();
    return false;
  }
  if (key.extended && (key.code == platform::scan::kRight || key.code == platform::scan::kLeft)) {
    moveAlongBar(key.code == platform::scan::kRight ? 1 : -1);
    return false;
  }
  if (key.extended && menuOpen_ &&
      (key.code == platform::scan::kDown || key.code == platform::scan::kUp)) {
    if (items > 0) stepItem(key.code == platform::scan::kDown ? 1 : -1);
    return false;
  }
  if (key.code == kEscCode) {
    if (menuOpen_) {
      removeBox();
      menuOpen_ = false;
      highlightTitle();
      beep();
    }
    return true;
  }
  return menuOpen_ ? handleBoxKey(key) : handleBarKey(key);
}

void PulldownEngine::moveAlongBar(int step) {
  previousMenu_ = currentMenu_;
  currentMenu_ += step;
  highlightTitle();
  if (!menuOpen_) {
    paintBarHotLetters(true);
    return;
  }
  currentItem_ = 1;
  if (count(currentMenu_) > 0) {
    openBox();
    moveItemHighlight();
  } else {
    removeBox();  // an item-less menu: the engine stays in the open state
  }
}

// One separator is skipped per step; menus neither begin nor end with one.
void PulldownEngine::stepItem(int step) {
  previousItem_ = currentItem_;
  currentItem_ += step;
  if (currentItem_ >= 1 && currentItem_ <= count(currentMenu_) - 1 &&
      isSeparator(currentMenu_, currentItem_)) {
    currentItem_ += step;
  }
  moveItemHighlight();
}

// The leftmost title whose hot letter matches wins.
bool PulldownEngine::handleBarKey(EngineKey key) {
  int found = 0;
  for (int i = 1; i <= titleCount_ && found == 0; ++i) {
    const std::string& title = titleText_[i];
    const int hot = menus_.titleHot[i];
    if (hot >= 1 && hot <= static_cast<int>(title.size()) && sameLetter(title[hot - 1], key.code)) {
      found = i;
    }
  }
  if (found == 0) {
    beep();
    return false;
  }
  previousMenu_ = currentMenu_;
  currentMenu_ = found;
  currentItem_ = 1;
  const bool hasItems = count(found) > 0;
  if (hasItems) openBox();
  menuOpen_ = true;
  paintBarHotLetters(false);
  highlightTitle();
  if (!hasItems) return true;  // the title is chosen
  moveItemHighlight();
  return false;
}

bool PulldownEngine::handleBoxKey(EngineKey key) {
  const int m = currentMenu_;
  int found = 0;
  for (int i = 1; i <= count(m) && found == 0; ++i) {
    const int hot = menus_.itemHot[m][i];
    const std::string& text = menus_.itemText[m][i];  // padded: the text starts at [1]
    if (hot != 0 && enabled(m, i) && hot > 0 && hot < static_cast<int>(text.size()) &&
        sameLetter(text[static_cast<std::size_t>(hot)], key.code)) {
      found = i;
    }
  }
  if (found == 0) {
    beep();
    return false;
  }
  previousItem_ = currentItem_;
  currentItem_ = found;
  auto& marks = menus_.itemMark[m];
  if (marks[found] == -kGroupMarked) {
    for (int other = 1; other <= count(m); ++other) {
      if (other != found && marks[other] > 0)
        marks[other] = static_cast<std::int16_t>(-marks[other]);
    }
  }
  moveItemHighlight();
  return true;
}

}  // namespace toolkit::detail
