// Host directory entries as DOS sees them.
#include "platform/dos/host_folder/host_entry.h"

#include <time.h>
#include <unistd.h>

namespace platform {

// Turns host stat results into DOS attribute bits, packed date and time words and a 32-bit size.
// Nothing here reads the disk, so callers stat first. Values DOS cannot hold are clipped to the
// nearest limit, not wrapped.
bool isHiddenName(std::string_view name) {
  return !name.empty() && name[0] == '.' && name != "." && name != "..";
}

namespace {

// The write permission bit that applies to this process (root: any of them).
bool writable(const struct stat& info) {
  const uid_t user = geteuid();
  if (user == 0) return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  // The first class that fits decides alone: an owner with mode 0060 gets read-only, even when the
  // group may write.
  if (info.st_uid == user) return (info.st_mode & S_IWUSR) != 0;
  if (info.st_gid == getegid()) return (info.st_mode & S_IWGRP) != 0;
  return (info.st_mode & S_IWOTH) != 0;
}

}  // namespace

std::uint8_t attributesOfStat(const struct stat& info, std::string_view name) {
  std::uint8_t attributes = isHiddenName(name) ? kAttrHidden : 0;
  // Returning early keeps the read-only bit off folders, whatever their permissions.
  if (S_ISDIR(info.st_mode)) return attributes | kAttrDirectory;
  if (S_ISLNK(info.st_mode)) return attributes | kAttrArchive;  // a link whose target is gone
  if (!S_ISREG(info.st_mode)) return attributes | kAttrSystem;
  attributes |= kAttrArchive;
  if (!writable(info)) attributes |= kAttrReadOnly;
  return attributes;
}

void setTimeStamp(FindData& data, std::int64_t unixSeconds) {
  data.modified = unixSeconds;
  const time_t at = static_cast<time_t>(unixSeconds);
  tm local{};
  const bool known = localtime_r(&at, &local) != nullptr;
  const int year = local.tm_year + 1900;
  if (!known || year < 1980) {
    data.dosDate = (1 << 5) | 1;  // 01-01-1980 00:00
    data.dosTime = 0;
    return;
  }
  // The year has seven bits, so 127 (2107) is the last; 29 means 58 seconds.
  if (year > 2107) {
    data.dosDate = static_cast<std::uint16_t>((127 << 9) | (12 << 5) | 31);
    data.dosTime = static_cast<std::uint16_t>((23 << 11) | (59 << 5) | 29);
    return;
  }
  // 15 March 2024 packs as 44, 3, 15: 0x586F.
  data.dosDate =
      static_cast<std::uint16_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  // Five bits hold seconds in twos: 13:45:31 gives 0x6DAF, read back as 13:45:30.
  data.dosTime =
      static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
}

std::uint32_t dosSizeOf(std::int64_t size) {
  if (size < 0) return 0;
  // Without this, 5 GiB would wrap to 1 GiB.
  if (size > 0xFFFFFFFFLL) return 0xFFFFFFFFu;
  return static_cast<std::uint32_t>(size);
}

}  // namespace platform
