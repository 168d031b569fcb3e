/*
 * Keeps a root and a kind for each drive letter and finds the letter that holds a host path.
 * Mapping a letter again replaces both, so they must be set together.
 */
#include "platform/dos/drive_map.h"

namespace platform {

void DriveMap::map(int drive, std::string hostRoot) {
  while (hostRoot.size() > 1 && hostRoot.back() == '/') hostRoot.pop_back();
  // A number outside 0 to 25 throws here, before anything is changed.
  roots_.at(drive) = std::move(hostRoot);
  kinds_.at(drive) = DriveKind::Folder;
}

void DriveMap::mapImage(int drive, std::string imagePath) {
  roots_.at(drive) = std::move(imagePath);
  kinds_.at(drive) = DriveKind::Image;
}

bool DriveMap::mapped(int drive) const {
  return drive >= 0 && drive < 26 && roots_[drive].has_value();
}

const std::string& DriveMap::root(int drive) const {
  // Throws for an unmapped drive, so ask mapped first.
  return roots_.at(drive).value();
}

std::optional<int> DriveMap::driveOfHostPath(const std::string& hostPath, std::string* rest) const {
  std::optional<int> best;
  std::size_t bestLength = 0;
  for (int d = 0; d < 26; ++d) {
    if (!roots_[d] || kinds_[d] == DriveKind::Image) continue;
    const std::string& r = *roots_[d];
    const bool isRoot = r == "/";
    // The match must end at a slash or at the end: root "/home/a" holds "/home/a/x" but not
    // "/home/ab".
    const bool prefix = isRoot || (hostPath.compare(0, r.size(), r) == 0 &&
                                   (hostPath.size() == r.size() || hostPath[r.size()] == '/'));
    // Only a strictly longer root wins, so of two equal roots the lower letter is taken.
    if (prefix && (!best || r.size() > bestLength)) {
      best = d;
      bestLength = r.size();
    }
  }
  if (best && rest) {
    // The extra 1 skips the slash; min covers a path equal to the root, whose rest is empty.
    const std::string& r = *roots_[*best];
    *rest =
        r == "/" ? hostPath.substr(1) : hostPath.substr(std::min(hostPath.size(), r.size() + 1));
  }
  return best;
}

}  // namespace platform
