// Directory search on a host-folder drive: one open host folder per live search, its
// entries read once and in the host's order; only the entries that match are looked up.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "platform/dos/host_folder/host_entry.h"
#include "platform/dos/host_folder/host_folder_drive.h"
#include "platform/dos/host_folder/kernel_mounts.h"

namespace platform {

namespace {

std::string joinHost(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

// What the directory entry itself tells: D for a folder, S for devices, pipes and sockets.
std::uint8_t attributesOfType(unsigned char type) {
  if (type == DT_DIR) return kAttrDirectory;
  if (type == DT_REG || type == DT_LNK) return 0;
  return kAttrSystem;
}

unsigned char typeOfMode(mode_t mode) {
  if (S_ISDIR(mode)) return DT_DIR;
  if (S_ISREG(mode)) return DT_REG;
  if (S_ISLNK(mode)) return DT_LNK;
  return DT_FIFO;  // any other kind: shown as a system file
}

// Fills time, date, size and attributes from the host (a link: its target, else itself).
bool statEntry(int folder, const std::string& name, FindData& data) {
  struct stat info;
  if (fstatat(folder, name.c_str(), &info, 0) != 0 &&
      fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return false;
  }
  data.attributes = attributesOfStat(info, name);
  data.size = S_ISREG(info.st_mode) ? dosSizeOf(info.st_size) : 0;
  setTimeStamp(data, info.st_mtime);
  return true;
}

// Opens the folder as written, else after the case-insensitive lookup of its parts.
DIR* openFolder(const std::string& literal, const std::function<DosResult<std::string>()>& lookUp,
                std::string& host, DosError& error) {
  host = literal;
  DIR* dir = opendir(host.c_str());
  if (!dir && (errno == ENOENT || errno == ENOTDIR)) {
    DosResult<std::string> found = lookUp();
    if (!found) {
      error = found.error();
      return nullptr;
    }
    host = *found;
    dir = opendir(host.c_str());
  }
  if (!dir)
    error = errno == EACCES || errno == EPERM ? DosError::AccessDenied : DosError::PathNotFound;
  return dir;
}

// One search in progress. The folder stays open while the search lives, so that its
// entries are read once, one at a time.
class HostFolderSearch : public DriveSearch {
 public:
  HostFolderSearch(DIR* dir, std::string hostDir, std::shared_ptr<const KernelMounts> mounts)
      : dir_(dir), hostDir_(std::move(hostDir)), mounts_(std::move(mounts)) {}
  ~HostFolderSearch() override { closedir(dir_); }
  HostFolderSearch(const HostFolderSearch&) = delete;
  HostFolderSearch& operator=(const HostFolderSearch&) = delete;

  std::string pattern;
  std::uint8_t mask = 0;
  FindDetail detail = FindDetail::Full;
  bool driveRoot = false;          // DOS gives no "." and ".." in a drive's root
  bool holdsKernelMounts = false;  // some entry of this folder is a kernel file system
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  const std::string& hostDir() const { return hostDir_; }
  DIR* dir() const { return dir_; }

  bool next(FindData& found) override {
    // A folder's "." and ".." come first, as the first two entries of a DOS folder do; the
    // host lists them wherever they fall. A drive's root has neither.
    static constexpr const char* kSelfEntries[] = {".", ".."};
    while (!driveRoot && selfEntriesGiven_ < 2) {
      if (take(kSelfEntries[selfEntriesGiven_++], DT_DIR, found)) return true;
    }
    while (dirent* entry = readdir(dir_)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      if (take(name, entry->d_type, found)) return true;
    }
    return false;
  }

  DosError details(FindData& found) override {
    if (!statEntry(dirfd(dir_), found.name, found)) return dosErrorOfErrno(errno);
    return DosError::None;
  }

 private:
  // The entry as a search result when it is one: it matches, the mask lets it through, and
  // it is still there.
  bool take(const std::string& name, unsigned char type, FindData& found) {
    if (!wildcardMatch(pattern, name)) return false;
    const int folder = dirfd(dir_);
    const bool self = name == "." || name == "..";
    const bool hidden = isHiddenName(name);
    if (hidden && !(mask & kAttrHidden)) return false;
    if (type == DT_UNKNOWN) {
      struct stat info;
      if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
      type = typeOfMode(info.st_mode);
    }
    FindData data;
    data.name = name;
    data.symbolicLink = type == DT_LNK;
    data.attributes = attributesOfType(type) | (hidden ? kAttrHidden : 0);
    const bool linkNeedsTarget = data.symbolicLink && !(mask & kAttrDirectory);
    if ((detail == FindDetail::Full || linkNeedsTarget) && !statEntry(folder, name, data)) {
      return false;  // gone since the folder was read
    }
    if ((data.attributes & kAttrDirectory) && !(mask & kAttrDirectory)) return false;
    if ((data.attributes & kAttrSystem) && !(mask & kAttrSystem)) return false;
    if (detail == FindDetail::Names) {
      data.attributes &= kAttrDirectory | kAttrHidden | kAttrSystem;
    }
    data.kernelFileSystem =
        holdsKernelMounts && !self && mounts_->isMountPoint(joinHost(hostDir_, name));
    data.folderDevice = device;
    data.folderInode = inode;
    found = std::move(data);
    return true;
  }

  DIR* dir_;
  std::string hostDir_;
  std::shared_ptr<const KernelMounts> mounts_;
  int selfEntriesGiven_ = 0;  // of "." and "..", which come before the host's entries
};

}  // namespace

DosResult<std::unique_ptr<DriveSearch>> HostFolderDrive::search(const DriveParts& folder,
                                                                const std::string& pattern,
                                                                std::uint8_t mask,
                                                                FindDetail detail) {
  // A tree walk names folders as the host holds them, so the path as written is tried
  // first.
  std::string literal = root_;
  for (const std::string& part : folder) literal = joinHost(literal, part);
  std::string hostDir;
  DosError error = DosError::None;
  DIR* dir = openFolder(
      literal,
      [&]() -> DosResult<std::string> {
        auto resolved = resolve(folder);
        if (!resolved) return resolved.error();
        if (resolved->lastMissing) return DosError::PathNotFound;
        return resolved->host;
      },
      hostDir, error);
  if (!dir) return error;
  if (!kernelMounts_) kernelMounts_ = readKernelMounts();
  auto search = std::make_unique<HostFolderSearch>(dir, hostDir, kernelMounts_);
  struct stat info;
  if (fstat(dirfd(dir), &info) == 0) {
    search->device = info.st_dev;
    search->inode = info.st_ino;
  }
  search->pattern = pattern;
  search->mask = mask;
  search->detail = detail;
  search->driveRoot = hostDir == root_;
  search->holdsKernelMounts = kernelMounts_->holdsMountPoint(hostDir);
  return std::unique_ptr<DriveSearch>(std::move(search));
}

}  // namespace platform
