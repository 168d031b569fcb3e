// A host folder as a drive: paths found without regard to case, files on host descriptors,
// searches on open host folders.
#include "platform/dos/host_folder/host_folder_drive.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/dos/host_folder/host_entry.h"
#include "platform/dos/host_folder/kernel_mounts.h"

namespace platform {

DosError dosErrorOfErrno(int error) {
  switch (error) {
    case ENOENT:
      return DosError::FileNotFound;
    case ENOTDIR:
      return DosError::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
      return DosError::AccessDenied;
    case EROFS:
      return DosError::WriteProtect;
    case EMFILE:
    case ENFILE:
      return DosError::TooManyOpenFiles;
    case EBADF:
      return DosError::InvalidHandle;
    case ENOMEM:
      return DosError::InsufficientMemory;
    case ENOSPC:
      return DosError::WriteFault;
    case EIO:
    case ENXIO:
    case ENODEV:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
      return DosError::DriveNotReady;
    default:
      return DosError::GeneralFailure;
  }
}

namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

std::string joinHost(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

std::string lastName(const DriveParts& components) {
  return components.empty() ? std::string() : components.back();
}

// The entry itself, or a link's target when there is one.
bool statFollowing(const std::string& host, struct stat& info) {
  return stat(host.c_str(), &info) == 0 || lstat(host.c_str(), &info) == 0;
}

// The host name in hostDir that matches name: the exact name when it exists, else the
// first entry equal without regard to case (from the drive's folder names).
std::optional<std::string> findComponent(FolderNameCache& names, const std::string& hostDir,
                                         const std::string& name) {
  struct stat info;
  const std::string exact = joinHost(hostDir, name);
  if (lstat(exact.c_str(), &info) == 0) return name;
  return names.findIgnoringCase(hostDir, name);
}

// A file on a host descriptor, closed with it.
class HostFile : public DriveFile {
 public:
  explicit HostFile(int fd) : fd_(fd) {}
  ~HostFile() override { ::close(fd_); }
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;

  DosResult<std::size_t> read(void* buffer, std::size_t count) override {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, count);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR)
        return dosErrorOfErrno(errno) == DosError::DriveNotReady ? DosError::DriveNotReady
                                                                 : DosError::ReadFault;
    }
  }

  DosResult<std::size_t> write(const void* buffer, std::size_t count) override {
    std::size_t done = 0;
    const char* bytes = static_cast<const char*>(buffer);
    while (done < count) {
      const ssize_t put = ::write(fd_, bytes + done, count - done);
      if (put < 0) {
        if (errno == EINTR) continue;
        return dosErrorOfErrno(errno) == DosError::DriveNotReady ? DosError::DriveNotReady
                                                                 : DosError::WriteFault;
      }
      done += static_cast<std::size_t>(put);
    }
    return done;
  }

  DosResult<std::int64_t> seek(std::int64_t offset, SeekOrigin origin) override {
    const int whence = origin == SeekOrigin::Start     ? SEEK_SET
                       : origin == SeekOrigin::Current ? SEEK_CUR
                                                       : SEEK_END;
    const off_t at = ::lseek(fd_, static_cast<off_t>(offset), whence);
    if (at < 0) return DosError::InvalidFunction;  // DOS: a seek before the start
    return static_cast<std::int64_t>(at);
  }

  int hostDescriptor() const override { return fd_; }

 private:
  int fd_;
};

