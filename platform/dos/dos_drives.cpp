// The one place that knows the kinds of drive: a letter mapped to a disk image is a FAT
// image drive, any other a host folder.
#include "platform/dos/drive.h"
#include "platform/dos/fat/fat_image_drive.h"
#include "platform/dos/host_folder/host_folder_drive.h"

namespace platform {

std::unique_ptr<Drive> makeDrive(const DriveMap& drives, int drive) {
  if (drives.isImage(drive)) return std::make_unique<FatImageDrive>(drives.root(drive));
  return std::make_unique<HostFolderDrive>(drives.root(drive));
}

}  // namespace platform
