// DOS file handles on host file descriptors.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos.h"
#include "platform/dos_entry.h"
#include "platform/dos_internal.h"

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

int freeHandle(const std::map<int, int>& handles,
               const std::map<int, std::unique_ptr<FatFile>>& imageFiles) {
  for (int h = 5; h < 5 + Dos::kMaxOpenFiles; ++h) {
    if (!handles.count(h) && !imageFiles.count(h)) return h;
  }
  return -1;
}

}  // namespace

DosResult<int> Dos::open(const std::string& dosPath, OpenMode mode) {
  if (auto image = imagePathOf(dosPath)) {
    auto file = images_->open(*image, mode);
    if (!file) return file.error();
    const int handle = freeHandle(handles_, imageFiles_);
    if (handle < 0) return DosError::TooManyOpenFiles;
    imageFiles_[handle] = std::make_unique<FatFile>(std::move(*file));
    return handle;
  }
  auto host = existingHostPath(dosPath);
  if (!host) return host.error();
  const int handle = freeHandle(handles_, imageFiles_);
  if (handle < 0) return DosError::TooManyOpenFiles;
  const int flags = mode == OpenMode::Read ? O_RDONLY : mode == OpenMode::Write ? O_WRONLY : O_RDWR;
  const int fd = ::open(host->c_str(), flags | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return dosErrorOfErrno(errno);
  struct stat info;
  // Only regular files: DOS cannot open a directory, and a FIFO or a device on the host
  // could block or never end.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      (mode != OpenMode::Read && writeProtected(info))) {
    ::close(fd);
    return DosError::AccessDenied;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  handles_[handle] = fd;
  return handle;
}

DosResult<int> Dos::create(const std::string& dosPath) {
  if (auto image = imagePathOf(dosPath)) return images_->refuseChange(*image, DosError::None);
  auto host = hostPath(dosPath);
  if (!host) return host.error();
  const int handle = freeHandle(handles_, imageFiles_);
  if (handle < 0) return DosError::TooManyOpenFiles;
  // A read-only file is not emptied, whoever asks (root could).
  if (struct stat info;
      stat(host->c_str(), &info) == 0 && S_ISREG(info.st_mode) && writeProtected(info)) {
    return DosError::AccessDenied;
  }
  const int fd = ::open(host->c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return dosErrorOfErrno(errno);
  handles_[handle] = fd;
  return handle;
}

DosResult<std::size_t> Dos::read(int handle, void* buffer, std::size_t count) {
  if (auto image = imageFiles_.find(handle); image != imageFiles_.end())
    return image->second->read(buffer, count);
  auto it = handles_.find(handle);
  if (it == handles_.end()) return DosError::InvalidHandle;
  for (;;) {
    const ssize_t got = ::read(it->second, buffer, count);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR)
      return dosErrorOfErrno(errno) == DosError::DriveNotReady ? DosError::DriveNotReady
                                                               : DosError::ReadFault;
  }
}

DosResult<std::size_t> Dos::write(int handle, const void* buffer, std::size_t count) {
  if (imageFiles_.count(handle)) return DosError::AccessDenied;  // opened for reading only
  auto it = handles_.find(handle);
  if (it == handles_.end()) return DosError::InvalidHandle;
  std::size_t done = 0;
  const char* bytes = static_cast<const char*>(buffer);
  while (done < count) {
    const ssize_t put = ::write(it->second, bytes + done, count - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return dosErrorOfErrno(errno) == DosError::DriveNotReady ? DosError::DriveNotReady
                                                               : DosError::WriteFault;
    }
    done += static_cast<std::size_t>(put);
  }
  return done;
}

DosResult<std::int64_t> Dos::seek(int handle, std::int64_t offset, SeekOrigin origin) {
  if (auto image = imageFiles_.find(handle); image != imageFiles_.end())
    return image->second->seek(offset, origin);
  auto it = handles_.find(handle);
  if (it == handles_.end()) return DosError::InvalidHandle;
  const int whence = origin == SeekOrigin::Start     ? SEEK_SET
                     : origin == SeekOrigin::Current ? SEEK_CUR
                                                     : SEEK_END;
  const off_t at = ::lseek(it->second, static_cast<off_t>(offset), whence);
  if (at < 0) return DosError::InvalidFunction;  // DOS: a seek before the start
  return static_cast<std::int64_t>(at);
}

DosError Dos::close(int handle) {
  if (imageFiles_.erase(handle)) return DosError::None;
  auto it = handles_.find(handle);
  if (it == handles_.end()) return DosError::InvalidHandle;
  ::close(it->second);
  handles_.erase(it);
  return DosError::None;
}

}  // namespace platform
