#pragma once
// The working state of one PULLDOWN call and its steps. Internal to the engine: the entry
// and the poll loop are in pulldown.cpp, the drawing in pulldown_draw.cpp, the press,
// release and key handling in pulldown_input.cpp.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/pulldown.h"
#include "toolkit/windows.h"

namespace toolkit::detail {

inline constexpr int kMaxTitles = 20;
inline constexpr std::uint8_t kEnterCode = 13;
inline constexpr std::uint8_t kEscCode = 27;

// A key as the engine reads it: a two-character key reduced to its second character.
struct EngineKey {
  std::uint8_t code = 0;
  bool extended = false;
};

class PulldownEngine {
 public:
  PulldownEngine(platform::Machine& machine, MenuArrays& menus, const PulldownArgs& args);

  void run(int startMenu, int& chosenMenu, int& chosenItem);

 private:
  // --- entry, poll loop and return (pulldown.cpp) ---
  void enter(int startMenu, int chosenItemIn);
  void findTitles();
  void padItemTexts();
  bool poll();
  void finish(int& chosenMenu, int& chosenItem);
  void flashChosen(int item);
  void flashWait();
  void updateMarks(int item);
  void trimItemTexts();

  // --- drawing (pulldown_draw.cpp) ---
  void highlightTitle();
  void paintBarHotLetters(bool coloured);
  void openBox();
  void removeBox();
  void writeItem(int item, int attr);
  void rewriteItem(int item);
  void moveItemHighlight();
  void removeItemHighlight();
  void paintItemHotLetters();
  void writeBar(int column, std::string_view text, int attr);
  void paintAttr(int row, int column, int attr);

  // --- input (pulldown_input.cpp) ---
  bool handlePress();
  bool handleLeftPress();
  bool handleRelease();
  bool handleKey(EngineKey key);
  bool handleBarKey(EngineKey key);
  bool handleBoxKey(EngineKey key);
  void moveAlongBar(int step);
  void stepItem(int step);
  bool chooseCurrentItem();
  bool cancel();
  int titleAtColumn(int column) const;
  bool pointerInBox() const;
  void waitForButtonsUp();

  // --- mouse and sound (pulldown.cpp) ---
  void mouse(std::int16_t& ax, std::int16_t& bx, std::int16_t& cx, std::int16_t& dx);
  void mouseFunction(std::int16_t function);
  int releaseCount(int button);
  void readMouseState();
  void beep();

  // --- the menu arrays, with the bounds the engine relies on ---
  int count(int menu) const;
  bool isSeparator(int menu, int item) const;
  bool enabled(int menu, int item) const;   // its flag is 1: it can be chosen
  bool disabled(int menu, int item) const;  // its flag is 0
  int menuCount() const { return titleCount_; }

  // Hides the mouse cursor for one drawing step and shows it again afterwards.
  class MouseHidden {
   public:
    explicit MouseHidden(PulldownEngine& engine) : engine_(engine) { engine_.mouseFunction(2); }
    ~MouseHidden() { engine_.mouseFunction(1); }
    MouseHidden(const MouseHidden&) = delete;
    MouseHidden& operator=(const MouseHidden&) = delete;

   private:
    PulldownEngine& engine_;
  };

  platform::Machine& machine_;
  MenuArrays& menus_;
  const PulldownArgs& args_;

  // The bar's titles: screen column of the first letter, highlight span (letters + 2),
  // position of the first letter in the bar text, and the letters.
  int titleCount_ = 0;
  std::array<int, kMaxTitles + 1> titleColumn_{};
  std::array<int, kMaxTitles + 1> titleLength_{};
  std::array<int, kMaxTitles + 1> titleStart_{};
  std::array<std::string, kMaxTitles + 1> titleText_{};

  // Separators, as the texts said before they were padded.
  std::array<std::array<bool, kMaxMenuItems + 1>, kMaxMenus + 1> separator_{};

  WindowArea windowArea_{};
  bool windowShown_ = false;  // a box is drawn and its screen saved

  int currentMenu_ = 0;
  int currentItem_ = 0;
  int previousMenu_ = 0;
  int previousItem_ = 0;
  // The open state: a box is shown, or an item-less menu was reached from an open box.
  bool menuOpen_ = false;
  int boxTop_ = 0;
  int boxLeft_ = 0;
  int boxBottom_ = 0;
  int boxRight_ = 0;
  int pressState_ = 0;
  std::optional<EngineKey> key_;  // the key of the last poll; a cancel makes it Esc

  // The mouse as the last poll found it.
  int buttons_ = 0;
  int mouseRow_ = 0;
  int mouseColumn_ = 0;
  int releases_ = 0;
  int lastButtons_ = 0;  // the buttons and position of the poll before
  int lastRow_ = 0;
  int lastColumn_ = 0;
  std::optional<int> entryButtons_;  // buttons down at entry, used by the first poll
  int entryRow_ = 0;
  int entryColumn_ = 0;

  int hotNormal_ = 0;
  int hotSelect_ = 0;
  bool flash_ = false;
};

}  // namespace toolkit::detail
