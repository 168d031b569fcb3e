// Directory search, attributes and directories of the DOS. Not built yet: every call answers
// "not supported" (DOS error 1) so a caller can tell it from a missing file.
#include "platform/dos.h"
#include "platform/dos_internal.h"

namespace platform {

std::string FindData::toDta() const { return std::string(43, '\0'); }

DosError Dos::findFirst(const std::string&, std::uint8_t, FindData&) {
  return DosError::InvalidFunction;
}
DosError Dos::findNext(FindData&) { return DosError::InvalidFunction; }
DosError Dos::makeDirectory(const std::string&) { return DosError::InvalidFunction; }
DosError Dos::removeDirectory(const std::string&) { return DosError::InvalidFunction; }
DosError Dos::deleteFile(const std::string&) { return DosError::InvalidFunction; }
DosResult<std::uint8_t> Dos::getAttributes(const std::string&) {
  return DosError::InvalidFunction;
}
DosError Dos::setAttributes(const std::string&, std::uint8_t) {
  return DosError::InvalidFunction;
}
DosResult<DiskSpace> Dos::diskFree(int) { return DosError::InvalidFunction; }
bool wildcardMatch(const std::string&, const std::string&) { return false; }

}  // namespace platform
