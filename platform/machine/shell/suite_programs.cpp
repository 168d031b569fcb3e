#include "platform/machine/shell/suite_programs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

#include "platform/dos/dos.h"
#include "platform/dos/suite_config.h"

namespace platform {
namespace {

constexpr std::string_view kExe = ".EXE";

// The first line of the configuration file; "" when there is none to read (the command
// then finds no program of the suite, as on a machine without the suite).
std::string installationDrive(Dos& dos) {
  const auto line = readSuiteConfigLine(dos);
  return line && *line ? **line : std::string();
}

// Letters, digits, "_" and "-" only: no drive, no folder, no wildcard, no dot.
bool isPlainName(std::string_view name) {
  if (name.empty()) return false;
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (!std::isalnum(c) && c != '_' && c != '-') return false;
  }
  return true;
}

bool endsWithExe(std::string_view name) {
  if (name.size() <= kExe.size()) return false;
  const std::string_view tail = name.substr(name.size() - kExe.size());
  for (std::size_t i = 0; i < kExe.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(tail[i])) != kExe[i]) return false;
  }
  return true;
}

bool isExecutableFile(const std::string& hostPath) {
  struct stat info;
  return stat(hostPath.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         access(hostPath.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> findSuiteProgram(Dos& dos, std::string_view name) {
  if (endsWithExe(name)) name.remove_suffix(kExe.size());
  if (!isPlainName(name)) return std::nullopt;
  const std::string drive = installationDrive(dos);
  // One letter, as the hand-over reads it; anything else names no folder of ours.
  if (drive.size() != 1 || !std::isalpha(static_cast<unsigned char>(drive[0]))) return std::nullopt;
  const std::string base = drive + ":\\vqhome\\" + std::string(name);
  // The loader's order: the name with ".EXE", then the bare name (host programs have none).
  for (const std::string& candidate : {base + std::string(kExe), base}) {
    const DosResult<std::string> host = dos.existingHostPath(candidate);
    if (host && isExecutableFile(host.value())) return host.value();
  }
  return std::nullopt;
}

}  // namespace platform
