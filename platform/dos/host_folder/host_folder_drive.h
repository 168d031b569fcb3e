#pragma once
// A drive that is a folder of the host: each part of a DOS path is found without regard to
// case (an exact match first, then the folder's names, kept while the folder is unchanged),
// and the DOS's calls become the host's file calls.

#include <memory>
#include <optional>
#include <string>

#include "platform/dos/drive.h"
#include "platform/dos/host_folder/folder_names.h"

namespace platform {

class KernelMounts;

class HostFolderDrive : public Drive {
 public:
  explicit HostFolderDrive(std::string root);
  ~HostFolderDrive() override;

  DosResult<DriveParts> folder(const DriveParts& path) override;
  bool exists(const DriveParts& path) override;
  DosResult<std::uint8_t> attributes(const DriveParts& path) override;
  DosError setAttributes(const DriveParts& path, std::uint8_t attributes) override;
  DosError makeFolder(const DriveParts& path) override;
  DosError removeFolder(const DriveParts& path, const DriveParts& current) override;
  DosError deleteFile(const DriveParts& path) override;
  DosError replaceFile(const DriveParts& from, const DriveParts& to) override;
  DosResult<std::unique_ptr<DriveFile>> open(const DriveParts& path, OpenMode mode) override;
  DosResult<std::unique_ptr<DriveFile>> create(const DriveParts& path) override;
  DosResult<std::unique_ptr<DriveSearch>> search(const DriveParts& folder,
                                                 const std::string& pattern, std::uint8_t mask,
                                                 FindDetail detail) override;
  DosResult<DiskSpace> space() override;
  std::optional<std::string> label() override { return std::nullopt; }
  DosResult<std::string> hostPath(const DriveParts& path, bool mustExist) override;

 private:
  struct Resolved {
    DriveParts components;     // host-cased where they exist
    std::string host;          // the host path
    bool lastMissing = false;  // the last component does not exist (yet)
  };
  DosResult<Resolved> resolve(const DriveParts& path);

  std::string root_;
  FolderNameCache folderNames_;
  std::shared_ptr<const KernelMounts> kernelMounts_;  // read at the first search
};

}  // namespace platform
