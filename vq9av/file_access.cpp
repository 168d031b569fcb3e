#include "vq9av/file_access.h"

namespace vq9av {

using platform::DosError;

int statusOfDosError(DosError error) {
  return static_cast<int>(error);
}

bool isCriticalErrorStatus(int status) {
  return status >= kCriticalErrorBase && status <= kCriticalErrorBase + 12;
}

std::string dosNameOf(const std::string& name) {
  std::string cut = name.substr(0, name.find('\0'));
  if (cut.size() > 79) cut.resize(79);
  return cut;
}

bool FileAccess::FEXISTS(const std::string& name) {
  const std::string dosName = dosNameOf(name);
  if (dosName.empty()) return false;
  ++counts_.opens;
  auto handle = dos_.open(dosName, platform::OpenMode::Read);
  if (!handle) return false;
  dos_.close(*handle);
  return true;
}

void FileAccess::FOPENREAD(const std::string& name, int& handle, int& status) {
  handle = 0;
  const std::string dosName = dosNameOf(name);
  if (dosName.empty()) {
    status = statusOfDosError(DosError::FileNotFound);
    return;
  }
  ++counts_.opens;
  auto opened = dos_.open(dosName, platform::OpenMode::Read);
  status = statusOfDosError(opened.error());
  if (opened) handle = *opened;
}

void FileAccess::FREAD(int handle, std::uint8_t* buffer, std::size_t size, std::size_t& bytesRead,
                       int& status) {
  ++counts_.reads;
  auto got = dos_.read(handle, buffer, size);
  if (!got) {
    bytesRead = 0;
    status = statusOfDosError(got.error());
    return;
  }
  bytesRead = *got;
  status = bytesRead == size ? 0 : kStatusShortRead;
}

int FileAccess::FSEEK(int handle, std::int64_t offset) {
  ++counts_.seeks;
  return statusOfDosError(dos_.seek(handle, offset, platform::SeekOrigin::Start).error());
}

std::int64_t FileAccess::FPOS(int handle) {
  auto at = dos_.seek(handle, 0, platform::SeekOrigin::Current);
  return at ? *at : -1;
}

std::int64_t FileAccess::FSIZE(int handle) {
  ++counts_.seeks;
  auto end = dos_.seek(handle, 0, platform::SeekOrigin::End);
  return end ? *end : -1;
}

void FileAccess::FCLOSE(int handle) {
  dos_.close(handle);
}

}  // namespace vq9av
