// Attributes, folders, deletion, free space and labels of the DOS, on its drives.
#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace platform {

DosResult<std::uint8_t> Dos::getAttributes(const std::string& dosPath) {
  auto path = drivePathOf(dosPath);
  if (!path) return path.error();
  return driveOf_[path->drive]->attributes(path->parts);
}

DosError Dos::setAttributes(const std::string& dosPath, std::uint8_t attributes) {
  auto path = drivePathOf(dosPath);
  if (!path) return path.error();
  return driveOf_[path->drive]->setAttributes(path->parts, attributes);
}

// An empty path is refused before drivePathOf, which would take it as the current directory of the
// current drive.
DosError Dos::makeDirectory(const std::string& dosPath) {
  if (dosPath.empty()) return DosError::PathNotFound;
  auto path = drivePathOf(dosPath);
  if (!path) return path.error();
  return driveOf_[path->drive]->makeFolder(path->parts);
}

// The drive gets its own current directory, so removing "D:\X" is checked against where D: stands
// even while C: is the current drive.
DosError Dos::removeDirectory(const std::string& dosPath) {
  if (dosPath.empty()) return DosError::PathNotFound;
  auto path = drivePathOf(dosPath);
  if (!path) return path.error();
  return driveOf_[path->drive]->removeFolder(path->parts, currentDirs_[path->drive]);
}

DosError Dos::deleteFile(const std::string& dosPath) {
  // An empty name is a missing file here, where the two directory calls above answer PathNotFound.
  if (dosPath.empty()) return DosError::FileNotFound;
  auto path = drivePathOf(dosPath);
  if (!path) return path.error();
  return driveOf_[path->drive]->deleteFile(path->parts);
}

DosError Dos::replaceFile(const std::string& fromDosPath, const std::string& toDosPath) {
  if (fromDosPath.empty() || toDosPath.empty()) return DosError::FileNotFound;
  auto from = drivePathOf(fromDosPath);
  if (!from) return from.error();
  auto to = drivePathOf(toDosPath);
  if (!to) return to.error();
  // The drives are compared after both paths are resolved, so with C: current "C:A" and "B" count
  // as the same drive. One drive's replaceFile gets only parts and could not reach another drive.
  if (from->drive != to->drive) return DosError::NotSameDevice;
  return driveOf_[from->drive]->replaceFile(from->parts, to->parts);
}

DosResult<DiskSpace> Dos::diskFree(int drive) {
  // The check also bounds the number, so it has to come before driveOf_ is indexed.
  if (!drives_.mapped(drive)) return DosError::InvalidDrive;
  return driveOf_[drive]->space();
}

std::optional<std::string> Dos::volumeLabel(int drive) {
  if (!drives_.mapped(drive)) return std::nullopt;
  return driveOf_[drive]->label();
}

}  // namespace platform