// A device or a FIFO that a name finds is not even opened (opening some does something);
// what is opened is checked again on its descriptor.
bool isThereAndNoRegularFile(const std::string& hostPath) {
  struct stat info;
  return stat(hostPath.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

}  // namespace

HostFolderDrive::HostFolderDrive(std::string root) : root_(std::move(root)) {}
HostFolderDrive::~HostFolderDrive() = default;

DosResult<HostFolderDrive::Resolved> HostFolderDrive::resolve(const DriveParts& path) {
  Resolved result;
  result.components = path;
  // Find each component on the host; all but the last must be directories that exist.
  std::string host = root_;
  for (std::size_t i = 0; i < result.components.size(); ++i) {
    std::string& part = result.components[i];
    const std::optional<std::string> found = findComponent(folderNames_, host, part);
    const bool last = i + 1 == result.components.size();
    if (!found) {
      if (!last) return DosError::PathNotFound;
      result.lastMissing = true;
    } else {
      part = *found;
    }
    host = joinHost(host, part);
  }
  result.host = host;
  return result;
}

DosResult<std::string> HostFolderDrive::hostPath(const DriveParts& path, bool mustExist) {
  auto resolved = resolve(path);
  if (!resolved) return resolved.error();
  if (mustExist && resolved->lastMissing) return DosError::FileNotFound;
  return resolved->host;
}

DosResult<DriveParts> HostFolderDrive::folder(const DriveParts& path) {
  auto resolved = resolve(path);
  if (!resolved) return resolved.error();
  struct stat info;
  if (resolved->lastMissing || stat(resolved->host.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return DosError::PathNotFound;
  }
  return resolved->components;
}

bool HostFolderDrive::exists(const DriveParts& path) {
  auto host = hostPath(path, true);
  struct stat info;
  return host && stat(host->c_str(), &info) == 0;
}

DosResult<std::uint8_t> HostFolderDrive::attributes(const DriveParts& path) {
  auto resolved = resolve(path);
  if (!resolved) return resolved.error();
  if (resolved->lastMissing) return DosError::FileNotFound;
  struct stat info;
  if (!statFollowing(resolved->host, info)) return dosErrorOfErrno(errno);
  return attributesOfStat(info, lastName(resolved->components));
}

// Only R has a host form (the write permission); H is a dot name and S a kind of entry,
// so asking to change either is refused, while A, which the host does not keep, is
// accepted and ignored.
DosError HostFolderDrive::setAttributes(const DriveParts& path, std::uint8_t attributes) {
  auto resolved = resolve(path);
  if (!resolved) return resolved.error();
  if (resolved->lastMissing) return DosError::FileNotFound;
  struct stat info;
  if (!statFollowing(resolved->host, info)) return dosErrorOfErrno(errno);
  const std::uint8_t current = attributesOfStat(info, lastName(resolved->components));
  if (attributes & (kAttrVolume | kAttrDirectory)) return DosError::AccessDenied;
  const std::uint8_t fixed = kAttrHidden | kAttrSystem;
  if ((attributes & fixed) != (current & fixed)) return DosError::AccessDenied;
  if (current & (kAttrDirectory | kAttrSystem)) return DosError::None;
  const bool wantReadOnly = attributes & kAttrReadOnly;
  if (wantReadOnly == bool(current & kAttrReadOnly)) return DosError::None;
  const mode_t mode = wantReadOnly ? info.st_mode & ~kAnyWrite : info.st_mode | S_IWUSR;
  if (chmod(resolved->host.c_str(), mode & 07777) != 0) return dosErrorOfErrno(errno);
  return DosError::None;
}

DosError HostFolderDrive::makeFolder(const DriveParts& path) {
  auto resolved = resolve(path);
  if (!resolved) return resolved.error();
  if (!resolved->lastMissing || resolved->components.empty()) return DosError::AccessDenied;
  if (mkdir(resolved->host.c_str(), 0777) != 0) return dosErrorOfErrno(errno);
  return DosError::None;
}

DosError HostFolderDrive::removeFolder(const DriveParts& path, const DriveParts& current) {
  auto resolved = resolve(path);
  if (!resolved) return resolved.error();
  struct stat info;
  if (resolved->lastMissing || lstat(resolved->host.c_str(), &info) != 0 ||
      !S_ISDIR(info.st_mode)) {
    return DosError::PathNotFound;
  }
  if (resolved->components.size() <= current.size() &&
      std::equal(resolved->components.begin(), resolved->components.end(), current.begin())) {
    return DosError::CurrentDirectory;
  }
  if (rmdir(resolved->host.c_str()) != 0) return dosErrorOfErrno(errno);
  return DosError::None;
}

DosError HostFolderDrive::deleteFile(const DriveParts& path) {
  auto resolved = resolve(path);
  if (!resolved) return resolved.error();
  struct stat info;
  if (resolved->lastMissing || lstat(resolved->host.c_str(), &info) != 0) {
    return DosError::FileNotFound;
  }
  if (S_ISDIR(info.st_mode)) return DosError::AccessDenied;
  // DOS refuses to delete a read-only file (a link has no permissions of its own).
  if (!S_ISLNK(info.st_mode) &&
      (attributesOfStat(info, lastName(resolved->components)) & kAttrReadOnly)) {
    return DosError::AccessDenied;
  }
  if (unlink(resolved->host.c_str()) != 0) return dosErrorOfErrno(errno);
  return DosError::None;
}

DosError HostFolderDrive::replaceFile(const DriveParts& from, const DriveParts& to) {
  auto source = resolve(from);
  if (!source) return source.error();
  auto target = resolve(to);
  if (!target) return target.error();
  struct stat info;
  if (source->lastMissing || lstat(source->host.c_str(), &info) != 0) {
    return DosError::FileNotFound;
  }
  if (S_ISDIR(info.st_mode)) return DosError::AccessDenied;
  // A target without a write bit is read-only, as for open and create: not replaced.
  struct stat old;
  if (!target->lastMissing && stat(target->host.c_str(), &old) == 0 &&
      (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0)) {
    return DosError::AccessDenied;
  }
  // The host's rename replaces the target in one step.
  if (rename(source->host.c_str(), target->host.c_str()) != 0) return dosErrorOfErrno(errno);
  return DosError::None;
}

DosResult<std::unique_ptr<DriveFile>> HostFolderDrive::open(const DriveParts& path, OpenMode mode) {
  auto host = hostPath(path, true);
  if (!host) return host.error();
  const int flags = mode == OpenMode::Read ? O_RDONLY : mode == OpenMode::Write ? O_WRONLY : O_RDWR;
  if (isThereAndNoRegularFile(*host)) return DosError::AccessDenied;
  const int fd = ::open(host->c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return dosErrorOfErrno(errno);
  auto file = std::make_unique<HostFile>(fd);
  struct stat info;
  // Only regular files: DOS cannot open a directory, and a FIFO or a device on the host
  // could block or never end. A file without a write bit is not written, by root either.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      (mode != OpenMode::Read && writeProtected(info))) {
    return DosError::AccessDenied;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return std::unique_ptr<DriveFile>(std::move(file));
}

DosResult<std::unique_ptr<DriveFile>> HostFolderDrive::create(const DriveParts& path) {
  auto host = hostPath(path, false);
  if (!host) return host.error();
  // Only a regular file is made or emptied: whatever the name finds by the time it is
  // opened is checked on the descriptor, never blocking, before it is truncated.
  if (isThereAndNoRegularFile(*host)) return DosError::AccessDenied;
  const int fd = ::open(host->c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) return dosErrorOfErrno(errno);
  auto file = std::make_unique<HostFile>(fd);
  struct stat info;
  // A read-only file is not emptied, whoever asks (root could).
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || writeProtected(info)) {
    return DosError::AccessDenied;
  }
  if (ftruncate(fd, 0) != 0) return dosErrorOfErrno(errno);
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return std::unique_ptr<DriveFile>(std::move(file));
}

// DOS's 16-bit fields could tell at most 65535 clusters of 64 sectors of 512 bytes (2 GB);
// larger disks were reported at that size, as DOS did for them.
DosResult<DiskSpace> HostFolderDrive::space() {
  struct statvfs info;
  if (statvfs(root_.c_str(), &info) != 0) return DosError::DriveNotReady;
  const std::uint64_t total = static_cast<std::uint64_t>(info.f_blocks) * info.f_frsize;
  const std::uint64_t free = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
  DiskSpace space;
  space.bytesPerSector = 512;
  space.sectorsPerCluster = 1;
  while (space.sectorsPerCluster < 64 && total / (512ULL * space.sectorsPerCluster) > 0xFFFF) {
    space.sectorsPerCluster *= 2;
  }
  const std::uint64_t cluster = 512ULL * space.sectorsPerCluster;
  space.totalClusters =
      static_cast<std::uint16_t>(std::min<std::uint64_t>(total / cluster, 0xFFFF));
  space.freeClusters =
      static_cast<std::uint16_t>(std::min<std::uint64_t>(free / cluster, space.totalClusters));
  return space;
}

}  // namespace platform
