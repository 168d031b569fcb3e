#include "platform/dos/command_tail.h"

namespace platform {

std::vector<std::string> splitArguments(std::string_view arguments) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (const char ch : arguments) {
    if (ch == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && (ch == ' ' || ch == '\t')) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += ch;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace platform
