// DOS file handles on the files their drives open.
#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace platform {

// Takes the lowest free number from 5 up, because DOS programs expect 0 to 4 to be the standard
// devices. When all are taken, the file passed in is destroyed on return, which closes it.
DosResult<int> Dos::addHandle(std::unique_ptr<DriveFile> file) {
  for (int h = 5; h < 5 + kMaxOpenFiles; ++h) {
    if (!files_.count(h)) {
      files_[h] = std::move(file);
      return h;
    }
  }
  return DosError::TooManyOpenFiles;
}

DosResult<int> Dos::open(const std::string& dosPath, OpenMode mode) {
  auto path = drivePathOf(dosPath);
  if (!path) return path.error();
  auto file = driveOf_[path->drive]->open(path->parts, mode);
  if (!file) return file.error();
  // A full table is noticed only here, after the drive has opened the file.
  return addHandle(std::move(*file));
}

DosResult<int> Dos::create(const std::string& dosPath) {
  auto path = drivePathOf(dosPath);
  if (!path) return path.error();
  // Checked before the drive is asked, because create empties an existing file: failing later in
  // addHandle would already have cost its contents.
  if (files_.size() >= static_cast<std::size_t>(kMaxOpenFiles)) return DosError::TooManyOpenFiles;
  auto file = driveOf_[path->drive]->create(path->parts);
  if (!file) return file.error();
  return addHandle(std::move(*file));
}

DosResult<std::size_t> Dos::read(int handle, void* buffer, std::size_t count) {
  auto it = files_.find(handle);
  if (it == files_.end()) return DosError::InvalidHandle;
  return it->second->read(buffer, count);
}

DosResult<std::size_t> Dos::write(int handle, const void* buffer, std::size_t count) {
  auto it = files_.find(handle);
  if (it == files_.end()) return DosError::InvalidHandle;
  return it->second->write(buffer, count);
}

DosResult<std::int64_t> Dos::seek(int handle, std::int64_t offset, SeekOrigin origin) {
  auto it = files_.find(handle);
  if (it == files_.end()) return DosError::InvalidHandle;
  return it->second->seek(offset, origin);
}

// Gives -1 both for an unknown handle and for a file without a host descriptor.
int Dos::hostDescriptor(int handle) const {
  const auto it = files_.find(handle);
  return it == files_.end() ? -1 : it->second->hostDescriptor();
}

DosError Dos::close(int handle) {
  // Erasing the entry destroys the DriveFile and so closes it; the number is then free for the
  // next open.
  return files_.erase(handle) ? DosError::None : DosError::InvalidHandle;
}

}  // namespace platform
