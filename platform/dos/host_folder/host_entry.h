#pragma once
// How a host directory entry looks to DOS: its attribute bits and its packed time stamp.

#include <sys/stat.h>

#include <cstdint>
#include <string_view>

#include "platform/dos/dos.h"

namespace platform {

// Dot-files count as hidden; "." and ".." are the folder and its parent, not hidden.
bool isHiddenName(std::string_view name);

// D for a folder, S for what is neither file nor folder (devices, pipes, sockets), R for a
// file we may not write, A for every regular file (and a link whose target is missing), H
// for a dot name.
std::uint8_t attributesOfStat(const struct stat& info, std::string_view name);

// A file without any write bit was made read-only by its owner: it is write-protected for
// everyone, root too (whom the kernel would let write it).
inline bool writeProtected(const struct stat& info) {
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Sets modified, dosDate and dosTime (local time; DOS's range 1980-2107, clipped to it).
void setTimeStamp(FindData& data, std::int64_t unixSeconds);

// DosError for a host errno.
DosError dosErrorOfErrno(int error);

// The size as DOS's 32 bits hold it (clipped).
std::uint32_t dosSizeOf(std::int64_t size);

}  // namespace platform
