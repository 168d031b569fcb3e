// The arguments of the format command: a drive and switches, in either case, with or
// without blanks between them ("a:/q").

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/machine/shell/format.h"
#include "platform/machine/shell/format_layout.h"
#include "platform/pc/text_case.h"

namespace platform {
namespace {

// Words split at blanks, and before every "/".
std::vector<std::string> wordsOf(std::string_view arguments) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    // Empty words are dropped, so runs of blanks and blanks at either end add nothing: " a:  /q"
    // gives "a:" and "/q".
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (const char ch : arguments) {
    if (ch == ' ' || ch == '\t') {
      flush();
    } else {
      // The slash closes the word before it and then opens the next, so "a:/q/v" becomes "a:",
      // "/q" and "/v". A label cannot hold a blank or a slash for the same reason: "/V:MY DISK"
      // leaves "DISK" as a word of its own, which is then taken for a drive.
      if (ch == '/') flush();
      word += ch;
    }
  }
  flush();
  return words;
}

// The cast keeps std::isalpha defined for characters above 127, which may be negative as plain
// char.
bool isDriveWord(std::string_view word) {
  return word.size() == 2 && word[1] == ':' && std::isalpha(static_cast<unsigned char>(word[0]));
}

// One switch into the request; false for a switch format does not know.
bool takeSwitch(const std::string& word, FormatRequest& request, std::string& error) {
  const std::string upper = upperCase(word);
  if (upper == "/1") {
    request.singleSided = true;
  } else if (upper == "/4") {
    request.doubleDensity = true;
  } else if (upper == "/8") {
    request.eightSectors = true;
  } else if (upper == "/Q") {
    request.quick = true;
  } else if (upper == "/V") {
    request.askLabel = true;
  } else if (upper.starts_with("/V:")) {
    request.askLabel = true;
    // Cut from the word as typed, not from its upper-case copy, so the label keeps its case here.
    // A bare "/V:" gives a label that is present but empty, unlike "/V", which leaves it unset.
    request.label = word.substr(3);
  } else if (upper.starts_with("/F:")) {
    request.kilobytes = floppyKilobytesOf(upper.substr(3));
    if (!request.kilobytes) {
      error = "Parameter value not in allowed range - " + word;
      return false;
    }
  } else {
    error = "Invalid switch - " + word;
    return false;
  }
  return true;
}

}  // namespace

// Takes one unit off the end, then tries the megabyte names as text, so no fraction is ever
// computed, and last a whole number of kilobytes.
std::optional<int> floppyKilobytesOf(std::string_view size) {
  std::string text = upperCase(size);
  bool megabytes = false;
  if (text.ends_with("KB")) {
    text.resize(text.size() - 2);
  } else if (text.ends_with("K")) {
    text.pop_back();
  } else if (text.ends_with("MB")) {
    text.resize(text.size() - 2);
    megabytes = true;
  } else if (text.ends_with("M")) {
    text.pop_back();
    megabytes = true;
  }
  struct Name {
    const char* text;
    int kilobytes;
  };
  constexpr Name kMegabyteNames[] = {{"1.2", 1200}, {"1.44", 1440}, {"2.88", 2880}};
  for (const Name& name : kMegabyteNames) {
    if (text == name.text) return name.kilobytes;
  }
  // With a megabyte unit only the three names above pass, so "1M" is refused here. The digit and
  // length checks also keep std::stoi from throwing: "K" alone leaves an empty text, and five
  // digits reach at most 99999.
  if (megabytes || text.empty() || text.size() > 5 ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return std::nullopt;
  }
  const int kilobytes = std::stoi(text);
  if (!floppyOfKilobytes(kilobytes)) return std::nullopt;
  return kilobytes;
}

// Drive and switches may come in any order, and the first bad word ends the parse with its message
// in error. The checks across switches wait until all words are read.
std::optional<FormatRequest> parseFormatArguments(std::string_view arguments, std::string& error) {
  FormatRequest request;
  bool haveDrive = false;
  for (const std::string& word : wordsOf(arguments)) {
    if (word.starts_with("/")) {
      if (!takeSwitch(word, request, error)) return std::nullopt;
    } else if (haveDrive) {
      error = "Too many parameters - " + word;
      return std::nullopt;
    } else if (!isDriveWord(word)) {
      error = "Invalid drive letter";
      return std::nullopt;
    } else {
      haveDrive = true;
      request.driveText = word;
      request.drive = std::toupper(static_cast<unsigned char>(word[0])) - 'A';
    }
  }
  if (!haveDrive) {
    error = "Required parameter missing";
    return std::nullopt;
  }
  const bool sizeSwitches = request.singleSided || request.doubleDensity || request.eightSectors;
  // This has to run before the block below fills in kilobytes, or a lone /1 would look like a
  // clash with /F.
  if ((sizeSwitches && request.kilobytes) ||
      (request.quick && (sizeSwitches || request.kilobytes))) {
    error = "Parameters not compatible";
    return std::nullopt;
  }
  if (sizeSwitches) {
    // 40 tracks of a 5.25" disk: /1 one side, /8 eight sectors a track, /4 alone 360K.
    const int heads = request.singleSided ? 1 : 2;
    const int sectors = request.eightSectors ? 8 : 9;
    // A sector is half a kilobyte, hence the division by 2: /4 gives 40 * 2 * 9 / 2 = 360, /8
    // gives 320, /1 gives 180, and /1 with /8 gives 160.
    request.kilobytes = 40 * heads * sectors / 2;
  }
  return request;
}

}  // namespace platform
