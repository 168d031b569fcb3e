#pragma once
// The entry names of host folders, kept while a folder is unchanged. A program looks for
// the same missing name again and again (an include directive that names no file, on every
// line), and each look would read the whole folder. Each host-folder drive keeps one, so
// that two machines in one process never share one; it hands out copies, never references.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class FolderNameCache {
 public:
  // The first entry of the host folder equal to name without regard to case, if any.
  std::optional<std::string> findIgnoringCase(const std::string& hostDir, const std::string& name);

 private:
  struct Listing {
    std::uint64_t inode = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanos = 0;
    bool settled = false;  // read long enough after the folder's last change to be trusted
    std::vector<std::string> names;
  };
  // The listing of the folder, read again when it has changed; nullptr for no folder.
  const Listing* listing(const std::string& hostDir);

  static constexpr std::size_t kMaxFolders = 64;
  std::map<std::string, Listing> listings_;
};

}  // namespace platform
