#pragma once
// The mount points of the kernel's virtual file systems (/proc, /sys, ...), which a walk
// over a whole drive must not enter: they are endless, change while read, or block.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

namespace platform {

class KernelMounts {
 public:
  // Mount points as host paths ("/proc", "/sys/kernel/debug").
  explicit KernelMounts(std::unordered_set<std::string> points);
  bool isMountPoint(const std::string& hostPath) const { return points_.count(hostPath) != 0; }
  // Whether some mount point lies directly in this folder.
  bool holdsMountPoint(const std::string& hostFolder) const {
    return parents_.count(hostFolder) != 0;
  }

 private:
  std::unordered_set<std::string> points_;
  std::unordered_set<std::string> parents_;
};

// The kernel file systems among the lines of /proc/self/mountinfo.
std::shared_ptr<const KernelMounts> parseKernelMounts(std::string_view mountinfo);
// This process's, read from /proc/self/mountinfo (none when it cannot be read).
std::shared_ptr<const KernelMounts> readKernelMounts();

}  // namespace platform
