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
// kernel's virtual file systems, folders that cannot be read and a folder met again on its
// own path (a bind mount) are passed over without a word.
class TreeWalk {
 public:
  // folder: the DOS path of the match's folder, beginning and ending with "\"; the entry
  // has its time, date and size.
  using OnMatch = std::function<void(std::string_view folder, const platform::FindData& entry)>;

  TreeWalk(platform::Dos& dos, int drive, std::string searchName, OnMatch onMatch);
  void run();  // from the root

 private:
  void searchFolder(std::string& folder);
  bool onOwnPath(const platform::FindData& entry) const;

  platform::Dos& dos_;
  int drive_;
  std::string searchName_;
  OnMatch onMatch_;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> path_;  // the folders being searched
};

}  // namespace filefind
