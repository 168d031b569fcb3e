// Keys, line input and the fatal error report of the Console.

#include <limits>

#include "console/console.h"
#include "console/number_text.h"

namespace console {

namespace {

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kEscape = 27;
constexpr std::size_t kMaxEntry = 255;  // the runtime's line buffer
constexpr int kExitAfterFatalText = 1;

std::string keyText(platform::KeyStroke key) {
  // Extended keys have character 0; the grey keys of enhanced keyboards have 0xE0.
  const bool extended = key.ch == 0 || (key.ch == 0xE0 && key.scan != 0);
  if (extended) return std::string{'\0', static_cast<char>(key.scan)};
  return std::string(1, static_cast<char>(key.ch));
}

std::string_view withoutBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

// --- keys ---

std::string Console::inkey() {
  const auto key = machine_.keyboard().takeKey();
  return key ? keyText(*key) : std::string();
}

std::string Console::waitKey() {
  for (;;) {
    if (auto key = machine_.keyboard().takeKey()) return keyText(*key);
    machine_.waitForInput();
  }
}

std::string Console::waitKey(platform::Micros timeout) {
  const platform::Micros deadline = machine_.clock().monotonic() + timeout;
  for (;;) {
    if (auto key = machine_.keyboard().takeKey()) return keyText(*key);
    const platform::Micros left = deadline - machine_.clock().monotonic();
    if (left <= 0) return {};
    machine_.waitForInput(left);
  }
}

// --- line input ---

// The prompt, then keys echoed until Enter; Backspace takes back the last character, Esc
// the whole entry. Extended keys and other control keys are ignored. Enter ends the line.
std::string Console::readEntry(std::string_view prompt) {
  print(prompt);
  // The cursor shows while the entry is typed, whatever the program had set.
  platform::Video& video = machine_.video();
  const bool wasVisible = video.cursorVisible();
  video.setCursorVisible(true);
  std::string entry;
  const bool typed = typedAhead_.has_value();
  if (typed) {
    for (const char ch : *typedAhead_) {
      if (static_cast<std::uint8_t>(ch) < 32 || entry.size() == kMaxEntry) continue;
      entry += ch;
      print(std::string(1, ch));
    }
    typedAhead_.reset();
  }
  while (!typed) {
    const std::string key = waitKey();
    const auto ch = static_cast<std::uint8_t>(key[0]);
    if (key.size() > 1) continue;
    if (ch == kEnter) break;
    if (ch == kBackspace || ch == kEscape) {
      const std::size_t keep = ch == kBackspace && !entry.empty() ? entry.size() - 1 : 0;
      while (entry.size() > keep) {
        entry.pop_back();
        eraseBack();
      }
    } else if (ch >= 32 && entry.size() < kMaxEntry) {
      entry += static_cast<char>(ch);
      print(key);
    } else if (ch >= 32) {
      machine_.bell();
    }
  }
  video.setCursorVisible(wasVisible);
  printLine();
  return entry;
}

// Moves the cursor one cell back (to the end of the row above from column 1) and blanks it.
void Console::eraseBack() {
  platform::Video& video = machine_.video();
  int r = row() - 1;
  int c = col() - 1;
  if (wrapPending()) {
    r = pendingRow_;
    c = platform::Video::kColumns;
  }
  pendingWrap_ = false;
  if (c == 0) {
    if (r == 0) return;
    --r;
    c = platform::Video::kColumns;
  }
  video.setCell(r, c - 1, platform::Cell{' ', attribute()});
  video.setCursor(r, c - 1);
}

void Console::refuse(std::string_view errorText) {
  if (!errorText.empty()) printLine(errorText);
  printLine("Redo from start");
}

std::string Console::inputLine(std::string_view prompt) {
  return readEntry(prompt);
}

double Console::readNumber(std::string_view prompt,
                           const std::function<ParsedNumber(std::string_view)>& parse) {
  for (;;) {
    const ParsedNumber number = parse(readEntry(prompt));
    if (number.ok && !number.overflow) return number.value;
    refuse(number.overflow ? "Overflow" : "");
  }
}

std::int16_t Console::inputInteger(std::string_view prompt) {
  return static_cast<std::int16_t>(readNumber(
      prompt, [](std::string_view entry) { return parseInteger(entry, -32768, 32767); }));
}

std::int32_t Console::inputLong(std::string_view prompt) {
  return static_cast<std::int32_t>(readNumber(prompt, [](std::string_view entry) {
    return parseInteger(entry, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max());
  }));
}

float Console::inputSingle(std::string_view prompt) {
  return static_cast<float>(
      readNumber(prompt, [](std::string_view entry) { return parseReal(entry, true); }));
}

double Console::inputDouble(std::string_view prompt) {
  return readNumber(prompt, [](std::string_view entry) { return parseReal(entry, false); });
}

// Blanks around the text are dropped. A text in double quotes is taken as it is between
// them (commas included), with only blanks allowed after the closing quote; otherwise a
// comma would start a second item, which one variable cannot take.
std::string Console::inputText(std::string_view prompt) {
  for (;;) {
    const std::string entry = readEntry(prompt);
    const std::string_view text = withoutBlanks(entry);
    if (!text.empty() && text.front() == '"') {
      const std::size_t close = text.find('"', 1);
      if (close == std::string_view::npos) return std::string(text.substr(1));
      if (close == text.size() - 1) return std::string(text.substr(1, close - 1));
    } else if (text.find(',') == std::string_view::npos) {
      return std::string(text);
    }
    refuse("");
  }
}

// --- the fatal error report ---

void Console::fatalError(std::string_view errorText) {
  endWithReport(errorText, kExitAfterFatalText);
}

void Console::fatalError(platform::DosError error) {
  const int number = static_cast<int>(error);
  endWithReport(platform::dosErrorText(error), number != 0 ? number : kExitAfterFatalText);
}

void Console::fatalError(std::string_view errorText, platform::DosError error) {
  endWithReport(errorText, static_cast<int>(error));
}

void Console::endWithReport(std::string_view errorText, int exitCode) {
  if (col() != 1) printLine();
  printLine(errorText);
  print("Hit any key to return to system");
  // Keys typed before the report must not dismiss it unseen.
  machine_.keyboard().discardTypeAhead();
  waitKey();
  machine_.exit(exitCode);
}

}  // namespace console
