// Attributes, folders, deletion and free space of the DOS, on the host's files.
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/dos.h"
#include "platform/dos_entry.h"
#include "platform/dos_internal.h"

namespace platform {
namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

std::string lastName(const std::vector<std::string>& components) {
  return components.empty() ? std::string() : components.back();
}

// The entry itself, or a link's target when there is one.
bool statFollowing(const std::string& host, struct stat& info) {
  return stat(host.c_str(), &info) == 0 || lstat(host.c_str(), &info) == 0;
}

}  // namespace

DosResult<std::uint8_t> Dos::getAttributes(const std::string& dosPath) {
  if (auto image = imagePathOf(dosPath)) return images_->attributes(*image);
  auto resolved = resolve(dosPath);
  if (!resolved) return resolved.error();
  if (resolved->lastMissing) return DosError::FileNotFound;
  struct stat info;
  if (!statFollowing(resolved->host, info)) return dosErrorOfErrno(errno);
  return attributesOfStat(info, lastName(resolved->components));
}

// Only R has a host form (the write permission); H is a dot name and S a kind of entry,
// so asking to change either is refused, while A, which the host does not keep, is
// accepted and ignored.
DosError Dos::setAttributes(const std::string& dosPath, std::uint8_t attributes) {
  if (auto image = imagePathOf(dosPath))
    return images_->refuseChange(*image, DosError::FileNotFound);
  auto resolved = resolve(dosPath);
  if (!resolved) return resolved.error();
  if (resolved->lastMissing) return DosError::FileNotFound;
  struct stat info;
  if (!statFollowing(resolved->host, info)) return dosErrorOfErrno(errno);
  const std::uint8_t current = attributesOfStat(info, lastName(resolved->components));
  if (attributes & (kAttrVolume | kAttrDirectory)) return DosError::AccessDenied;
  const std::uint8_t fixed = kAttrHidden | kAttrSystem;
  if ((attributes & fixed) != (current & fixed)) return DosError::AccessDenied;
  if (current & (kAttrDirectory | kAttrSystem)) return DosError::None;
  const bool wantReadOnly = attributes & kAttrReadOnly;
  if (wantReadOnly == bool(current & kAttrReadOnly)) return DosError::None;
  const mode_t mode = wantReadOnly ? info.st_mode & ~kAnyWrite : info.st_mode | S_IWUSR;
  if (chmod(resolved->host.c_str(), mode & 07777) != 0) return dosErrorOfErrno(errno);
  return DosError::None;
}

DosError Dos::makeDirectory(const std::string& dosPath) {
  if (dosPath.empty()) return DosError::PathNotFound;
  if (auto image = imagePathOf(dosPath)) return images_->refuseChange(*image, DosError::None);
  auto resolved = resolve(dosPath);
  if (!resolved) return resolved.error();
  if (!resolved->lastMissing || resolved->components.empty()) return DosError::AccessDenied;
  if (mkdir(resolved->host.c_str(), 0777) != 0) return dosErrorOfErrno(errno);
  return DosError::None;
}

DosError Dos::removeDirectory(const std::string& dosPath) {
  if (dosPath.empty()) return DosError::PathNotFound;
  if (auto image = imagePathOf(dosPath))
    return images_->refuseChange(*image, DosError::PathNotFound);
  auto resolved = resolve(dosPath);
  if (!resolved) return resolved.error();
  struct stat info;
  if (resolved->lastMissing || lstat(resolved->host.c_str(), &info) != 0 ||
      !S_ISDIR(info.st_mode)) {
    return DosError::PathNotFound;
  }
  // The current folder of its drive, or one above it, cannot go.
  const std::vector<std::string>& current = currentDirs_[resolved->drive];
  if (resolved->components.size() <= current.size() &&
      std::equal(resolved->components.begin(), resolved->components.end(), current.begin())) {
    return DosError::CurrentDirectory;
  }
  if (rmdir(resolved->host.c_str()) != 0) return dosErrorOfErrno(errno);
  return DosError::None;
}

DosError Dos::deleteFile(const std::string& dosPath) {
  if (dosPath.empty()) return DosError::FileNotFound;
  if (auto image = imagePathOf(dosPath))
    return images_->refuseChange(*image, DosError::FileNotFound);
  auto resolved = resolve(dosPath);
  if (!resolved) return resolved.error();
  struct stat info;
  if (resolved->lastMissing || lstat(resolved->host.c_str(), &info) != 0) {
    return DosError::FileNotFound;
  }
  if (S_ISDIR(info.st_mode)) return DosError::AccessDenied;
  // DOS refuses to delete a read-only file (a link has no permissions of its own).
  if (!S_ISLNK(info.st_mode) &&
      (attributesOfStat(info, lastName(resolved->components)) & kAttrReadOnly)) {
    return DosError::AccessDenied;
  }
  if (unlink(resolved->host.c_str()) != 0) return dosErrorOfErrno(errno);
  return DosError::None;
}

DosError Dos::replaceFile(const std::string& fromDosPath, const std::string& toDosPath) {
  if (fromDosPath.empty() || toDosPath.empty()) return DosError::FileNotFound;
  if (imagePathOf(fromDosPath) || imagePathOf(toDosPath)) return DosError::AccessDenied;
  auto from = resolve(fromDosPath);
  if (!from) return from.error();
  auto to = resolve(toDosPath);
  if (!to) return to.error();
  if (from->drive != to->drive) return DosError::NotSameDevice;
  struct stat info;
  if (from->lastMissing || lstat(from->host.c_str(), &info) != 0) return DosError::FileNotFound;
  if (S_ISDIR(info.st_mode)) return DosError::AccessDenied;
  if (rename(from->host.c_str(), to->host.c_str()) != 0) return dosErrorOfErrno(errno);
  return DosError::None;
}

// DOS's 16-bit fields could tell at most 65535 clusters of 64 sectors of 512 bytes (2 GB);
// larger disks were reported at that size, as DOS did for them.
DosResult<DiskSpace> Dos::diskFree(int drive) {
  if (!drives_.mapped(drive)) return DosError::InvalidDrive;
  if (drives_.isImage(drive)) return images_->diskFree(drive);
  struct statvfs info;
  if (statvfs(drives_.root(drive).c_str(), &info) != 0) return DosError::DriveNotReady;
  const std::uint64_t total = static_cast<std::uint64_t>(info.f_blocks) * info.f_frsize;
  const std::uint64_t free = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
  DiskSpace space;
  space.bytesPerSector = 512;
  space.sectorsPerCluster = 1;
  while (space.sectorsPerCluster < 64 && total / (512ULL * space.sectorsPerCluster) > 0xFFFF) {
    space.sectorsPerCluster *= 2;
  }
  const std::uint64_t cluster = 512ULL * space.sectorsPerCluster;
  space.totalClusters =
      static_cast<std::uint16_t>(std::min<std::uint64_t>(total / cluster, 0xFFFF));
  space.freeClusters =
      static_cast<std::uint16_t>(std::min<std::uint64_t>(free / cluster, space.totalClusters));
  return space;
}

}  // namespace platform
