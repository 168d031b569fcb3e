#include "srcprint/source_file.h"

#include "platform/dos/name_characters.h"

namespace srcprint {

// The printer gets the file's bytes as they are, whatever their character set.
console::TextFile OPENSOURCE(platform::Dos& dos, const std::string& name) {
  return console::TextFile(
      dos, std::string(platform::firstCharacters(name, kLongestSourceName)),
      console::TextFileOptions{.ctrlZEnds = true, .charset = platform::TextCharset::Cp437});
}

std::optional<std::string> readSourceLine(console::TextFile& file) {
  return file.readLine(kLongestSourceLine, console::TextFile::Cut::Characters);
}

}  // namespace srcprint
