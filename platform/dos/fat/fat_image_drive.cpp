// A disk-image drive: the DOS's calls answered from the image's FAT volume.
#include "platform/dos/fat/fat_image_drive.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/dos/fat/fat_stamp_time.h"
#include "platform/dos/name_characters.h"

namespace platform {
namespace {

// As DOS gives a label in a search: the eleven characters as a name and an extension.
std::string labelAsName(const std::string& label) {
  // Counts characters, not bytes, since the label is UTF-8. "BACKUPDISK1" becomes "BACKUPDI.SK1",
  // and "GAMES   ONE" becomes "GAMES.ONE" once the padding is cut.
  const std::string_view first = firstCharacters(label, 8);
  // Eight characters or fewer leave nothing for an extension, so no dot is added.
  if (first.size() == label.size()) return label;
  std::string base(first);
  while (!base.empty() && base.back() == ' ') base.pop_back();
  return base + "." + label.substr(first.size());
}

// A file of the image, read only.
class ImageFile : public DriveFile {
 public:
  // The FatFile it takes over holds the volume, so reading goes on from the same image even after
  // the drive has moved to a newer one.
  explicit ImageFile(FatFile file) : file_(std::move(file)) {}
  DosResult<std::size_t> read(void* buffer, std::size_t count) override {
    return file_.read(buffer, count);
  }
  DosResult<std::size_t> write(const void*, std::size_t) override {
    return DosError::AccessDenied;  // opened for reading only
  }
  DosResult<std::int64_t> seek(std::int64_t offset, SeekOrigin origin) override {
    return file_.seek(offset, origin);
  }

 private:
  FatFile file_;
};

// A search of an image folder: its entries are whole from the start.
struct ListedSearch : DriveSearch {
  // Filled by FatImageDrive::search before the search is handed out, which is why details has
  // nothing left to fetch.
  std::vector<FindData> entries;
  std::size_t nextEntry = 0;
  bool next(FindData& found) override {
    if (nextEntry >= entries.size()) return false;
    found = entries[nextEntry++];
    return true;
  }
  DosError details(FindData&) override { return DosError::None; }
};

}  // namespace

DosResult<std::shared_ptr<const FatVolume>> FatImageDrive::volume() {
  const std::string& path = imagePath_;
  struct stat info;
  // The cache is left as it was, so if the same unchanged file comes back, its volume is used
  // without reading it again.
  if (stat(path.c_str(), &info) != 0) return DosError::DriveNotReady;  // no disk in the drive
  Cached& cached = cache_;
  // Any difference in device, inode, size or modification time means another image or a rewritten
  // one. The starting size of -1 matches no real file, so the first call reads the image.
  if (cached.device == info.st_dev && cached.inode == info.st_ino && cached.size == info.st_size &&
      cached.seconds == info.st_mtim.tv_sec && cached.nanoseconds == info.st_mtim.tv_nsec) {
    return cached.volume;
  }
  // The identity is the one from before the image is opened. If the file is swapped in between,
  // the next stat differs from what is recorded here and the image is read again.
  cached = Cached{info.st_dev,         info.st_ino,          info.st_size,
                  info.st_mtim.tv_sec, info.st_mtim.tv_nsec, DosError::DriveNotReady};
  auto bytes = imageFileBytes(path);
  // An error is remembered like a volume, so a damaged image is not parsed again on each call.
  cached.volume =
      bytes ? FatVolume::open(*bytes) : DosResult<std::shared_ptr<const FatVolume>>(bytes.error());
  return cached.volume;
}

DosResult<FatImageDrive::Found> FatImageDrive::lookUp(const DriveParts& parts) {
  auto volume = this->volume();
  if (!volume) return volume.error();
  Found found;
  // Holding the volume here keeps the entry pointer below valid even if the cache moves on to
  // another image.
  found.volume = *volume;
  int folder = 0;
  // An empty path skips the loop, leaving folder 0, no entry and lastMissing false, which is how
  // callers recognise the root.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::vector<FatEntry>& entries = found.volume->folder(folder);
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const FatEntry& e) {
      return e.name != "." && e.name != ".." && sameIgnoringCase(e.name, parts[i]);
    });
    const bool last = i + 1 == parts.size();
    if (it == entries.end()) {
      // For A\B\C, a missing A or B is an error here, while a missing C is only flagged, so that
      // each caller can choose its own answer.
      if (!last) return DosError::PathNotFound;
      found.lastMissing = true;
      break;
    }
    found.names.push_back(it->name);
    if (last) {
      found.entry = &*it;
      break;
    }
    // A file in the middle of a path has folder -1 and cannot be walked through.
    if (it->folder < 0) return DosError::PathNotFound;
    folder = it->folder;
  }
  found.folder = folder;
  return found;
}

