// DOS paths: drives, current directories, and a path split into the parts its drive looks up.
#include <cctype>

#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace platform {

// Empty parts are dropped, so "\A\\B\" gives A and B. The leading separator is lost too, and
// callers that care whether a path is absolute must test that themselves.
std::vector<std::string> splitDosPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

Dos::Dos(DriveMap drives) : drives_(std::move(drives)) {
  for (int d = 0; d < 26; ++d) {
    if (drives_.mapped(d)) driveOf_[d] = makeDrive(drives_, d);
  }
  // Each mapped letter is taken in turn until one from C: on ends the loop, so A: or B: stays
  // current only when nothing later is mapped. With just A: and B: mapped, B: wins.
  for (int d = 0; d < 26; ++d) {
    if (drives_.mapped(d)) {
      currentDrive_ = d;
      if (d >= 2) break;  // C: or the first drive after it, as DOS boots from the hard disk
    }
  }
}

Dos::~Dos() = default;

bool Dos::setCurrentDrive(int drive) {
  if (!drives_.mapped(drive)) return false;
  currentDrive_ = drive;
  return true;
}

// The text has neither a drive letter nor a leading backslash; at the root it is empty.
DosResult<std::string> Dos::currentDirectory(int drive) const {
  if (!drives_.mapped(drive)) return DosError::InvalidDrive;
  std::string text;
  for (const std::string& part : currentDirs_[drive]) {
    if (!text.empty()) text += '\\';
    text += part;
  }
  return text;
}

void Dos::setCurrentFromHost(const std::string& hostPath) {
  std::string rest;
  const std::optional<int> drive = drives_.driveOfHostPath(hostPath, &rest);
  // A host path that no folder drive holds leaves the current drive and directories as they were.
  if (!drive) return;
  currentDrive_ = *drive;
  currentDirs_[*drive] = splitDosPath(rest);
}

// Shared first step of the path calls: picks the drive, starts at its root or current directory,
// then applies the parts. With C: at A\B, "..\X" gives A, X. Whether anything exists there is left
// to the drive.
DosResult<Dos::DrivePath> Dos::drivePathOf(const std::string& dosPath) const {
  DrivePath result;
  std::string rest = dosPath;
  result.drive = currentDrive_;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    result.drive = std::toupper(static_cast<unsigned char>(rest[0])) - 'A';
    rest = rest.substr(2);
  }
  // Must precede the use of currentDirs_, since the letter may name an unmapped drive.
  if (!drives_.mapped(result.drive)) return DosError::InvalidDrive;
  const bool absolute = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
  // "C:" alone has nothing after the colon and so means the current directory of C:.
  if (!absolute) result.parts = currentDirs_[result.drive];
  for (const std::string& part : splitDosPath(rest)) {
    if (part == ".") continue;
    if (part == "..") {
      if (result.parts.empty()) return DosError::PathNotFound;
      result.parts.pop_back();
      continue;
    }
    result.parts.push_back(part);
  }
  return result;
}

DosResult<std::string> Dos::hostPath(const std::string& dosPath) const {
  auto path = drivePathOf(dosPath);
  if (!path) return path.error();
  // With false the last part need not exist, so this also serves names about to be created.
  return driveOf_[path->drive]->hostPath(path->parts, false);
}

DosResult<std::string> Dos::existingHostPath(const std::string& dosPath) const {
  auto path = drivePathOf(dosPath);
  if (!path) return path.error();
  return driveOf_[path->drive]->hostPath(path->parts, true);
}

bool Dos::exists(const std::string& dosPath) const {
  auto path = drivePathOf(dosPath);
  return path && driveOf_[path->drive]->exists(path->parts);
}

DosError Dos::changeDirectory(const std::string& dosPath) {
  auto path = drivePathOf(dosPath);
  // An unmapped drive is reported as PathNotFound here too, not as InvalidDrive.
  if (!path) return DosError::PathNotFound;
  auto folder = driveOf_[path->drive]->folder(path->parts);
  if (!folder) return folder.error();
  // Stores the folder as the drive names it rather than as typed. Only that drive's directory
  // changes; the current drive stays.
  currentDirs_[path->drive] = std::move(*folder);
  return DosError::None;
}

}  // namespace platform
