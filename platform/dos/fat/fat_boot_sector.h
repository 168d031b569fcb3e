#pragma once
// The one check of a FAT12/FAT16 boot sector: the image reader opens a volume with it, and
// the format command asks it whether a disk has a format that a quick format can keep. It
// trusts no field: each is checked before it is used.

#include <cstddef>
#include <cstdint>

#include "platform/dos/dos_error.h"

namespace platform {

// The layout the boot sector tells.
struct FatGeometry {
  int fatBits = 0;  // 12 or 16
  std::uint32_t bytesPerSector = 0;
  std::uint32_t sectorsPerCluster = 0;
  std::uint32_t reservedSectors = 0;
  std::uint32_t fatCount = 0;
  std::uint32_t rootEntries = 0;
  std::uint32_t sectorsPerFat = 0;
  std::uint32_t totalSectors = 0;
  std::uint32_t clusterCount = 0;  // data clusters, numbered 2 .. clusterCount + 1
  std::uint64_t rootOffset = 0;    // byte offsets in the image
  std::uint64_t dataOffset = 0;
  // Told by the sector, not checked here: the reader does not need them.
  std::uint32_t media = 0;
  std::uint32_t sectorsPerTrack = 0;
  std::uint32_t heads = 0;
  std::uint32_t hiddenSectors = 0;

  std::uint64_t clusterBytes() const { return std::uint64_t{bytesPerSector} * sectorsPerCluster; }
  std::uint32_t rootSectors() const;
  // The data area as DOS counts it: whole clusters times their size.
  std::int64_t dataBytes() const {
    return static_cast<std::int64_t>(clusterCount * clusterBytes());
  }
  std::uint64_t volumeBytes() const { return std::uint64_t{totalSectors} * bytesPerSector; }
};

// The geometry of a boot sector (at least 512 bytes) on an image of imageSize bytes, or
// GeneralFailure when its fields make no FAT12/FAT16 volume inside the image (FAT32 too).
DosResult<FatGeometry> parseBootSector(const std::uint8_t* sector, std::size_t length,
                                       std::uint64_t imageSize);

}  // namespace platform
