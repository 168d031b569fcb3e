/*
 * Turns an image's size into the disk to make on it, and a boot sector into a geometry that can be
 * written again. Sizes are looked up in one table of floppies; what matches none becomes a hard
 * disk counted in sectors, for which a cluster size can then be chosen. Nothing here keeps state
 * or touches a file.
 */
#include "platform/machine/shell/format_layout.h"

#include "platform/pc/little_endian.h"

namespace platform {
namespace {

constexpr FloppySize kFloppies[] = {
    {160, 40, 1, 8, "160K"},    {180, 40, 1, 9, "180K"},    {320, 40, 2, 8, "320K"},
    {360, 40, 2, 9, "360K"},    {720, 80, 2, 9, "720K"},    {1200, 80, 2, 15, "1.2M"},
    {1440, 80, 2, 18, "1.44M"}, {2880, 80, 2, 36, "2.88M"},
};

}  // namespace

// The pointer is into the constant table, so it stays valid and nobody frees it.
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
    // The division drops a last partial sector.
    layout.hardDiskSectors = *bytes / kSectorBytes;
  }
  return layout;
}

int hardDiskClusterSectors(std::int64_t sectors) {
  if (sectors < kMinFat16Sectors) return 0;
  // 300,000 sectors exceed 262,144, so the cluster doubles to 8, whose limit is 524,288. 10,000
  // sectors give only 2,500 clusters of 4, so it halves to 2, giving 5,000.
  int cluster = 4;  // 2K up to 128 MB
  while (cluster < 64 && sectors > std::int64_t{262'144} * cluster / 4) cluster *= 2;
  // FAT16 needs at least 4085 clusters: a small disk gets smaller clusters.
  while (cluster > 1 && sectors / cluster < kMinFat16Sectors) cluster /= 2;
  return cluster;
}

std::optional<FatGeometry> validFatFormat(std::string_view bootSector, std::int64_t imageBytes) {
  // A short read stops here, before the signature at bytes 510 and 511 is looked at.
  if (bootSector.size() < kSectorBytes || imageBytes < 0) return std::nullopt;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(bootSector.data());
  const DosResult<FatGeometry> geometry =
      parseBootSector(bytes, bootSector.size(), static_cast<std::uint64_t>(imageBytes));
  if (!geometry) return std::nullopt;
  // What mformat needs to write the sector again; the reader does without.
  const FatGeometry& g = *geometry;
  const bool rewritable = le16(bytes + 510) == 0xAA55 && g.fatCount <= 2 && g.sectorsPerTrack > 0 &&
                          g.sectorsPerTrack <= 63 && g.heads > 0 && g.heads <= 255;
  if (!rewritable) return std::nullopt;
  return g;
}

std::uint32_t volumeSerial(int year, int month, int day, int hours, int minutes, int seconds,
                           int hundredths) {
  // 5 March 2024, 10:20:30.40 gives low 0x0305 + 0x1E28 = 0x212D and high 0x0A14 + 2024 = 0x11FC,
  // so 0x11FC212D.
  const std::uint32_t low = ((month << 8 | day) + (seconds << 8 | hundredths)) & 0xFFFF;
  const std::uint32_t high = ((hours << 8 | minutes) + year) & 0xFFFF;
  return high << 16 | low;
}

}  // namespace platform
