#pragma once
// The walk over a drive's whole folder tree for one search name.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos/dos.h"

namespace filefind {

// Each folder is read once: its matches are reported as they come, in the host's order,
// and its subfolders are searched after them, in the same order. Hidden entries (dot
// names) are neither reported nor entered; links are reported but never entered; the
// kernel's virtual file systems, folders below the root that cannot be read and a folder
// met again on its own path (a bind mount) are passed over without a word. A folder whose DOS path
// would be longer than DOS allows (kMaxFolderPath) is reported when it matches but not entered, as
// DOS could not name what is in it.
class TreeWalk {
 public:
  // The longest DOS path of a folder, its leading "\" counted and the drive not
  // ("\DOCS\LETTERS" is 13): DOS keeps a current folder in 64 bytes with its drive and
  // without its leading "\".
  static constexpr std::size_t kMaxFolderPath = 64;

  // folder: the DOS path of the match's folder, beginning and ending with "\"; the entry
  // has its time, date and size.
  using OnMatch = std::function<void(std::string_view folder, const platform::FindData& entry)>;

  TreeWalk(platform::Dos& dos, int drive, std::string searchName, OnMatch onMatch);
  // From the root. A drive whose root cannot be read at all (no image, a damaged one) is no
  // empty drive: its error (DriveNotReady, GeneralFailure, ReadFault) is returned, None
  // otherwise.
  platform::DosError run();

 private:
  // A folder being searched: its identity, where its path ends in folder_, and the
  // subfolders still to search.
  struct Level {
    std::uint64_t device = 0, inode = 0;
    std::size_t end = 0;
    std::vector<std::string> subfolders;
    std::size_t next = 0;
  };

  // Reports the matches of folder_ and puts it on the path; false when it is passed over.
  bool searchFolder();
  bool onOwnPath(const platform::FindData& entry) const;
  bool enterable(const std::string& name) const;

  platform::Dos& dos_;
  int drive_;
  std::string searchName_;
  OnMatch onMatch_;
  std::string folder_;       // the DOS path of the folder being searched
  std::vector<Level> path_;  // the folders from the root down to it
  platform::DosError readError_ = platform::DosError::None;  // of the last folder passed over
};

}  // namespace filefind
