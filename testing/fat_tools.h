#pragma once
// The host's FAT tools as the tests call them (header-only).

#include <filesystem>
#include <string>

namespace vellicor_testing {

// fsck.fat is in /usr/sbin, which a user's PATH may not hold.
inline std::string fsckFat() {
  return std::filesystem::exists("/usr/sbin/fsck.fat") ? "/usr/sbin/fsck.fat" : "fsck.fat";
}

}  // namespace vellicor_testing
