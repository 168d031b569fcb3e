// libFuzzer target for the source printer's reading of a source and its include
// directives: the input is the main source (and, split at the first NUL, the text of a
// file INC.PAS that a directive may name). Each line is read as the printer reads it; a
// directive's name is opened and read through like the printer does, one level deep.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/scratch_folder.h"
#include "platform/dos/dos.h"
#include "srcprint/include_rule.h"
#include "srcprint/source_file.h"

namespace {

void readThrough(platform::Dos& dos, const std::string& name, int depth) {
  console::TextFile file = srcprint::OPENSOURCE(dos, name);
  if (!file.ok()) return;
  for (int lines = 0; lines < 10000; ++lines) {
    const std::optional<std::string> line = srcprint::readSourceLine(file);
    if (!line) break;
    // Cut at 126 characters: a valid UTF-8 sequence is one, of at most 4 bytes.
    if (line->size() > 4 * srcprint::kLongestSourceLine) std::abort();
    if (!srcprint::ISINCLUDE(*line)) continue;
    const std::string included = srcprint::INCLUDENAME(*line);
    if (included.size() > 66) std::abort();
    if (depth == 0) readThrough(dos, included, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vellicor::fuzzing::scratchFolder;
  const auto* nul = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
  const std::size_t mainSize = nul ? static_cast<std::size_t>(nul - data) : size;
  vellicor::fuzzing::writeFile(scratchFolder() + "/MAIN.PAS", data, mainSize);
  const std::size_t rest = nul ? size - mainSize - 1 : 0;
  vellicor::fuzzing::writeFile(scratchFolder() + "/INC.PAS", nul ? nul + 1 : data, rest);
  platform::DriveMap drives;
  drives.map(2, scratchFolder());
  platform::Dos dos(drives);
  dos.setCurrentDrive(2);
  readThrough(dos, "MAIN.PAS", 0);
  return 0;
}
