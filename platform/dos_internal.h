#pragma once
// Pieces that the DOS implementation files share.

#include <optional>
#include <string>
#include <vector>

#include "platform/dos.h"

namespace platform {

struct Dos::Resolved {
  int drive = 0;
  std::vector<std::string> components;  // host-cased where they exist
  std::string host;                     // the host path
  bool lastMissing = false;             // the last component does not exist (yet)
};

// One directory search in progress; its id travels in the first bytes of the caller's
// transfer area as DOS kept its state there.
struct Dos::Search {
  std::string hostDir;
  std::string pattern;
  std::uint8_t mask = 0;
  std::vector<std::string> names;
  std::size_t next = 0;
};

// The parts of a DOS path between "\" or "/" separators.
std::vector<std::string> splitDosPath(const std::string& path);

// The host name in hostDir that matches name: the exact name when it exists, else the
// first entry equal without regard to case.
std::optional<std::string> findComponent(const std::string& hostDir, const std::string& name);

// DosError for a host errno.
DosError dosErrorOfErrno(int error);

}  // namespace platform
