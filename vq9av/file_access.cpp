#include "vq9av/file_access.h"

#include <algorithm>

namespace vq9av {

using platform::DosError;

namespace {
// Some hundreds of ZIP headers with their (small) data; a few headers of big members.
constexpr std::size_t kReadAheadBlock = 64 << 10;
}  // namespace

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
  if (opened && readAhead_.handle == handle) readAhead_ = ReadAhead{};  // a number used again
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

bool FileAccess::readAheadHolds(int handle, std::int64_t offset, std::size_t size) const {
  if (readAhead_.handle != handle || handle == 0 || offset < readAhead_.start) return false;
  const std::int64_t end = readAhead_.start + static_cast<std::int64_t>(readAhead_.bytes.size());
  return offset + static_cast<std::int64_t>(size) <= end || (readAhead_.ended && offset <= end);
}

// Status 0 or the DOS error of the seek or the read.
int FileAccess::fillReadAhead(int handle, std::int64_t offset, std::size_t size) {
  readAhead_ = ReadAhead{};
  ++counts_.seeks;
  ++counts_.fills;
  if (auto moved = dos_.seek(handle, offset, platform::SeekOrigin::Start); !moved)
    return statusOfDosError(moved.error());
  std::vector<std::uint8_t> bytes(std::max(size, kReadAheadBlock));
  auto got = dos_.read(handle, bytes.data(), bytes.size());
  if (!got) return statusOfDosError(got.error());
  bytes.resize(*got);
  readAhead_ = ReadAhead{handle, offset, std::move(bytes), *got < std::max(size, kReadAheadBlock)};
  return 0;
}

void FileAccess::FREADAT(int handle, std::int64_t offset, std::uint8_t* buffer, std::size_t size,
                         std::size_t& bytesRead, int& status) {
  ++counts_.reads;
  bytesRead = 0;
  if (!readAheadHolds(handle, offset, size)) {
    status = fillReadAhead(handle, offset, size);
    if (status != 0) return;
  }
  const auto from = static_cast<std::size_t>(offset - readAhead_.start);
  bytesRead = std::min(size, readAhead_.bytes.size() - from);
  std::copy_n(readAhead_.bytes.begin() + static_cast<std::ptrdiff_t>(from), bytesRead, buffer);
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
  if (readAhead_.handle == handle) readAhead_ = ReadAhead{};
  dos_.close(handle);
}

}  // namespace vq9av
