#pragma once
// Pieces that the DOS implementation files share.

#include <memory>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/drive.h"

namespace platform {

// One directory search in progress; its id travels in the first bytes of the caller's
// transfer area as DOS kept its state there.
struct Dos::Search {
  std::unique_ptr<DriveSearch> drive;
  std::uint64_t lastUse = 0;
};

// The parts of a DOS path between "\" or "/" separators.
std::vector<std::string> splitDosPath(const std::string& path);

}  // namespace platform
