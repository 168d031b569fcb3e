#include "platform/commands/format_layout.h"

namespace platform {
namespace {

constexpr FloppySize kFloppies[] = {
    {160, 40, 1, 8, "160K"},    {180, 40, 1, 9, "180K"},    {320, 40, 2, 8, "320K"},
    {360, 40, 2, 9, "360K"},    {720, 80, 2, 9, "720K"},    {1200, 80, 2, 15, "1.2M"},
    {1440, 80, 2, 18, "1.44M"}, {2880, 80, 2, 36, "2.88M"},
};

unsigned word(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

std::uint32_t doubleWord(std::string_view bytes, std::size_t at) {
  return word(bytes, at) | static_cast<std::uint32_t>(word(bytes, at + 2)) << 16;
}

bool powerOfTwo(int value) {
  return value > 0 && (value & (value - 1)) == 0;
}

}  // namespace

const FloppySize* floppyOfKilobytes(int kilobytes) {
  for (const FloppySize& size : kFloppies) {
    if (size.kilobytes == kilobytes) return &size;
  }
  return nullptr;
}

const FloppySize* floppyOfBytes(std::int64_t bytes) {
  if (bytes <= 0 || bytes % 1024 != 0) return nullptr;
  return floppyOfKilobytes(static_cast<int>(bytes / 1024));
}

std::string DiskLayout::name() const {
  if (floppy) return floppy->name;
  const std::int64_t kilobytes = hardDiskSectors * kSectorBytes / 1024;
  if (kilobytes < 1024) return std::to_string(kilobytes) + "K hard disk";
  return std::to_string(kilobytes / 1024) + "M hard disk";
}

DiskLayout layoutOfImageSize(std::optional<std::int64_t> bytes) {
  DiskLayout layout;
  if (!bytes || *bytes == 0) {
    layout.floppy = floppyOfKilobytes(1440);
  } else if (const FloppySize* floppy = floppyOfBytes(*bytes)) {
    layout.floppy = floppy;
  } else {
    layout.hardDiskSectors = *bytes / kSectorBytes;
  }
  return layout;
}

int hardDiskClusterSectors(std::int64_t sectors) {
  if (sectors < kMinFat16Sectors) return 0;
  int cluster = 4;  // 2K up to 128 MB
  while (cluster < 64 && sectors > std::int64_t{262'144} * cluster / 4) cluster *= 2;
  // FAT16 needs at least 4085 clusters: a small disk gets smaller clusters.
  while (cluster > 1 && sectors / cluster < kMinFat16Sectors) cluster /= 2;
  return cluster;
}

int FatBootSector::rootSectors() const {
  return (rootEntries * 32 + bytesPerSector - 1) / bytesPerSector;
}

std::int64_t FatBootSector::clusterCount() const {
  const std::int64_t dataStart =
      reservedSectors + static_cast<std::int64_t>(fatCount) * sectorsPerFat + rootSectors();
  if (dataStart >= totalSectors) return 0;
  return (totalSectors - dataStart) / sectorsPerCluster;
}

std::int64_t FatBootSector::dataBytes() const {
  return clusterCount() * sectorsPerCluster * bytesPerSector;
}

std::optional<FatBootSector> validFatFormat(std::string_view bootSector, std::int64_t imageBytes) {
  if (bootSector.size() < kSectorBytes) return std::nullopt;
  if (word(bootSector, 510) != 0xAA55) return std::nullopt;
  FatBootSector boot;
  boot.bytesPerSector = static_cast<int>(word(bootSector, 11));
  boot.sectorsPerCluster = static_cast<unsigned char>(bootSector[13]);
  boot.reservedSectors = static_cast<int>(word(bootSector, 14));
  boot.fatCount = static_cast<unsigned char>(bootSector[16]);
  boot.rootEntries = static_cast<int>(word(bootSector, 17));
  const unsigned smallTotal = word(bootSector, 19);
  boot.totalSectors = smallTotal != 0 ? smallTotal : doubleWord(bootSector, 32);
  boot.media = static_cast<unsigned char>(bootSector[21]);
  boot.sectorsPerFat = static_cast<int>(word(bootSector, 22));
  boot.sectorsPerTrack = static_cast<int>(word(bootSector, 24));
  boot.heads = static_cast<int>(word(bootSector, 26));
  boot.hiddenSectors = doubleWord(bootSector, 28);

  const bool sane = (boot.bytesPerSector == 512 || boot.bytesPerSector == 1024 ||
                     boot.bytesPerSector == 2048 || boot.bytesPerSector == 4096) &&
                    powerOfTwo(boot.sectorsPerCluster) && boot.sectorsPerCluster <= 128 &&
                    boot.reservedSectors >= 1 && boot.fatCount >= 1 && boot.fatCount <= 2 &&
                    boot.rootEntries > 0 && boot.sectorsPerFat > 0 && boot.media >= 0xF0 &&
                    boot.sectorsPerTrack > 0 && boot.sectorsPerTrack <= 63 && boot.heads > 0 &&
                    boot.heads <= 255 && boot.totalSectors > 0 &&
                    boot.totalSectors * boot.bytesPerSector <= imageBytes;
  if (!sane) return std::nullopt;
  // FAT12 or FAT16 only, with FATs big enough for every cluster.
  const std::int64_t clusters = boot.clusterCount();
  if (clusters < 1 || clusters > 65524) return std::nullopt;
  const std::int64_t fatBits = clusters < 4085 ? 12 : 16;
  const std::int64_t fatBytesNeeded = ((clusters + 2) * fatBits + 7) / 8;
  if (static_cast<std::int64_t>(boot.sectorsPerFat) * boot.bytesPerSector < fatBytesNeeded) {
    return std::nullopt;
  }
  return boot;
}

std::uint32_t volumeSerial(int year, int month, int day, int hours, int minutes, int seconds,
                           int hundredths) {
  const std::uint32_t low = ((month << 8 | day) + (seconds << 8 | hundredths)) & 0xFFFF;
  const std::uint32_t high = ((hours << 8 | minutes) + year) & 0xFFFF;
  return high << 16 | low;
}

}  // namespace platform
