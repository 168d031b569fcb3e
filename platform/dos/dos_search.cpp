// Directory search of the DOS: one open host folder per live search, its entries read once
// and in the host's order; only the entries that match are looked up.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <functional>

#include "platform/dos/dos.h"
#include "platform/dos/dos_entry.h"
#include "platform/dos/dos_internal.h"
#include "platform/dos/dos_kernel_mounts.h"

namespace platform {
namespace {

// Enough for a tree walk that keeps one search per level, as DOS's did, without letting
// abandoned searches hold host folders open without end.
constexpr std::size_t kMaxLiveSearches = 128;

void put16(std::string& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  put16(bytes, at, value & 0xFFFF);
  put16(bytes, at + 2, value >> 16);
}

bool hasDrive(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

// "C:\DOCS\*.TXT" -> "C:\DOCS\" and "*.TXT"; "C:*.TXT" -> "C:" and "*.TXT".
void splitPattern(const std::string& pattern, std::string& folder, std::string& last) {
  const std::size_t cut = pattern.find_last_of("\\/");
  const std::size_t split = cut != std::string::npos ? cut + 1 : hasDrive(pattern) ? 2 : 0;
  folder = pattern.substr(0, split);
  last = pattern.substr(split);
}

std::string joinHost(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

}  // namespace

std::string FindData::toDta() const {
  std::string dta(43, '\0');
  put32(dta, 0, searchId);
  dta[21] = static_cast<char>(attributes);
  put16(dta, 22, dosTime);
  put16(dta, 24, dosDate);
  put32(dta, 26, size);
  dta.replace(30, std::min<std::size_t>(name.size(), 12), name.substr(0, 12));
  return dta;
}

std::uint32_t FindData::searchIdOfDta(std::string_view dta) {
  if (dta.size() != 43) return 0;
  std::uint32_t id = 0;
  for (int i = 3; i >= 0; --i) id = id << 8 | static_cast<unsigned char>(dta[i]);
  return id;
}

DosResult<std::string> Dos::literalHostPath(const std::string& dosPath, int* drive) const {
  int letter = currentDrive_;
  std::string rest = dosPath;
  if (hasDrive(rest)) {
    letter = std::toupper(static_cast<unsigned char>(rest[0])) - 'A';
    rest = rest.substr(2);
  }
  if (!drives_.mapped(letter)) return DosError::InvalidDrive;
  const bool absolute = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
  std::vector<std::string> parts;
  if (!absolute) parts = currentDirs_[letter];
  for (const std::string& part : splitDosPath(rest)) {
    if (part == ".") continue;
    if (part == "..") {
      if (parts.empty()) return DosError::PathNotFound;
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string host = drives_.root(letter);
  for (const std::string& part : parts) host = joinHost(host, part);
  if (drive) *drive = letter;
  return host;
}

Dos::Search* Dos::liveSearch(std::uint32_t id) {
  auto it = searches_.find(id);
  if (it == searches_.end()) return nullptr;
  it->second->lastUse = ++searchClock_;
  return it->second.get();
}

namespace {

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

}  // namespace

DosError Dos::findFirst(const std::string& pattern, std::uint8_t mask, FindData& found,
                        FindDetail detail) {
  std::string folder, last;
  splitPattern(pattern, folder, last);
  int drive = 0;
  DosResult<std::string> literal = literalHostPath(folder, &drive);
  if (!literal)
    return literal.error() == DosError::InvalidDrive ? DosError::InvalidDrive
                                                     : DosError::PathNotFound;
  if (last.empty()) return DosError::FileNotFound;
  auto search = std::make_unique<Search>();
  DosError error = DosError::None;
  if (auto image = imagePathOf(folder)) {
    auto listed = images_->find(*image, last, mask);
    if (!listed) return listed.error();
    search->listed = std::move(*listed);
  } else {
    search->dir = openFolder(
        *literal,
        [&]() -> DosResult<std::string> {
          auto resolved = resolve(folder);
          if (!resolved) return resolved.error();
          if (resolved->lastMissing) return DosError::PathNotFound;
          return resolved->host;
        },
        search->hostDir, error);
    if (!search->dir) return error;
    struct stat info;
    if (fstat(dirfd(search->dir), &info) == 0) {
      search->device = info.st_dev;
      search->inode = info.st_ino;
    }
    if (!kernelMounts_) kernelMounts_ = readKernelMounts();
    search->pattern = last;
    search->mask = mask;
    search->detail = detail;
    search->driveRoot = search->hostDir == drives_.root(drive);
    search->holdsKernelMounts = kernelMounts_->holdsMountPoint(search->hostDir);
  }
  const std::uint32_t id = nextSearchId_++;
  if (nextSearchId_ == 0) nextSearchId_ = 1;
  searches_[id] = std::move(search);
  if (searches_.size() > kMaxLiveSearches) {
    auto oldest = std::min_element(searches_.begin(), searches_.end(), [](auto& a, auto& b) {
      return a.second->lastUse < b.second->lastUse;
    });
    if (oldest->first != id) searches_.erase(oldest);
  }
  found.searchId = id;
  return findNext(found);
}

namespace {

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

}  // namespace

// The entry as a search result when it is one: it matches, the mask lets it through, and
// it is still there.
bool Dos::takeEntry(Search& search, std::uint32_t id, const std::string& name, unsigned char type,
                    FindData& found) {
  if (!wildcardMatch(search.pattern, name)) return false;
  const int folder = dirfd(search.dir);
  const bool self = name == "." || name == "..";
  const bool hidden = isHiddenName(name);
  if (hidden && !(search.mask & kAttrHidden)) return false;
  if (type == DT_UNKNOWN) {
    struct stat info;
    if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
    type = typeOfMode(info.st_mode);
  }
  FindData data;
  data.name = name;
  data.symbolicLink = type == DT_LNK;
  data.attributes = attributesOfType(type) | (hidden ? kAttrHidden : 0);
  const bool linkNeedsTarget = data.symbolicLink && !(search.mask & kAttrDirectory);
  if ((search.detail == FindDetail::Full || linkNeedsTarget) && !statEntry(folder, name, data)) {
    return false;  // gone since the folder was read
  }
  if ((data.attributes & kAttrDirectory) && !(search.mask & kAttrDirectory)) return false;
  if ((data.attributes & kAttrSystem) && !(search.mask & kAttrSystem)) return false;
  if (search.detail == FindDetail::Names) {
    data.attributes &= kAttrDirectory | kAttrHidden | kAttrSystem;
  }
  data.kernelFileSystem = search.holdsKernelMounts && !self &&
                          kernelMounts_->isMountPoint(joinHost(search.hostDir, name));
  data.folderDevice = search.device;
  data.folderInode = search.inode;
  data.searchId = id;
  found = std::move(data);
  return true;
}

DosError Dos::findNext(FindData& found) {
  const std::uint32_t id = found.searchId;
  Search* search = liveSearch(id);
  if (!search) return DosError::NoMoreFiles;
  if (!search->dir) {
    if (search->nextListed < search->listed.size()) {
      found = search->listed[search->nextListed++];
      found.searchId = id;
      return DosError::None;
    }
    searches_.erase(id);
    return DosError::NoMoreFiles;
  }
  // A folder's "." and ".." come first, as the first two entries of a DOS folder do; the
  // host lists them wherever they fall. A drive's root has neither.
  static constexpr const char* kSelfEntries[] = {".", ".."};
  while (!search->driveRoot && search->selfEntriesGiven < 2) {
    if (takeEntry(*search, id, kSelfEntries[search->selfEntriesGiven++], DT_DIR, found))
      return DosError::None;
  }
  while (dirent* entry = readdir(search->dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (takeEntry(*search, id, name, entry->d_type, found)) return DosError::None;
  }
  searches_.erase(id);
  return DosError::NoMoreFiles;
}

DosError Dos::findDetails(FindData& found) {
  Search* search = liveSearch(found.searchId);
  if (!search) return DosError::NoMoreFiles;
  if (!search->dir) return DosError::None;  // an image's entries are whole from the start
  if (!statEntry(dirfd(search->dir), found.name, found)) return dosErrorOfErrno(errno);
  return DosError::None;
}

}  // namespace platform
