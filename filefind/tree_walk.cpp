#include "filefind/tree_walk.h"

#include <algorithm>

namespace filefind {
namespace {

// Folders and system files besides normal files; without H, so dot names stay out.
constexpr std::uint8_t kSearchMask = platform::kAttrDirectory | platform::kAttrSystem;

}  // namespace

TreeWalk::TreeWalk(platform::Dos& dos, int drive, std::string searchName, OnMatch onMatch)
    : dos_(dos), drive_(drive), searchName_(std::move(searchName)), onMatch_(std::move(onMatch)) {}

platform::DosError TreeWalk::run() {
  std::string folder = "\\";
  const platform::DosError error = searchFolder(folder);
  const bool driveUnreadable = error == platform::DosError::DriveNotReady ||
                               error == platform::DosError::GeneralFailure ||
                               error == platform::DosError::ReadFault;
  return driveUnreadable ? error : platform::DosError::None;
}

bool TreeWalk::onOwnPath(const platform::FindData& entry) const {
  return std::find(path_.begin(), path_.end(),
                   std::make_pair(entry.folderDevice, entry.folderInode)) != path_.end();
}

platform::DosError TreeWalk::searchFolder(std::string& folder) {
  const std::string pattern = std::string{static_cast<char>('A' + drive_), ':'} + folder + "*.*";
  platform::FindData entry;
  platform::DosError status =
      dos_.findFirst(pattern, kSearchMask, entry, platform::FindDetail::Names);
  if (status != platform::DosError::None) return status;  // unreadable or gone: passed over
  if (onOwnPath(entry)) {
    while (dos_.findNext(entry) == platform::DosError::None) {
    }
    return platform::DosError::None;
  }
  path_.emplace_back(entry.folderDevice, entry.folderInode);
  std::vector<std::string> subfolders;
  for (; status == platform::DosError::None; status = dos_.findNext(entry)) {
    if (entry.name.empty() || entry.name[0] == '.') continue;
    if (platform::wildcardMatch(searchName_, entry.name) &&
        dos_.findDetails(entry) == platform::DosError::None) {
      onMatch_(folder, entry);
    }
    if ((entry.attributes & platform::kAttrDirectory) && !entry.symbolicLink &&
        !entry.kernelFileSystem) {
      subfolders.push_back(entry.name);
    }
  }
  const std::size_t end = folder.size();
  for (const std::string& name : subfolders) {
    folder += name;
    folder += '\\';
    searchFolder(folder);
    folder.resize(end);
  }
  path_.pop_back();
  return platform::DosError::None;
}

}  // namespace filefind
