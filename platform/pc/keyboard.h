#pragma once
// The BIOS keyboard: the type-ahead buffer and the two flag bytes (0040:0017 and 0040:0018).
// Front-ends put keys in; programs take them out.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/pc/scancodes.h"

namespace platform {

// Bits of the first flag byte (0040:0017).
inline constexpr std::uint8_t kRightShiftHeld = 0x01;
inline constexpr std::uint8_t kLeftShiftHeld = 0x02;
inline constexpr std::uint8_t kCtrlHeld = 0x04;
inline constexpr std::uint8_t kAltHeld = 0x08;
inline constexpr std::uint8_t kScrollLockOn = 0x10;
inline constexpr std::uint8_t kNumLockOn = 0x20;
inline constexpr std::uint8_t kCapsLockOn = 0x40;
inline constexpr std::uint8_t kInsertOn = 0x80;

// The three lock states a keyboard's lights show.
inline constexpr std::uint8_t kLockBits = kScrollLockOn | kNumLockOn | kCapsLockOn;

// Bits of the second flag byte (0040:0018).
inline constexpr std::uint8_t kLeftCtrlHeld = 0x01;
inline constexpr std::uint8_t kLeftAltHeld = 0x02;

// The typematic service's values: delay 0-3 and rate 0-31.
inline constexpr int kMaxTypematicDelay = 3;
inline constexpr int kMaxTypematicRate = 31;
// The delay before a held key repeats: 250, 500, 750 or 1000 ms.
int typematicDelayMs(int delay);
// Characters a second of a rate, from 30.0 (rate 0) down to 2.0 (rate 31), to one decimal.
double typematicCharsPerSecond(int rate);

// The national layout that `keyb` set: a keyboard code ("us", "gr") and a code page.
struct KeyboardLayout {
  std::string code = "us";
  int codePage = 437;
  friend bool operator==(const KeyboardLayout&, const KeyboardLayout&) = default;
};

class Keyboard {
 public:
  static constexpr std::size_t kBufferSize = 16;

  // --- the program's side ---
  // Reading the first flag byte is what lets a pending Alt+letter go on (see pressAltCombo).
  std::uint8_t flags();
  void setFlags(std::uint8_t flags) { flags_ = flags; }
  // The Caps, Num and Scroll Lock bits, read without the side effect of flags().
  std::uint8_t lockStates() const { return flags_ & kLockBits; }
  void setLockStates(std::uint8_t locks) {
    flags_ = static_cast<std::uint8_t>((flags_ & ~kLockBits) | (locks & kLockBits));
  }
  std::uint8_t flags2() const { return flags2_; }
  void setFlags2(std::uint8_t flags) { flags2_ = flags; }

  bool keyAvailable() const { return !buffer_.empty(); }
  std::optional<KeyStroke> peekKey() const;
  std::optional<KeyStroke> takeKey();
  // Empties the type-ahead buffer (the head pointer set to the tail).
  void discardTypeAhead() { buffer_.clear(); }

  // The typematic service (INT 16h, AX = 0305h): delay 0-3 (quarter seconds minus one) and
  // rate 0-31. A call with either value out of range is ignored, as the BIOS ignores it;
  // the answer tells whether the values were taken.
  bool setTypematic(int delay, int rate);
  int typematicDelay() const { return typematicDelay_; }
  int typematicRate() const { return typematicRate_; }

  // The layout as `keyb` last set it (US, code page 437 until then).
  const KeyboardLayout& layout() const { return layout_; }
  void setLayout(KeyboardLayout layout) { layout_ = std::move(layout); }

  // --- the front-end's side ---
  // Puts a key in the buffer; with Caps Lock on, letters change case as the BIOS did.
  // A full buffer drops the key and answers false.
  bool pushKey(KeyStroke key);
  // Alt+letter as a terminal reports it: Alt is held at once; the plain letter follows once
  // the program has read the flag byte and waits again, then Alt is released. A program
  // that never looked at the flags gets the BIOS Alt+letter key (scan code, character 0).
  // With no key at all, this is a tap of Alt alone.
  void pressAltCombo(std::optional<KeyStroke> plain, std::optional<KeyStroke> withAlt);
  // A modifier held down or let go without a key (kAltHeld, kCtrlHeld, kLeftShiftHeld).
  void holdModifier(std::uint8_t bit, bool held);
  // Moves a pending Alt combination on by one step; the machine calls it before every wait.
  // True when something changed that the program should see before it waits.
  bool advancePending();
  bool hasPending() const { return stage_ != Stage::None; }

 private:
  enum class Stage { None, AwaitFlagsSeen, AwaitRelease };

  void releaseAlt();

  std::deque<KeyStroke> buffer_;
  std::uint8_t flags_ = kNumLockOn;
  std::uint8_t flags2_ = 0;
  std::uint8_t heldByUser_ = 0;  // modifiers held with hold/release, kept over Alt taps
  int typematicDelay_ = 1;
  int typematicRate_ = 11;
  KeyboardLayout layout_;
  Stage stage_ = Stage::None;
  bool flagsSeen_ = false;
  std::optional<KeyStroke> pendingPlain_;
  std::optional<KeyStroke> pendingWithAlt_;
};

}  // namespace platform
