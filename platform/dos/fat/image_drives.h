#pragma once
// The DOS on disk-image drives: each drive's FAT volume (read again when its file changes)
// and the DOS calls on it. Image drives are read-only: a change is refused as a
// write-protected disk would refuse it. A missing image is a drive without a disk
// (DriveNotReady); an empty, blank or damaged one a disk without a valid format
// (GeneralFailure).

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/fat/fat_image.h"

namespace platform {

// A DOS path on an image drive, "." and ".." applied.
struct ImagePath {
  int drive = 0;
  std::vector<std::string> parts;
  DosError error = DosError::None;  // set when the path climbs above the root
};

class ImageDrives {
 public:
  explicit ImageDrives(const DriveMap& drives) : drives_(drives) {}

  DosResult<std::shared_ptr<const FatVolume>> volume(int drive);
  // The parts of an existing folder as the image names them.
  DosResult<std::vector<std::string>> folder(const ImagePath& path);
  DosResult<std::uint8_t> attributes(const ImagePath& path);
  // What a change answers: the lookup's error, missingTarget when the target does not exist
  // (None: a new name, as for creating), else WriteProtect.
  DosError refuseChange(const ImagePath& path, DosError missingTarget);
  // Read only; a folder cannot be opened.
  DosResult<FatFile> open(const ImagePath& path, OpenMode mode);
  // The entries of a folder that match, in the image's order (the label with V in the mask).
  DosResult<std::vector<FindData>> find(const ImagePath& folder, const std::string& pattern,
                                        std::uint8_t mask);
  DosResult<DiskSpace> diskFree(int drive);
  std::optional<std::string> label(int drive);

 private:
  struct Found {
    std::shared_ptr<const FatVolume> volume;
    int folder = 0;                   // the folder that holds the last part (or is the root)
    const FatEntry* entry = nullptr;  // null for the root and for a missing last part
    bool lastMissing = false;
    std::vector<std::string> names;  // the parts as the image names them
  };
  DosResult<Found> lookUp(const ImagePath& path);

  // The volume of the image's file as it was when last read: the file's identity and time.
  struct Cached {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    std::int64_t seconds = 0, nanoseconds = 0;
    DosResult<std::shared_ptr<const FatVolume>> volume = DosError::DriveNotReady;
  };
  const DriveMap& drives_;
  std::array<Cached, 26> cache_;
};

}  // namespace platform
