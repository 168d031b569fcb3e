#pragma once
// One drive of the DOS: the calls a DOS service needs of a drive, on paths already split
// into parts below the drive's root ("." and ".." applied, names as typed). Two kinds: a
// host folder (host_folder_drive.h) and a FAT disk image (fat/fat_image_drive.h). The DOS
// holds one for each mapped letter and never asks which kind it has: makeDrive is the only
// place that knows.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos.h"

namespace platform {

using DriveParts = std::vector<std::string>;

// A file opened on a drive; closing is destroying it.
class DriveFile {
 public:
  virtual ~DriveFile() = default;
  virtual DosResult<std::size_t> read(void* buffer, std::size_t count) = 0;
  virtual DosResult<std::size_t> write(const void* buffer, std::size_t count) = 0;
  // As the host's lseek: past the end is allowed, before the start is InvalidFunction.
  virtual DosResult<std::int64_t> seek(std::int64_t offset, SeekOrigin origin) = 0;
  // The host descriptor of a file on the host (a regular file, open while this is), for a
  // child process to write to; -1 for a file that has none (in an image).
  virtual int hostDescriptor() const { return -1; }
};

// A search of one folder in progress.
class DriveSearch {
 public:
  virtual ~DriveSearch() = default;
  // The next entry that matches, as much of it as the search's FindDetail asks for (the
  // search id is the DOS's to set); false when there is none left.
  virtual bool next(FindData& found) = 0;
  // Fills time, date, size and all attribute bits of an entry that this search gave.
  virtual DosError details(FindData& found) = 0;
};

class Drive {
 public:
  virtual ~Drive() = default;

  // The parts of an existing folder as the drive names them; PathNotFound otherwise.
  virtual DosResult<DriveParts> folder(const DriveParts& path) = 0;
  // A file or a folder is there.
  virtual bool exists(const DriveParts& path) = 0;
  virtual DosResult<std::uint8_t> attributes(const DriveParts& path) = 0;
  virtual DosError setAttributes(const DriveParts& path, std::uint8_t attributes) = 0;
  virtual DosError makeFolder(const DriveParts& path) = 0;
  // current: the drive's current folder, which cannot go (nor a folder above it).
  virtual DosError removeFolder(const DriveParts& path, const DriveParts& current) = 0;
  virtual DosError deleteFile(const DriveParts& path) = 0;
  // Renames a file over another (or to a new name) of the drive in one step: the old
  // target is replaced whole or not at all.
  virtual DosError replaceFile(const DriveParts& from, const DriveParts& to) = 0;
  virtual DosResult<std::unique_ptr<DriveFile>> open(const DriveParts& path, OpenMode mode) = 0;
  // Makes the file, or empties an existing one.
  virtual DosResult<std::unique_ptr<DriveFile>> create(const DriveParts& path) = 0;
  // The entries of the folder that match the pattern (wildcardMatch) and the mask, as
  // Dos::findFirst describes them.
  virtual DosResult<std::unique_ptr<DriveSearch>> search(const DriveParts& folder,
                                                         const std::string& pattern,
                                                         std::uint8_t mask, FindDetail detail) = 0;
  virtual DosResult<DiskSpace> space() = 0;
  // The volume label (nullopt: none, or a drive that keeps none).
  virtual std::optional<std::string> label() = 0;
  // The host path of a path on the drive, the last part kept as written when it does not
  // exist (FileNotFound instead when mustExist); InvalidFunction on a drive whose files
  // have no host path.
  virtual DosResult<std::string> hostPath(const DriveParts& path, bool mustExist) = 0;
};

// The drive that the map gives this letter (which must be mapped).
std::unique_ptr<Drive> makeDrive(const DriveMap& drives, int drive);

}  // namespace platform
