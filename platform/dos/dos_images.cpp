// Where the DOS meets its image drives: which paths lie on one, and the label query.
#include <cctype>

#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"
#include "platform/dos/fat/image_drives.h"

namespace platform {

// No value means that the path is not on an image drive. A bad path on one still gives a value,
// with its error set.
std::optional<ImagePath> Dos::imagePathOf(const std::string& dosPath) const {
  ImagePath path;
  path.drive = currentDrive_;
  std::string rest = dosPath;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    path.drive = std::toupper(static_cast<unsigned char>(rest[0])) - 'A';
    rest = rest.substr(2);
  }
  if (!drives_.isImage(path.drive)) return std::nullopt;
  const bool absolute = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
  // A relative path starts from that drive's own directory: with B: at DOCS, "B:X" gives DOCS, X.
  if (!absolute) path.parts = currentDirs_[path.drive];
  for (const std::string& part : splitDosPath(rest)) {
    if (part == ".") continue;
    if (part == "..") {
      // Going above the root records the error but the loop runs on, so check error before using
      // parts.
      if (path.parts.empty()) path.error = DosError::PathNotFound;
      if (!path.parts.empty()) path.parts.pop_back();
      continue;
    }
    path.parts.push_back(part);
  }
  return path;
}

std::optional<std::string> Dos::volumeLabel(int drive) {
  if (!drives_.isImage(drive)) return std::nullopt;
  return images_->label(drive);
}

}  // namespace platform
