// DOS paths on host folders: drives, current directories and the case-insensitive lookup.
#include <sys/stat.h>

#include <cctype>

#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"
#include "platform/dos/name_characters.h"

namespace platform {

namespace {

std::string joinHost(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

}  // namespace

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

std::optional<std::string> findComponent(FolderNameCache& names, const std::string& hostDir,
                                         const std::string& name) {
  struct stat info;
  const std::string exact = joinHost(hostDir, name);
  if (lstat(exact.c_str(), &info) == 0) return name;
  return names.findIgnoringCase(hostDir, name);
}

Dos::Dos(DriveMap drives)
    : drives_(std::move(drives)), images_(std::make_unique<ImageDrives>(drives_)) {
  for (int d = 0; d < 26; ++d) {
    if (drives_.mapped(d)) {
      currentDrive_ = d;
      if (d >= 2) break;  // C: or the first drive after it, as DOS boots from the hard disk
    }
  }
}

Dos::~Dos() {
  for (int h = 5; h < 5 + kMaxOpenFiles; ++h) close(h);
}

bool Dos::setCurrentDrive(int drive) {
  if (!drives_.mapped(drive)) return false;
  currentDrive_ = drive;
  return true;
}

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
  if (!drive) return;
  currentDrive_ = *drive;
  currentDirs_[*drive] = splitDosPath(rest);
}

DosResult<Dos::Resolved> Dos::resolve(const std::string& dosPath) const {
  Resolved result;
  std::string rest = dosPath;
  result.drive = currentDrive_;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    result.drive = std::toupper(static_cast<unsigned char>(rest[0])) - 'A';
    rest = rest.substr(2);
  }
  if (!drives_.mapped(result.drive)) return DosError::InvalidDrive;
  if (drives_.isImage(result.drive)) return DosError::InvalidFunction;  // no host path
  const bool absolute = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
  if (!absolute) result.components = currentDirs_[result.drive];
  for (const std::string& part : splitDosPath(rest)) {
    if (part == ".") continue;
    if (part == "..") {
      if (result.components.empty()) return DosError::PathNotFound;
      result.components.pop_back();
      continue;
    }
    result.components.push_back(part);
  }
  // Find each component on the host; all but the last must be directories that exist.
  std::string host = drives_.root(result.drive);
  for (std::size_t i = 0; i < result.components.size(); ++i) {
    std::string& part = result.components[i];
    const std::optional<std::string> found = findComponent(folderNames_[result.drive], host, part);
    const bool last = i + 1 == result.components.size();
    if (!found) {
      if (!last) return DosError::PathNotFound;
      result.lastMissing = true;
    } else {
      part = *found;
    }
    host = joinHost(host, part);
  }
  result.host = host;
  return result;
}

DosResult<std::string> Dos::hostPath(const std::string& dosPath) const {
  auto resolved = resolve(dosPath);
  if (!resolved) return resolved.error();
  return resolved->host;
}

DosResult<std::string> Dos::existingHostPath(const std::string& dosPath) const {
  auto resolved = resolve(dosPath);
  if (!resolved) return resolved.error();
  if (resolved->lastMissing) return DosError::FileNotFound;
  return resolved->host;
}

bool Dos::exists(const std::string& dosPath) const {
  if (auto image = imagePathOf(dosPath)) return images_->attributes(*image).ok();
  auto host = existingHostPath(dosPath);
  struct stat info;
  return host && stat(host->c_str(), &info) == 0;
}

DosError Dos::changeDirectory(const std::string& dosPath) {
  if (auto image = imagePathOf(dosPath)) {
    auto folder = images_->folder(*image);
    if (folder) currentDirs_[image->drive] = *folder;
    return folder.error();
  }
  auto resolved = resolve(dosPath);
  if (!resolved)
    return resolved.error() == DosError::InvalidDrive ? DosError::PathNotFound : resolved.error();
  struct stat info;
  if (resolved->lastMissing || stat(resolved->host.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return DosError::PathNotFound;
  }
  currentDirs_[resolved->drive] = resolved->components;
  return DosError::None;
}

}  // namespace platform
