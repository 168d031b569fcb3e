#include "filefind/tree_walk.h"

#include <algorithm>

namespace filefind {
namespace {

// Folders and system files besides normal files; without H, so dot names stay out.
constexpr std::uint8_t kSearchMask = platform::kAttrDirectory | platform::kAttrSystem;

}  // namespace

TreeWalk::TreeWalk(platform::Dos& dos, int drive, std::string searchName, OnMatch onMatch)
    : dos_(dos), drive_(drive), searchName_(std::move(searchName)), onMatch_(std::move(onMatch)) {}

// Depth first without recursion: a stack of the folders on the path, each with the
// subfolders still to search, so that neither the host's stack nor the time per folder
// grows with the depth.
platform::DosError TreeWalk::run() {
  folder_.assign(1, '\\');
  path_.clear();
  if (!searchFolder()) {
    const bool driveUnreadable = readError_ == platform::DosError::DriveNotReady ||
                                 readError_ == platform::DosError::GeneralFailure ||
                                 readError_ == platform::DosError::ReadFault;
    return driveUnreadable ? readError_ : platform::DosError::None;
  }
  while (!path_.empty()) {
    Level& level = path_.back();
    if (level.next == level.subfolders.size()) {
      folder_.resize(level.end);
      path_.pop_back();
      if (!path_.empty()) folder_.resize(path_.back().end);
      continue;
    }
    folder_.resize(level.end);
    folder_ += level.subfolders[level.next++];
    folder_ += '\\';
    searchFolder();
  }
  return platform::DosError::None;
}

bool TreeWalk::onOwnPath(const platform::FindData& entry) const {
  return std::any_of(path_.begin(), path_.end(), [&](const Level& level) {
    return level.device == entry.folderDevice && level.inode == entry.folderInode;
  });
}

bool TreeWalk::enterable(const std::string& name) const {
  // folder_ ends with "\": the subfolder's path is folder_ and its name.
  return folder_.size() + name.size() <= kMaxFolderPath;
}

bool TreeWalk::searchFolder() {
  const std::string pattern = std::string{static_cast<char>('A' + drive_), ':'} + folder_ + "*.*";
  platform::FindData entry;
  platform::DosError status =
      dos_.findFirst(pattern, kSearchMask, entry, platform::FindDetail::Names);
  if (status != platform::DosError::None) {  // unreadable or gone: passed over
    readError_ = status;
    return false;
  }
  if (onOwnPath(entry)) {
    while (dos_.findNext(entry) == platform::DosError::None) {
    }
    return false;
  }
  Level level{entry.folderDevice, entry.folderInode, folder_.size(), {}, 0};
  for (; status == platform::DosError::None; status = dos_.findNext(entry)) {
    if (entry.name.empty() || entry.name[0] == '.') continue;
    if (platform::wildcardMatch(searchName_, entry.name) &&
        dos_.findDetails(entry) == platform::DosError::None) {
      onMatch_(folder_, entry);
    }
    if ((entry.attributes & platform::kAttrDirectory) && !entry.symbolicLink &&
        !entry.kernelFileSystem && enterable(entry.name)) {
      level.subfolders.push_back(entry.name);
    }
  }
  path_.push_back(std::move(level));
  return true;
}

}  // namespace filefind
