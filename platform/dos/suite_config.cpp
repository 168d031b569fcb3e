/*
 * Fetches the first line of the configuration file through the DOS calls, block by block, and
 * stops reading at a line end or past the length limit.
 */
#include "platform/dos/suite_config.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestLine = kSuiteConfigLineLimit;

}  // namespace

DosResult<std::optional<std::string>> readSuiteConfigLine(Dos& dos) {
  const DosResult<int> handle = dos.open(std::string(kSuiteConfigFile), OpenMode::Read);
  if (!handle) return handle.error();
  std::string text;
  char buffer[256];
  DosError error = DosError::None;
  for (;;) {
    const DosResult<std::size_t> got = dos.read(handle.value(), buffer, sizeof buffer);
    if (!got) {
      error = got.error();
      break;
    }
    if (got.value() == 0) break;
    text.append(buffer, got.value());
    if (text.find_first_of("\r\n") != std::string::npos || text.size() > kLongestLine) break;
  }
  // Reached after a failed read too: the loop keeps the error and breaks, so that the handle is
  // closed before the error is returned.
  dos.close(handle.value());
  if (error != DosError::None) return error;
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  // An empty file gives nullopt, but one that starts with a line end gives an empty string.
  if (text.empty()) return std::optional<std::string>();
  // Without a line end the search gives npos, and the minimum falls back to the limit.
  return std::optional<std::string>(
      text.substr(0, std::min(text.find_first_of("\r\n"), kLongestLine)));
}

}  // namespace platform
