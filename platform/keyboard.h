#pragma once
// The BIOS keyboard: the type-ahead buffer and the two flag bytes (0040:0017 and 0040:0018).
// Front-ends put keys in; programs take them out.

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/scancodes.h"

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

// Bits of the second flag byte (0040:0018).
inline constexpr std::uint8_t kLeftCtrlHeld = 0x01;
inline constexpr std::uint8_t kLeftAltHeld = 0x02;

class Keyboard {
 public:
  static constexpr std::size_t kBufferSize = 16;

  // --- the program's side ---
  // Reading the first flag byte is what lets a pending Alt+letter go on (see pressAltCombo).
  std::uint8_t flags();
  void setFlags(std::uint8_t flags) { flags_ = flags; }
  std::uint8_t flags2() const { return flags2_; }
  void setFlags2(std::uint8_t flags) { flags2_ = flags; }

  bool keyAvailable() const { return !buffer_.empty(); }
  std::optional<KeyStroke> peekKey() const;
  std::optional<KeyStroke> takeKey();
  // Empties the type-ahead buffer (the head pointer set to the tail).
  void discardTypeAhead() { buffer_.clear(); }

  // Typematic delay (0-3, quarter seconds minus one) and rate (0-31) as last set.
  void setTypematic(int delay, int rate);
  int typematicDelay() const { return typematicDelay_; }
  int typematicRate() const { return typematicRate_; }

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
  Stage stage_ = Stage::None;
  bool flagsSeen_ = false;
  std::optional<KeyStroke> pendingPlain_;
  std::optional<KeyStroke> pendingWithAlt_;
};

}  // namespace platform
