#pragma once
// A drive that is a disk image: its FAT volume (read again when the image file changes)
// answers the DOS's calls. The drive is read-only: a change is refused as a write-protected
// disk would refuse it. A missing image is a drive without a disk (DriveNotReady); an
// empty, blank or damaged one a disk without a valid format (GeneralFailure).

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/drive.h"
#include "platform/dos/fat/fat_image.h"

namespace platform {

class FatImageDrive : public Drive {
 public:
  explicit FatImageDrive(std::string imagePath) : imagePath_(std::move(imagePath)) {}

  DosResult<DriveParts> folder(const DriveParts& path) override;
  bool exists(const DriveParts& path) override { return attributes(path).ok(); }
  DosResult<std::uint8_t> attributes(const DriveParts& path) override;
  DosError setAttributes(const DriveParts& path, std::uint8_t) override {
    return refuseChange(path, DosError::FileNotFound);
  }
  DosError makeFolder(const DriveParts& path) override {
    return refuseChange(path, DosError::None);
  }
  DosError removeFolder(const DriveParts& path, const DriveParts&) override {
    return refuseChange(path, DosError::PathNotFound);
  }
  DosError deleteFile(const DriveParts& path) override {
    return refuseChange(path, DosError::FileNotFound);
  }
  DosError replaceFile(const DriveParts& from, const DriveParts&) override {
    return refuseChange(from, DosError::FileNotFound);
  }
  // Read only; a folder cannot be opened.
  DosResult<std::unique_ptr<DriveFile>> open(const DriveParts& path, OpenMode mode) override;
  DosResult<std::unique_ptr<DriveFile>> create(const DriveParts& path) override {
    return refuseChange(path, DosError::None);
  }
  // The image's order; the label with V in the mask.
  DosResult<std::unique_ptr<DriveSearch>> search(const DriveParts& folder,
                                                 const std::string& pattern, std::uint8_t mask,
                                                 FindDetail detail) override;
  DosResult<DiskSpace> space() override;
  std::optional<std::string> label() override;
  DosResult<std::string> hostPath(const DriveParts&, bool) override {
    return DosError::InvalidFunction;  // its files are inside the image
  }

 private:
  struct Found {
    std::shared_ptr<const FatVolume> volume;
    int folder = 0;                   // the folder that holds the last part (or is the root)
    const FatEntry* entry = nullptr;  // null for the root and for a missing last part
    bool lastMissing = false;
    std::vector<std::string> names;  // the parts as the image names them
  };
  DosResult<std::shared_ptr<const FatVolume>> volume();
  DosResult<Found> lookUp(const DriveParts& path);
  // What a change answers: the lookup's error, missingTarget when the target does not exist
  // (None: a new name, as for creating), else WriteProtect.
  DosError refuseChange(const DriveParts& path, DosError missingTarget);

  // The volume of the image's file as it was when last read: the file's identity and time.
  struct Cached {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    std::int64_t seconds = 0, nanoseconds = 0;
    DosResult<std::shared_ptr<const FatVolume>> volume = DosError::DriveNotReady;
  };
  std::string imagePath_;
  Cached cache_;
};

}  // namespace platform
