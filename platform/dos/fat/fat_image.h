#pragma once
// A reader of FAT12 and FAT16 disk images (a floppy, or a hard disk holding one volume over
// the whole file). It trusts nothing in the image: a boot sector whose fields do not make a
// file system inside the file is refused, cluster chains that loop or leave the FAT end,
// folders are a tree (a folder reached twice is skipped) and names with control bytes are
// skipped. The whole folder tree is read when the volume is opened; file data is read from
// the image as it is asked for.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/fat/fat_boot_sector.h"

namespace platform {

// Where the reader finds the image's bytes: a file, or bytes in memory (tests, the fuzzer).
class ImageBytes {
 public:
  virtual ~ImageBytes() = default;
  virtual std::uint64_t size() const = 0;
  // False when not all count bytes at offset could be read.
  virtual bool readAt(std::uint64_t offset, void* buffer, std::size_t count) const = 0;
};

// The image file, kept open (a replaced image leaves this one readable). DriveNotReady for
// a missing file or one that is not a regular file (no disk in the drive).
DosResult<std::shared_ptr<const ImageBytes>> imageFileBytes(const std::string& imagePath);
std::shared_ptr<const ImageBytes> imageMemoryBytes(std::string bytes);

// One entry of a folder, as DOS lists it.
struct FatEntry {
  std::string name;  // "NAME.EXT" (code page 437 as UTF-8); "." and ".." as they are
  std::uint8_t attributes = 0;
  std::uint16_t dosTime = 0;
  std::uint16_t dosDate = 0;
  std::uint32_t size = 0;
  std::uint32_t firstCluster = 0;
  int folder = -1;  // a folder that may be entered: its index in FatVolume::folder
};

class FatVolume;

// A file of a volume opened for reading; it keeps the volume's bytes alive.
class FatFile {
 public:
  DosResult<std::size_t> read(void* buffer, std::size_t count);
  // As the host's lseek: past the end is allowed, before the start is InvalidFunction.
  DosResult<std::int64_t> seek(std::int64_t offset, SeekOrigin origin);

 private:
  friend class FatVolume;
  std::shared_ptr<const FatVolume> volume_;
  std::vector<std::uint32_t> clusters_;  // the chain, as far as it is sound
  std::uint32_t size_ = 0;
  std::int64_t position_ = 0;
};

class FatVolume : public std::enable_shared_from_this<FatVolume> {
 public:
  // GeneralFailure when the image holds no FAT12/FAT16 volume (empty, blank, damaged boot
  // sector, FAT32), ReadFault when its bytes cannot be read.
  static DosResult<std::shared_ptr<const FatVolume>> open(std::shared_ptr<const ImageBytes> bytes);

  const FatGeometry& geometry() const { return geometry_; }
  // Folder 0 is the root; a FatEntry's folder field names the others.
  const std::vector<FatEntry>& folder(int index) const { return folders_.at(index); }
  std::size_t folderCount() const { return folders_.size(); }
  // The label of the root's volume entry (trailing blanks cut), if it has one.
  const std::optional<std::string>& label() const { return label_; }
  std::uint32_t freeClusters() const { return freeClusters_; }
  DiskSpace space() const;

  FatFile openFile(const FatEntry& entry) const;

 private:
  friend class FatFile;
  FatVolume() = default;
  std::uint32_t fatEntry(std::uint32_t cluster) const;
  bool isDataCluster(std::uint32_t cluster) const;
  bool isEndOfChain(std::uint32_t value) const;
  // The chain from first, at most limit clusters, ending where it loops or leaves the FAT.
  std::vector<std::uint32_t> chain(std::uint32_t first, std::size_t limit,
                                   std::vector<bool>* claimed) const;
  void readFolders();
  std::vector<FatEntry> readFolder(const std::string& bytes, bool root);

  std::shared_ptr<const ImageBytes> bytes_;
  FatGeometry geometry_;
  std::string fat_;  // the first FAT
  std::vector<std::vector<FatEntry>> folders_;
  std::optional<std::string> label_;
  std::uint32_t freeClusters_ = 0;
};

// Whether the image file holds a FAT12/FAT16 volume this reader accepts.
bool hasValidFatFormat(const std::string& imagePath);
// The volume label of an image file (nullopt: none, or no valid format).
std::optional<std::string> volumeLabel(const std::string& imagePath);

}  // namespace platform
