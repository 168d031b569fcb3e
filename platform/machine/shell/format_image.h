#pragma once
// The image file of a drive that format works on: what is there on the host, and a new
// disk made beside it by mtools (mformat, mlabel; run without a shell, with a time limit)
// that replaces the image only when it is complete, so that a failed or interrupted format
// leaves the old image whole.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host_program.h"
#include "platform/machine/shell/format_layout.h"

namespace platform {

enum class ImageState {
  Missing,      // nothing there yet; its folder exists
  RegularFile,  // an image that can be replaced
  TooSmall,     // a regular file, not empty, smaller than the smallest disk: no disk
  ReadOnly,     // a regular file that may not be written
  NotAFile,     // a device, a folder, anything but a regular file
  NoFolder,     // its folder is gone
};

struct ImageFile {
  ImageState state = ImageState::Missing;
  std::string path;  // the file itself (a link followed)
  std::optional<std::int64_t> size;
};

ImageFile inspectImage(const std::string& path);

// An exclusive lock (flock) on the image for as long as it lives, as programs that use a
// disk image take one; heldElsewhere() when another has it (the image is in use).
class ImageLock {
 public:
  explicit ImageLock(const ImageFile& image);
  ~ImageLock();
  ImageLock(const ImageLock&) = delete;
  ImageLock& operator=(const ImageLock&) = delete;
  bool heldElsewhere() const { return heldElsewhere_; }

 private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
};

// The first sector of the image ("" when it cannot be read).
std::string readBootSector(const std::string& path);

// How the new disk comes about.
enum class FormatKind { Full, Quick };

// A new disk being made beside the image, in a temporary named after this process
// (".a.img.format-PID-XXXXXX"); removed when dropped without commit(), also when an
// interruption thrown by the wait unwinds it. Temporaries that runs of processes now gone
// left beside the image (killed outright) are removed when the next one is made.
class PendingImage {
 public:
  // wait: how the tools are waited for (the machine's wait, which hears interruptions).
  PendingImage(const ImageFile& image, HostProgramWait wait);
  ~PendingImage();
  PendingImage(const PendingImage&) = delete;
  PendingImage& operator=(const PendingImage&) = delete;

  // A full format of this layout (a new file), or a quick one over a copy of the image
  // keeping the layout of its boot sector. False when the tools fail or cannot be found.
  bool formatFull(const DiskLayout& layout, std::uint32_t serial);
  bool formatQuick(const FatGeometry& boot, std::uint32_t serial);
  // The volume label (upper case, at most 11 characters) written on the new disk.
  bool label(const std::string& label);
  // The new disk's boot sector, for its sizes.
  std::optional<FatGeometry> bootSector() const;
  // The new disk takes the image's place.
  bool commit();

 private:
  bool create();
  bool runTool(const std::vector<std::string>& argv);
  ImageFile image_;
  HostProgramWait wait_;
  std::string tempPath_;
  bool committed_ = false;
};

// True when mtools' mformat is installed.
bool formatToolAvailable();

}  // namespace platform
