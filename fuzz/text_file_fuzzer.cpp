// libFuzzer target for the console's text-file reader: the first byte chooses the options
// and the line length limit, the rest is the file. Lines are read whole, cut by bytes or by
// characters, and piece by piece; a cut line is never longer than asked, the position only
// moves forward and never past the end, and a seek back reads the same again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/text_file.h"
#include "fuzz/scratch_folder.h"
#include "platform/dos/dos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  using vellicor::fuzzing::scratchFolder;
  vellicor::fuzzing::writeFile(scratchFolder() + "/TEXT.TXT", data + 1, size - 1);
  const std::uint8_t mode = data[0];
  const auto fileSize = static_cast<std::int64_t>(size - 1);
  platform::DriveMap drives;
  drives.map(2, scratchFolder());
  platform::Dos dos(drives);
  console::TextFile file(dos, "C:\\TEXT.TXT", {.ctrlZEnds = (mode & 1) != 0});
  if (!file.ok()) std::abort();
  const std::size_t limit = (mode >> 1) & 0x1F;  // 0: no limit
  const auto cut =
      (mode & 0x40) ? console::TextFile::Cut::Characters : console::TextFile::Cut::Bytes;
  const bool pieces = (mode & 0x80) != 0;
  std::int64_t last = 0;
  std::int64_t secondLineAt = -1;
  std::string secondLine;
  for (int lines = 0;; ++lines) {
    std::optional<std::string> line;
    if (pieces) {
      bool ended = false;
      line = file.readLinePiece(limit == 0 ? 1 : limit, ended);
      if (line && line->size() > (limit == 0 ? 1 : limit)) std::abort();
    } else {
      line = file.readLine(limit, cut);
      if (line && limit > 0 && cut == console::TextFile::Cut::Bytes && line->size() > limit) {
        std::abort();
      }
      if (line && limit > 0 && line->size() > 4 * limit) std::abort();
    }
    if (!line) break;
    if (file.position() < last || file.position() > fileSize) std::abort();
    if (lines == 0) {
      secondLineAt = file.position();
    } else if (lines == 1) {
      secondLine = *line;
    }
    last = file.position();
  }
  if (secondLineAt >= 0 && !pieces) {
    file.seek(secondLineAt);
    const std::optional<std::string> again = file.readLine(limit, cut);
    if (again.value_or("") != secondLine) std::abort();
  }
  return 0;
}
