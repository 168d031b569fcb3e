#include "platform/host/installed_programs.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The suite's programs, from programs.txt.
constexpr const char* kSuite[] = {
#include "suite_program_names.inc"
};

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

void linkInstalledPrograms(const std::string& runningProgram, const std::string& vqhome) {
  const std::string bin = folderOf(runningProgram);
  if (bin.size() < 4 || bin.compare(bin.size() - 4, 4, "/bin") != 0) return;
  for (const char* name : kSuite) {
    const std::string target = bin + "/" + name;
    struct stat info;
    if (stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    [[maybe_unused]] const int ignored = symlink(target.c_str(), (vqhome + "/" + name).c_str());
  }
}

std::string runningProgramPath() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace platform
