/*
 * Collects the places where the kernel's own file systems are mounted, so that other code can ask
 * whether a path is such a place or holds one directly. The text of the mount table passes through
 * parseKernelMounts, which splits each line into words, tests the type and undoes the escapes in
 * the path. The constructor then derives the parent folders once, and the finished object is
 * shared as const.
 */
#include "platform/dos/host_folder/kernel_mounts.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace platform {
namespace {

// Pseudo file systems of the kernel; tmpfs and the like hold real files and are walked.
const std::unordered_set<std::string_view> kKernelTypes = {
    "proc",      "sysfs",       "devtmpfs", "devpts",   "securityfs", "cgroup",     "cgroup2",
    "pstore",    "bpf",         "debugfs",  "tracefs",  "configfs",   "fusectl",    "mqueue",
    "hugetlbfs", "binfmt_misc", "autofs",   "efivarfs", "selinuxfs",  "rpc_pipefs", "nsfs"};

// mountinfo writes blanks, tabs, newlines and backslashes in names as \ooo.
std::string unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Three characters must follow the backslash; a shorter or non-octal tail is copied as it
    // stands. "\040" gives 32, a blank.
    if (text[i] == '\\' && i + 3 < text.size()) {
      const std::string digits = text.substr(i + 1, 3);
      if (digits.find_first_not_of("01234567") == std::string::npos) {
        out += static_cast<char>(std::stoi(digits, nullptr, 8));
        i += 3;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string parentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "/proc" has its only slash at 0 and so gives "/", while "/sys/kernel/debug" gives
  // "/sys/kernel".
  if (slash == std::string::npos || slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

KernelMounts::KernelMounts(std::unordered_set<std::string> points) : points_(std::move(points)) {
  // Walks the member, because the parameter has already been moved from.
  for (const std::string& point : points_) parents_.insert(parentOf(point));
}

std::shared_ptr<const KernelMounts> parseKernelMounts(std::string_view mountinfo) {
  std::unordered_set<std::string> points;
  std::istringstream lines{std::string(mountinfo)};
  std::string line;
  while (std::getline(lines, line)) {
    // id parent major:minor root mount-point options [optional...] - type source options
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string word; fields >> word;) words.push_back(word);
    // The optional fields vary in number, so the type is found from the lone "-", which can stand
    // at word 6 at the earliest.
    std::size_t dash = 6;
    while (dash < words.size() && words[dash] != "-") ++dash;
    if (words.size() < 5 || dash + 1 >= words.size()) continue;
    if (kKernelTypes.count(words[dash + 1])) points.insert(unescape(words[4]));
  }
  return std::make_shared<const KernelMounts>(std::move(points));
}

std::shared_ptr<const KernelMounts> readKernelMounts() {
  std::ifstream file("/proc/self/mountinfo");
  std::stringstream text;
  text << file.rdbuf();
  return parseKernelMounts(text.str());
}

}  // namespace platform
