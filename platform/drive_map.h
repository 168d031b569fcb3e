#pragma once
// Drive letters mapped to host folders.

#include <array>
#include <optional>
#include <string>

namespace platform {

class DriveMap {
 public:
  // drive: 0 = A ... 25 = Z.
  void map(int drive, std::string hostRoot);
  bool mapped(int drive) const;
  // The host folder of a drive, without a trailing slash except for "/".
  const std::string& root(int drive) const;
  // The drive whose folder holds the host path most closely (the longest root that is a
  // prefix of it), and the rest of the path below that root.
  std::optional<int> driveOfHostPath(const std::string& hostPath, std::string* rest) const;

 private:
  std::array<std::optional<std::string>, 26> roots_;
};

}  // namespace platform
