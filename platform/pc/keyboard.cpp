/*
 * Holds typed keys in a bounded queue and plays out Alt combinations in steps, so that a program
 * reading the flag byte sees Alt go down, a letter arrive and Alt go up. pressAltCombo stores both
 * candidate keys, flags() records whether the program looked, and advancePending picks a key from
 * that record. User-held modifiers are tracked apart from the flag byte, so the end of a
 * combination does not lift an Alt the user still holds.
 */
#include "platform/pc/keyboard.h"

#include <cctype>

namespace platform {

std::uint8_t Keyboard::flags() {
  // A read counts only while a combination waits for it and the Alt bit is still set.
  if (stage_ == Stage::AwaitFlagsSeen && (flags_ & kAltHeld)) flagsSeen_ = true;
  return flags_;
}

std::optional<KeyStroke> Keyboard::peekKey() const {
  if (buffer_.empty()) return std::nullopt;
  return buffer_.front();
}

std::optional<KeyStroke> Keyboard::takeKey() {
  if (buffer_.empty()) return std::nullopt;
  KeyStroke key = buffer_.front();
  buffer_.pop_front();
  return key;
}

int typematicDelayMs(int delay) {
  return 250 * (delay + 1);
}

double typematicCharsPerSecond(int rate) {
  // The BIOS's rate table, in characters a second.
  static constexpr double kRates[kMaxTypematicRate + 1] = {
      30.0, 26.7, 24.0, 21.8, 20.0, 18.5, 17.1, 16.0, 15.0, 13.3, 12.0, 10.9, 10.0, 9.2, 8.6, 8.0,
      7.5,  6.7,  6.0,  5.5,  5.0,  4.6,  4.3,  4.0,  3.7,  3.3,  3.0,  2.7,  2.5,  2.3, 2.1, 2.0};
  // The mask keeps the index inside the table for any int: 31 stays 31, 32 wraps to 0 and gives
  // 30.0.
  return kRates[rate & kMaxTypematicRate];
}

bool Keyboard::setTypematic(int delay, int rate) {
  if (delay < 0 || delay > kMaxTypematicDelay || rate < 0 || rate > kMaxTypematicRate) {
    return false;
  }
  typematicDelay_ = delay;
  typematicRate_ = rate;
  return true;
}

bool Keyboard::pushKey(KeyStroke key) {
  if (buffer_.size() >= kBufferSize) return false;
  if ((flags_ & kCapsLockOn) && std::isalpha(key.ch)) {
    key.ch = static_cast<std::uint8_t>(std::isupper(key.ch) ? std::tolower(key.ch)
                                                            : std::toupper(key.ch));
  }
  buffer_.push_back(key);
  return true;
}

void Keyboard::pressAltCombo(std::optional<KeyStroke> plain, std::optional<KeyStroke> withAlt) {
  if (stage_ != Stage::None) advancePending();  // finish an earlier combination first
  // Two steps are the most a combination needs: the first may queue the plain letter, the second
  // releases Alt. Both must run before the pending keys below are overwritten.
  if (stage_ == Stage::AwaitRelease) advancePending();
  flags_ |= kAltHeld;
  flags2_ |= kLeftAltHeld;
  flagsSeen_ = false;
  pendingPlain_ = plain;
  pendingWithAlt_ = withAlt;
  stage_ = Stage::AwaitFlagsSeen;
}

void Keyboard::holdModifier(std::uint8_t bit, bool held) {
  if (held) {
    heldByUser_ |= bit;
    flags_ |= bit;
    if (bit == kAltHeld) flags2_ |= kLeftAltHeld;
    if (bit == kCtrlHeld) flags2_ |= kLeftCtrlHeld;
  } else {
    heldByUser_ &= static_cast<std::uint8_t>(~bit);
    flags_ &= static_cast<std::uint8_t>(~bit);
    if (bit == kAltHeld) flags2_ &= static_cast<std::uint8_t>(~kLeftAltHeld);
    if (bit == kCtrlHeld) flags2_ &= static_cast<std::uint8_t>(~kLeftCtrlHeld);
  }
}

void Keyboard::releaseAlt() {
  if (heldByUser_ & kAltHeld) return;
  flags_ &= static_cast<std::uint8_t>(~kAltHeld);
  flags2_ &= static_cast<std::uint8_t>(~kLeftAltHeld);
}

bool Keyboard::advancePending() {
  switch (stage_) {
    case Stage::None:
      return false;
    case Stage::AwaitFlagsSeen:
      if (flagsSeen_) {
        if (pendingPlain_) pushKey(*pendingPlain_);
        // Alt stays down for one more step, so the program can still see it when it takes the
        // letter.
        stage_ = Stage::AwaitRelease;
      } else {
        if (pendingWithAlt_) pushKey(*pendingWithAlt_);
        releaseAlt();
        stage_ = Stage::None;
      }
      return true;
    case Stage::AwaitRelease:
      releaseAlt();
      stage_ = Stage::None;
      return true;
  }
  return false;
}

}  // namespace platform
