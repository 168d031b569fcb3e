// The menu engine's entry, poll loop and return.

#include <algorithm>

#include "toolkit/input_services.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/pulldown_engine.h"

namespace toolkit {

namespace detail {
namespace {

constexpr int kBeepLowHz = 700;
constexpr int kBeepHighHz = 880;
constexpr int kFlashBlinks = 3;

std::optional<EngineKey> takeKey(platform::Machine& machine) {
  const std::optional<platform::KeyStroke> key = machine.keyboard().takeKey();
  if (!key) return std::nullopt;
  // Extended keys come as character 0 and the scan code (0xE0 on the grey keys of
  // enhanced keyboards); the engine goes on with the scan code alone.
  const bool extended = key->ch == 0 || (key->ch == 0xE0 && key->scan != 0);
  return EngineKey{extended ? key->scan : key->ch, extended};
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

PulldownEngine::PulldownEngine(platform::Machine& machine, MenuArrays& menus,
                               const PulldownArgs& args)
    : machine_(machine), menus_(menus), args_(args) {}

void PulldownEngine::run(int startMenu, int& chosenMenu, int& chosenItem) {
  enter(startMenu, chosenItem);
  for (;;) {
    const bool input = poll();
    // A button held still is one press, handled when it goes down or moves, not on every
    // poll: so a key pressed while the button rests on the open title keeps what it did.
    const bool newPress = buttons_ != 0 && (releases_ > 0 || buttons_ != lastButtons_ ||
                                            mouseRow_ != lastRow_ || mouseColumn_ != lastColumn_);
    lastButtons_ = buttons_;
    lastRow_ = mouseRow_;
    lastColumn_ = mouseColumn_;
    if (!input || (!newPress && !key_ && releases_ == 0)) {
      machine_.waitForInput();
      continue;
    }
    entryButtons_.reset();
    if ((newPress && handlePress()) || handleRelease() || (key_ && handleKey(*key_))) break;
  }
  finish(chosenMenu, chosenItem);
}

void PulldownEngine::enter(int startMenu, int chosenItemIn) {
  std::int16_t ax = platform::kMouseGetState, bx = 0, cx = 0, dx = 0;
  mouse(ax, bx, cx, dx);
  if (bx != 0) {
    entryButtons_ = bx & 3;
    entryColumn_ = cellOfPixels(cx);
    entryRow_ = cellOfPixels(dx);
  }
  ax = platform::kMousePressCount;
  bx = 0;
  mouse(ax, bx, cx, dx);
  releaseCount(0);
  releaseCount(1);
  mouseFunction(platform::kMouseHide);

  flash_ = chosenItemIn < 0;
  hotNormal_ = (args_.normalAttr / 16) * 16 + args_.hotAttr % 16;
  hotSelect_ = (args_.selectAttr / 16) * 16 + args_.hotAttr % 16;
  writeBar(args_.barColumn, menus_.barText, args_.normalAttr);
  findTitles();
  padItemTexts();
  currentMenu_ = startMenu;
  if (!entryButtons_) {
    highlightTitle();
    paintBarHotLetters(true);
  }
  mouseFunction(platform::kMouseShow);
}

// A title starts after every blank that a non-blank follows; its span is its letters and
// one blank on each side (one fewer for a title that ends the text). Titles past the
// arrays' 10 menus are not taken, so a long bar can never index past them.
void PulldownEngine::findTitles() {
  const std::string& bar = menus_.barText;
  titleCount_ = 0;
  for (std::size_t p = 1; p < bar.size() && titleCount_ < kMaxMenus; ++p) {
    if (bar[p - 1] != ' ' || bar[p] == ' ') continue;
    const int n = ++titleCount_;
    const std::size_t blank = bar.find(' ', p);
    const std::size_t letters = (blank == std::string::npos ? bar.size() : blank) - p;
    const int counted = static_cast<int>(blank == std::string::npos ? letters : letters + 1);
    titleStart_[n] = static_cast<int>(p) + 1;
    titleLength_[n] = counted + 1;
    titleColumn_[n] = titleStart_[n] + args_.barColumn - 1;
    titleText_[n] = bar.substr(p, letters);
  }
}

void PulldownEngine::padItemTexts() {
  for (int m = 1; m <= kMaxMenus; ++m) {
    const std::size_t width =
        menus_.boxWidth[m] > 0 ? static_cast<std::size_t>(menus_.boxWidth[m]) : 0;
    for (int i = 1; i <= kMaxMenuItems; ++i) {
      std::string& text = menus_.itemText[m][i];
      separator_[m][i] = !text.empty() && text[0] == kSeparatorMark;
      if (separator_[m][i]) {
        menus_.itemHot[m][i] = 0;
        menus_.itemMark[m][i] = 0;
        menus_.itemEnabled[m][i] = 1;
      }
      std::string padded(width, ' ');
      const std::string inner = trimmed(text);
      if (width > 1) padded.replace(1, std::min(inner.size(), width - 1), inner, 0, width - 1);
      text = std::move(padded);
    }
  }
}

// One pass over the keyboard and the mouse; true when a key was read, a release counted or
// a button is down.
bool PulldownEngine::poll() {
  platform::Keyboard& keyboard = machine_.keyboard();
  // Keys pressed while Alt is still held then arrive as plain characters.
  keyboard.setFlags(keyboard.flags() & static_cast<std::uint8_t>(~platform::kAltHeld));
  keyboard.setFlags2(0);
  key_ = takeKey(machine_);
  releases_ = releaseCount(0);
  if (entryButtons_) {
    buttons_ = *entryButtons_;
    mouseRow_ = entryRow_;
    mouseColumn_ = entryColumn_;
  } else {
    readMouseState();
  }
  return key_ || releases_ > 0 || buttons_ != 0;
}

void PulldownEngine::finish(int& chosenMenu, int& chosenItem) {
  mouseFunction(platform::kMouseHide);
  const bool cancelled = key_ && key_->code == kEscCode;
  int item = currentItem_;
  if (item > count(currentMenu_) || cancelled || isSeparator(currentMenu_, item)) item = 0;
  chosenMenu = currentMenu_;
  chosenItem = item;
  if (flash_ && item > 0) flashChosen(item);
  if (item > 0) updateMarks(item);
  if (args_.closeOnExit == 1) removeBox();
  mouseFunction(platform::kMouseShow);
  releaseCount(0);
  releaseCount(1);
  trimItemTexts();
  waitForButtonsUp();
}

void PulldownEngine::flashChosen(int item) {
  for (int blink = 0; blink < kFlashBlinks; ++blink) {
    writeItem(item, args_.selectAttr);
    flashWait();
    writeItem(item, args_.normalAttr);
    flashWait();
  }
  writeItem(item, args_.selectAttr);
}

// One tick, ended early by a key or a click, which it consumes. Without the mouse the wait
// looks at the keyboard alone, so that the engine makes no driver call at all.
void PulldownEngine::flashWait() {
  if (args_.mouseOn != 0) {
    std::int16_t ticks = 1;
    KEYWAIT(machine_, ticks);
    return;
  }
  platform::Clock& clock = machine_.clock();
  platform::Keyboard& keyboard = machine_.keyboard();
  keyboard.discardTypeAhead();
  const std::int64_t start = clock.ticks();
  while (!keyboard.takeKey() && clock.ticks() == start) {
    const platform::Micros next = platform::microsOfTick(start + 1);
    machine_.waitForInput(std::max<platform::Micros>(1, next - clock.sinceMidnight()));
  }
  keyboard.discardTypeAhead();
}

// A check item toggles; an unmarked group item becomes the one marked of its menu, and a
// marked one stays marked.
void PulldownEngine::updateMarks(int item) {
  auto& marks = menus_.itemMark[currentMenu_];
  if (marks[item] == -kGroupMarked) {
    for (int other = 1; other <= count(currentMenu_); ++other) {
      if (other != item && marks[other] > 0)
        marks[other] = static_cast<std::int16_t>(-marks[other]);
    }
  }
  if (marks[item] != kGroupMarked) marks[item] = static_cast<std::int16_t>(-marks[item]);
}

void PulldownEngine::trimItemTexts() {
  for (int m = 1; m <= kMaxMenus; ++m) {
    for (int i = 1; i <= kMaxMenuItems; ++i) menus_.itemText[m][i] = trimmed(menus_.itemText[m][i]);
  }
}

void PulldownEngine::mouse(std::int16_t& ax, std::int16_t& bx, std::int16_t& cx, std::int16_t& dx) {
  MOUSE(machine_, ax, bx, cx, dx, args_.mouseOn);
}

void PulldownEngine::mouseFunction(std::int16_t function) {
  std::int16_t ax = function, bx = 0, cx = 0, dx = 0;
  mouse(ax, bx, cx, dx);
}

int PulldownEngine::releaseCount(int button) {
  std::int16_t ax = platform::kMouseReleaseCount, bx = static_cast<std::int16_t>(button), cx = 0,
               dx = 0;
  mouse(ax, bx, cx, dx);
  return bx;
}

void PulldownEngine::readMouseState() {
  std::int16_t ax = platform::kMouseGetState, bx = 0, cx = 0, dx = 0;
  mouse(ax, bx, cx, dx);
  buttons_ = bx & 3;
  mouseColumn_ = cellOfPixels(cx);
  mouseRow_ = cellOfPixels(dx);
}

void PulldownEngine::waitForButtonsUp() {
  for (;;) {
    std::int16_t ax = platform::kMouseGetState, bx = 0, cx = 0, dx = 0;
    mouse(ax, bx, cx, dx);
    if ((bx & 3) == 0) return;
    machine_.waitForInput();
  }
}

void PulldownEngine::beep() {
  if (args_.beepOn == 0) return;
  machine_.toneFor(kBeepLowHz, platform::kTickMicros * 2 / 10);
  machine_.toneFor(kBeepHighHz, platform::kTickMicros * 3 / 10);
}

int PulldownEngine::count(int menu) const {
  if (menu < 1 || menu > kMaxMenus) return 0;
  return std::clamp<int>(menus_.itemCount[menu], 0, kMaxMenuItems);
}

bool PulldownEngine::isSeparator(int menu, int item) const {
  if (menu < 1 || menu > kMaxMenus || item < 1 || item > kMaxMenuItems) return false;
  return separator_[menu][item];
}

// Element 0 of the arrays is never set, so "no item" counts as disabled, as it always did.
bool PulldownEngine::enabled(int menu, int item) const {
  if (menu < 1 || menu > kMaxMenus || item < 0 || item > kMaxMenuItems) return false;
  return menus_.itemEnabled[menu][item] == 1;
}

bool PulldownEngine::disabled(int menu, int item) const {
  if (menu < 1 || menu > kMaxMenus || item < 0 || item > kMaxMenuItems) return false;
  return menus_.itemEnabled[menu][item] == 0;
}

}  // namespace detail

void PULLDOWN(platform::Machine& machine, MenuArrays& menus, const PulldownArgs& args,
              const int& startMenu, int& chosenMenu, int& chosenItem) {
  detail::PulldownEngine engine(machine, menus, args);
  engine.run(startMenu, chosenMenu, chosenItem);
}

}  // namespace toolkit
