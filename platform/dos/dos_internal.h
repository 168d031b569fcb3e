#pragma once
// Pieces that the DOS implementation files share.

#include <dirent.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/fat/image_drives.h"

namespace platform {

struct Dos::Resolved {
  int drive = 0;
  std::vector<std::string> components;  // host-cased where they exist
  std::string host;                     // the host path
  bool lastMissing = false;             // the last component does not exist (yet)
};

// One directory search in progress; its id travels in the first bytes of the caller's
// transfer area as DOS kept its state there. The folder stays open while the search lives,
// so that its entries are read once, one at a time.
struct Dos::Search {
  Search() = default;
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;
  ~Search() {
    if (dir) closedir(dir);
  }
  DIR* dir = nullptr;
  std::string hostDir;
  std::string pattern;
  std::uint8_t mask = 0;
  FindDetail detail = FindDetail::Full;
  bool driveRoot = false;          // DOS gives no "." and ".." in a drive's root
  int selfEntriesGiven = 0;        // of "." and "..", which come before the host's entries
  bool holdsKernelMounts = false;  // some entry of this folder is a kernel file system
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t lastUse = 0;
  // A search on an image drive has no host folder (dir is null): its entries are listed at
  // the start.
  std::vector<FindData> listed;
  std::size_t nextListed = 0;
};

// The parts of a DOS path between "\" or "/" separators.
std::vector<std::string> splitDosPath(const std::string& path);

// The host name in hostDir that matches name: the exact name when it exists, else the
// first entry equal without regard to case (from the drive's folder names).
std::optional<std::string> findComponent(FolderNameCache& names, const std::string& hostDir,
                                         const std::string& name);

// DosError for a host errno.
DosError dosErrorOfErrno(int error);

}  // namespace platform
