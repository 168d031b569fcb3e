#include "platform/commands/suite_programs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "platform/dos.h"

namespace platform {
namespace {

constexpr std::string_view kConfigFile = "C:\\VQ9.CFG";
constexpr std::string_view kExe = ".EXE";
// The most of its first line that is read, as the hand-over reads it.
constexpr std::size_t kConfigLineLimit = 255;

// The first line of the configuration file, without its line end and up to
// kConfigLineLimit bytes; "" when there is none. Nothing past the bound is read.
std::string installationDrive(Dos& dos) {
  const DosResult<int> handle = dos.open(std::string(kConfigFile), OpenMode::Read);
  if (!handle) return "";
  std::string line;
  char buffer[64];
  for (;;) {
    const DosResult<std::size_t> got = dos.read(handle.value(), buffer, sizeof buffer);
    if (!got || got.value() == 0) break;
    line.append(buffer, got.value());
    if (line.find_first_of("\r\n") != std::string::npos || line.size() >= kConfigLineLimit) break;
  }
  dos.close(handle.value());
  return line.substr(0, std::min(line.find_first_of("\r\n"), kConfigLineLimit));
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

std::vector<std::string> splitArguments(std::string_view arguments) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (const char ch : arguments) {
    if (ch == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && (ch == ' ' || ch == '\t')) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += ch;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace platform
