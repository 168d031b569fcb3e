// DOS calls on disk-image drives, answered from the image's FAT volume.
#include "platform/image_drives.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/fat_stamp_time.h"
#include "platform/name_characters.h"

namespace platform {
namespace {

// Folder identities of image drives, apart from every host device: a tree walk that meets a
// folder of its own path again stops there.
constexpr std::uint64_t kImageDevice = ~std::uint64_t{0} - 26;

// As DOS gives a label in a search: the eleven characters as a name and an extension.
std::string labelAsName(const std::string& label) {
  const std::string_view first = firstCharacters(label, 8);
  if (first.size() == label.size()) return label;
  std::string base(first);
  while (!base.empty() && base.back() == ' ') base.pop_back();
  return base + "." + label.substr(first.size());
}

}  // namespace

DosResult<std::shared_ptr<const FatVolume>> ImageDrives::volume(int drive) {
  if (!drives_.isImage(drive)) return DosError::InvalidDrive;
  const std::string& path = drives_.root(drive);
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return DosError::DriveNotReady;  // no disk in the drive
  Cached& cached = cache_[drive];
  if (cached.device == info.st_dev && cached.inode == info.st_ino && cached.size == info.st_size &&
      cached.seconds == info.st_mtim.tv_sec && cached.nanoseconds == info.st_mtim.tv_nsec) {
    return cached.volume;
  }
  cached = Cached{info.st_dev,         info.st_ino,          info.st_size,
                  info.st_mtim.tv_sec, info.st_mtim.tv_nsec, DosError::DriveNotReady};
  auto bytes = imageFileBytes(path);
  cached.volume =
      bytes ? FatVolume::open(*bytes) : DosResult<std::shared_ptr<const FatVolume>>(bytes.error());
  return cached.volume;
}

DosResult<ImageDrives::Found> ImageDrives::lookUp(const ImagePath& path) {
  if (path.error != DosError::None) return path.error;
  auto volume = this->volume(path.drive);
  if (!volume) return volume.error();
  Found found;
  found.volume = *volume;
  int folder = 0;
  for (std::size_t i = 0; i < path.parts.size(); ++i) {
    const std::vector<FatEntry>& entries = found.volume->folder(folder);
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const FatEntry& e) {
      return e.name != "." && e.name != ".." && sameIgnoringCase(e.name, path.parts[i]);
    });
    const bool last = i + 1 == path.parts.size();
    if (it == entries.end()) {
      if (!last) return DosError::PathNotFound;
      found.lastMissing = true;
      break;
    }
    found.names.push_back(it->name);
    if (last) {
      found.entry = &*it;
      break;
    }
    if (it->folder < 0) return DosError::PathNotFound;
    folder = it->folder;
  }
  found.folder = folder;
  return found;
}

DosResult<std::vector<std::string>> ImageDrives::folder(const ImagePath& path) {
  auto found = lookUp(path);
  if (!found) return found.error();
  if (found->lastMissing || (found->entry && found->entry->folder < 0))
    return DosError::PathNotFound;
  return found->names;
}

DosResult<std::uint8_t> ImageDrives::attributes(const ImagePath& path) {
  auto found = lookUp(path);
  if (!found) return found.error();
  if (found->lastMissing) return DosError::FileNotFound;
  return found->entry ? found->entry->attributes : kAttrDirectory;
}

DosError ImageDrives::refuseChange(const ImagePath& path, DosError missingTarget) {
  auto found = lookUp(path);
  if (!found) return found.error();
  if (found->lastMissing && missingTarget != DosError::None) return missingTarget;
  return DosError::WriteProtect;
}

DosResult<FatFile> ImageDrives::open(const ImagePath& path, OpenMode mode) {
  auto found = lookUp(path);
  if (!found) return found.error();
  if (found->lastMissing) return DosError::FileNotFound;
  if (!found->entry || (found->entry->attributes & kAttrDirectory)) return DosError::AccessDenied;
  if (mode != OpenMode::Read) return DosError::WriteProtect;
  return found->volume->openFile(*found->entry);
}

DosResult<std::vector<FindData>> ImageDrives::find(const ImagePath& folderPath,
                                                   const std::string& pattern, std::uint8_t mask) {
  auto found = lookUp(folderPath);
  if (!found) return found.error();
  if (found->lastMissing || (found->entry && found->entry->folder < 0))
    return DosError::PathNotFound;
  const int folder = found->entry ? found->entry->folder : 0;
  std::vector<FindData> listed;
  auto add = [&](FindData data) {
    data.folderDevice = kImageDevice - static_cast<std::uint64_t>(folderPath.drive);
    data.folderInode = static_cast<std::uint64_t>(folder);
    listed.push_back(std::move(data));
  };
  // The label is found in the root with V in the mask; V alone finds nothing else.
  const std::optional<std::string>& label = found->volume->label();
  if ((mask & kAttrVolume) && folder == 0 && label && wildcardMatch(pattern, labelAsName(*label))) {
    FindData data;
    data.attributes = kAttrVolume;
    data.name = labelAsName(*label);
    add(std::move(data));
  }
  if (mask == kAttrVolume) return listed;
  for (const FatEntry& entry : found->volume->folder(folder)) {
    const std::uint8_t wanted = entry.attributes & (kAttrHidden | kAttrSystem | kAttrDirectory);
    if ((wanted & mask) != wanted || !wildcardMatch(pattern, entry.name)) continue;
    FindData data;
    data.attributes = entry.attributes;
    data.dosTime = entry.dosTime;
    data.dosDate = entry.dosDate;
    data.modified = unixTimeOf(entry.dosDate, entry.dosTime);
    data.size = entry.size;
    data.name = entry.name;
    add(std::move(data));
  }
  return listed;
}

DosResult<DiskSpace> ImageDrives::diskFree(int drive) {
  auto volume = this->volume(drive);
  if (!volume) return volume.error();
  return (*volume)->space();
}

std::optional<std::string> ImageDrives::label(int drive) {
  auto volume = this->volume(drive);
  if (!volume) return std::nullopt;
  return (*volume)->label();
}

}  // namespace platform
