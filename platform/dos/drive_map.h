#pragma once
// Drive letters mapped to host folders, or to disk image files (a floppy or a hard disk).

#include <array>
#include <optional>
#include <string>

namespace platform {

// Drive numbers as DOS counts them: 0 = A ... 25 = Z.
inline constexpr int kDriveA = 0;
inline constexpr int kDriveC = 2;   // the home's drive_c, where DOS boots from
inline constexpr int kDriveZ = 25;  // the host's root
inline constexpr int kDriveCount = 26;

enum class DriveKind { Folder, Image };

class DriveMap {
 public:
  // drive: 0 = A ... 25 = Z.
  void map(int drive, std::string hostRoot);
  // A drive that is a disk image: the file (which need not exist yet) holds the disk.
  void mapImage(int drive, std::string imagePath);
  bool mapped(int drive) const;
  bool isImage(int drive) const { return mapped(drive) && kinds_[drive] == DriveKind::Image; }
  // The host folder of a drive, without a trailing slash except for "/"; for an image
  // drive, the image file's path.
  const std::string& root(int drive) const;
  // The folder drive whose folder holds the host path most closely (the longest root that
  // is a prefix of it), and the rest of the path below that root. Image drives hold no host
  // paths.
  std::optional<int> driveOfHostPath(const std::string& hostPath, std::string* rest) const;

 private:
  std::array<std::optional<std::string>, 26> roots_;
  std::array<DriveKind, 26> kinds_{};
};

}  // namespace platform
