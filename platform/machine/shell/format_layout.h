#pragma once
// What the stand-in's format makes: the standard floppy sizes, a hard disk over a whole
// image file, and the "has this disk a valid format" question of a quick format.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/fat/fat_boot_sector.h"

namespace platform {

inline constexpr int kSectorBytes = 512;

struct FloppySize {
  int kilobytes;
  int cylinders;
  int heads;
  int sectorsPerTrack;
  const char* name;  // as format names it: "360K", "1.44M"
};

// The standard sizes, 160K to 2.88M; nullptr for any other.
const FloppySize* floppyOfKilobytes(int kilobytes);
const FloppySize* floppyOfBytes(std::int64_t bytes);

// The disk a format makes: a floppy of a standard size, or a hard disk of one FAT volume
// over the whole image (no partition table).
struct DiskLayout {
  const FloppySize* floppy = nullptr;  // nullptr: a hard disk
  std::int64_t hardDiskSectors = 0;
  bool isHardDisk() const { return floppy == nullptr; }
  std::string name() const;  // "1.44M", "10M hard disk"
};

// The smallest disk, 160K: a file below it (and not empty) holds no disk.
inline constexpr std::int64_t kSmallestDiskBytes = 160 * 1024;

// What a drive holds when no size is asked for: a standard floppy size as it is, a missing
// or empty file as 1.44M, any other size as a hard disk of that many whole sectors.
DiskLayout layoutOfImageSize(std::optional<std::int64_t> bytes);

// The FAT hard disks of this format end at 2 GB (FAT16 with 32K clusters).
inline constexpr std::int64_t kMaxHardDiskSectors = 4'194'304;
// Below this a hard disk cannot be FAT16 and stays FAT12, as mformat then chooses.
inline constexpr std::int64_t kMinFat16Sectors = 4'200;

// Sectors per cluster of a FAT16 hard disk: DOS's sizes (2K clusters up to 128 MB, doubling
// with each doubling of the disk), smaller on small disks so that the FAT stays 16 bits;
// 0 when the disk is too small for FAT16.
int hardDiskClusterSectors(std::int64_t sectors);

// The boot sector of a FAT12 or FAT16 disk that the image reader accepts (platform/
// fat_boot_sector.h) and that a quick format can write again in its layout: with the boot
// signature, one or two FATs and a track geometry; nullopt for anything else (a blank or
// damaged disk, FAT32).
std::optional<FatGeometry> validFatFormat(std::string_view bootSector, std::int64_t imageBytes);

// The volume serial number DOS makes from the date and time of the format.
std::uint32_t volumeSerial(int year, int month, int day, int hours, int minutes, int seconds,
                           int hundredths);

}  // namespace platform
