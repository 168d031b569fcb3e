/*
 * Reads the layout of a FAT12 or FAT16 volume from its boot sector and refuses one that does not
 * fit its image. The raw fields are read first, then checked, and only then used to place the root
 * directory and data area and to count clusters. Later steps divide and subtract on the strength
 * of earlier checks, so their order matters.
 */
#include "platform/dos/fat/fat_boot_sector.h"

#include "platform/pc/little_endian.h"

namespace platform {
namespace {

constexpr std::size_t kBootSectorBytes = 512;
constexpr std::size_t kEntryBytes = 32;

bool isPowerOfTwo(std::uint32_t n) {
  return n != 0 && (n & (n - 1)) == 0;
}

}  // namespace

std::uint32_t FatGeometry::rootSectors() const {
  // Rounds up to whole sectors: 224 entries of 32 bytes are 7168 bytes, or 14 sectors of 512.
  return (rootEntries * kEntryBytes + bytesPerSector - 1) / bytesPerSector;
}

DosResult<FatGeometry> parseBootSector(const std::uint8_t* s, std::size_t length,
                                       std::uint64_t imageSize) {
  if (length < kBootSectorBytes) return DosError::GeneralFailure;
  FatGeometry g;
  g.bytesPerSector = le16(s + 11);
  g.sectorsPerCluster = s[13];
  g.reservedSectors = le16(s + 14);
  g.fatCount = s[16];
  g.rootEntries = le16(s + 17);
  g.media = s[21];
  g.sectorsPerFat = le16(s + 22);
  g.sectorsPerTrack = le16(s + 24);
  g.heads = le16(s + 26);
  g.hiddenSectors = le32(s + 28);
  // The 16-bit count is used unless it is 0, which sends larger volumes to the 32-bit field.
  g.totalSectors = le16(s + 19) != 0 ? le16(s + 19) : le32(s + 32);
  const bool sane = g.bytesPerSector >= 512 && g.bytesPerSector <= 4096 &&
                    isPowerOfTwo(g.bytesPerSector) && isPowerOfTwo(g.sectorsPerCluster) &&
                    g.bytesPerSector * g.sectorsPerCluster <= 65536 && g.reservedSectors >= 1 &&
                    g.fatCount >= 1 && (g.media == 0xF0 || g.media >= 0xF8);
  // No root entries or no 16-bit FAT size: a FAT32 volume, which DOS cannot read.
  if (!sane || g.rootEntries == 0 || g.sectorsPerFat == 0) return DosError::GeneralFailure;
  const std::uint64_t bps = g.bytesPerSector;
  if (g.volumeBytes() > imageSize) return DosError::GeneralFailure;
  const std::uint64_t rootStart = g.reservedSectors + std::uint64_t{g.fatCount} * g.sectorsPerFat;
  const std::uint64_t dataStart = rootStart + g.rootSectors();
  // Without this the unsigned subtraction below would wrap round to a huge cluster count.
  if (dataStart >= g.totalSectors) return DosError::GeneralFailure;
  const std::uint64_t clusters = (g.totalSectors - dataStart) / g.sectorsPerCluster;
  // The cluster count alone tells FAT12 from FAT16, as DOS decides it.
  if (clusters == 0 || clusters >= 65525) return DosError::GeneralFailure;
  g.clusterCount = static_cast<std::uint32_t>(clusters);
  g.fatBits = clusters < 4085 ? 12 : 16;
  // A FAT12 entry takes one and a half bytes, rounded up, and two reserved entries precede cluster
  // 2. For 2847 clusters that is (2849 * 3 + 1) / 2 = 4274 bytes, which fits in 9 sectors of 512.
  const std::uint64_t fatBytes =
      g.fatBits == 12 ? ((clusters + 2) * 3 + 1) / 2 : (clusters + 2) * 2;
  if (fatBytes > std::uint64_t{g.sectorsPerFat} * bps) return DosError::GeneralFailure;
  g.rootOffset = rootStart * bps;
  g.dataOffset = dataStart * bps;
  return g;
}

}  // namespace platform
