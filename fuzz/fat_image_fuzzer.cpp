// libFuzzer target for the FAT image reader. The input is the start of an image; the rest
// of the volume that its boot sector tells (at most 4 MB) reads as zeros, so that a few
// kilobytes of boot sector, FATs and folders make a whole disk. Every folder is listed and
// every file read, with seeks, to its end or its first error. Build and run:
// tools/fuzz-fat-image.sh.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/dos/fat/fat_image.h"

namespace {

constexpr std::size_t kMaxImage = 4u << 20;

std::size_t volumeBytes(const std::uint8_t* data, std::size_t size) {
  if (size < 36) return size;
  const std::size_t sector = data[11] | data[12] << 8;
  std::size_t sectors = data[19] | data[20] << 8;
  if (sectors == 0)
    sectors = std::size_t{data[32]} | std::size_t{data[33]} << 8 | std::size_t{data[34]} << 16 |
              std::size_t{data[35]} << 24;
  if (sector == 0 || sectors > kMaxImage / sector) return size;
  return std::max(size, sector * sectors);
}

void readAll(const platform::FatVolume& volume, const platform::FatEntry& entry) {
  platform::FatFile file = volume.openFile(entry);
  char buffer[8192];
  std::size_t total = 0;
  for (;;) {
    auto got = file.read(buffer, sizeof buffer);
    if (!got || *got == 0) break;
    total += *got;
    if (total > entry.size) std::abort();  // never more than the folder says
  }
  // Back into the middle and past the end: a read there must stay within the size too.
  if (file.seek(entry.size / 2, platform::SeekOrigin::Start)) {
    auto got = file.read(buffer, sizeof buffer);
    if (got && *got > entry.size - entry.size / 2) std::abort();
  }
  if (file.seek(-1, platform::SeekOrigin::Start)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  bytes.resize(volumeBytes(data, size), '\0');
  auto volume = platform::FatVolume::open(platform::imageMemoryBytes(std::move(bytes)));
  if (!volume) return 0;
  const platform::FatVolume& v = **volume;
  (void)v.label();
  const platform::DiskSpace space = v.space();
  if (space.freeClusters > space.totalClusters) std::abort();
  // Each folder index is reached from one entry only: the folders are a tree.
  std::vector<int> reached(v.folderCount(), 0);
  for (std::size_t f = 0; f < v.folderCount(); ++f) {
    for (const platform::FatEntry& entry : v.folder(static_cast<int>(f))) {
      if (entry.name.empty()) std::abort();
      for (unsigned char c : entry.name)
        if (c < 0x20 || c == 0x7F) std::abort();
      if (entry.folder >= 0) {
        if (static_cast<std::size_t>(entry.folder) >= v.folderCount() ||
            entry.folder <= static_cast<int>(f) || reached[entry.folder]++)
          std::abort();
      } else if (!(entry.attributes & platform::kAttrDirectory)) {
        readAll(v, entry);
      }
    }
  }
  return 0;
}