DosResult<DriveParts> FatImageDrive::folder(const DriveParts& path) {
  auto found = lookUp(path);
  if (!found) return found.error();
  // Three outcomes remain after a lookup: nothing there, a file, or a folder. The root has no
  // entry and passes.
  if (found->lastMissing || (found->entry && found->entry->folder < 0))
    return DosError::PathNotFound;
  return found->names;
}

DosResult<std::uint8_t> FatImageDrive::attributes(const DriveParts& path) {
  auto found = lookUp(path);
  if (!found) return found.error();
  if (found->lastMissing) return DosError::FileNotFound;
  // The root has no entry of its own to take attributes from, so it answers as a plain folder.
  return found->entry ? found->entry->attributes : kAttrDirectory;
}

DosError FatImageDrive::refuseChange(const DriveParts& path, DosError missingTarget) {
  auto found = lookUp(path);
  if (!found) return found.error();
  // A missing target is reported ahead of the write protection. With None, as for creating, a
  // missing last part is expected and falls through to WriteProtect.
  if (found->lastMissing && missingTarget != DosError::None) return missingTarget;
  return DosError::WriteProtect;
}

DosResult<std::unique_ptr<DriveFile>> FatImageDrive::open(const DriveParts& path, OpenMode mode) {
  auto found = lookUp(path);
  if (!found) return found.error();
  if (found->lastMissing) return DosError::FileNotFound;
  // Comes before the mode check, so a folder or the root gives AccessDenied even when opened for
  // writing; a file opened that way gives WriteProtect.
  if (!found->entry || (found->entry->attributes & kAttrDirectory)) return DosError::AccessDenied;
  if (mode != OpenMode::Read) return DosError::WriteProtect;
  return std::unique_ptr<DriveFile>(
      std::make_unique<ImageFile>(found->volume->openFile(*found->entry)));
}

DosResult<std::unique_ptr<DriveSearch>> FatImageDrive::search(const DriveParts& folderPath,
                                                              const std::string& pattern,
                                                              std::uint8_t mask, FindDetail) {
  auto found = lookUp(folderPath);
  if (!found) return found.error();
  if (found->lastMissing || (found->entry && found->entry->folder < 0))
    return DosError::PathNotFound;
  // The lookup's own folder field names the parent of the last part, so the folder to list is
  // taken from the entry, or is 0 for the root.
  const int folder = found->entry ? found->entry->folder : 0;
  auto listed = std::make_unique<ListedSearch>();
  auto add = [&](FindData data) {
    // The folder's identity on this drive: its place in the image's tree. A tree walk
    // compares it only with the folders above it on the same drive.
    data.folderInode = static_cast<std::uint64_t>(folder);
    listed->entries.push_back(std::move(data));
  };
  // The label is found in the root with V in the mask; V alone finds nothing else.
  const std::optional<std::string>& label = found->volume->label();
  // Added first, so the label precedes the files when the mask asks for both.
  if ((mask & kAttrVolume) && folder == 0 && label && wildcardMatch(pattern, labelAsName(*label))) {
    FindData data;
    data.attributes = kAttrVolume;
    data.name = labelAsName(*label);
    add(std::move(data));
  }
  if (mask == kAttrVolume) return std::unique_ptr<DriveSearch>(std::move(listed));
  for (const FatEntry& entry : found->volume->folder(folder)) {
    // Hidden, system and folder entries appear only if the mask has each of those bits that the
    // entry has: a hidden folder needs both. Read-only and archive do not affect the match, so
    // plain files are found with any mask except V alone.
    const std::uint8_t wanted = entry.attributes & (kAttrHidden | kAttrSystem | kAttrDirectory);
    if ((wanted & mask) != wanted || !wildcardMatch(pattern, entry.name)) continue;
    FindData data;
    data.attributes = entry.attributes;
    data.dosTime = entry.dosTime;
    data.dosDate = entry.dosDate;
    // The raw stamps are passed on unchanged beside the host time, which is 0 when the stamp
    // cannot be converted.
    data.modified = unixTimeOf(entry.dosDate, entry.dosTime);
    data.size = entry.size;
    data.name = entry.name;
    add(std::move(data));
  }
  return std::unique_ptr<DriveSearch>(std::move(listed));
}

DosResult<DiskSpace> FatImageDrive::space() {
  auto volume = this->volume();
  if (!volume) return volume.error();
  return (*volume)->space();
}

std::optional<std::string> FatImageDrive::label() {
  auto volume = this->volume();
  // A missing disk and an unreadable format both look like a disk without a label here; space
  // reports the error instead.
  if (!volume) return std::nullopt;
  return (*volume)->label();
}

}  // namespace platform
