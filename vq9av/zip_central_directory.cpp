#include "vq9av/zip_central_directory.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "vq9av/header_view.h"

namespace vq9av {

namespace {

constexpr std::size_t kEndRecord = 22;  // "PK" 5 6 and its fixed fields
constexpr std::size_t kLongestComment = 0xFFFF;
constexpr std::size_t kLocator = 20;       // the Zip64 end locator: "PK" 6 7
constexpr std::size_t kEnd64Record = 56;   // the Zip64 end record: "PK" 6 6
constexpr std::size_t kCentralFixed = 46;  // a directory record: "PK" 1 2
constexpr std::uint16_t kZip64Extra = 0x0001;
constexpr std::uint32_t kFull32 = 0xFFFFFFFF;
constexpr std::uint16_t kFull16 = 0xFFFF;

bool signatureAt(const HeaderView& v, std::size_t at, std::uint8_t third, std::uint8_t fourth) {
  return v.has(at, 4) && v.byte(at) == 'P' && v.byte(at + 1) == 'K' && v.byte(at + 2) == third &&
         v.byte(at + 3) == fourth;
}

std::uint64_t u64(const HeaderView& v, std::size_t at) {
  return static_cast<std::uint64_t>(v.u32(at)) | static_cast<std::uint64_t>(v.u32(at + 4)) << 32;
}

// Reads exactly count bytes at offset; nothing on any failure or a short read.
std::optional<std::vector<std::uint8_t>> readExactly(FileAccess& files, int handle,
                                                     std::int64_t offset, std::size_t count) {
  if (offset < 0 || files.FSEEK(handle, offset) != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(count);
  std::size_t got = 0;
  int status = 0;
  files.FREAD(handle, bytes.data(), count, got, status);
  if (status != 0 || got != count) return std::nullopt;
  return bytes;
}

struct DirectoryPlace {
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
  std::int64_t end = 0;  // the end record that names the directory: it lies before this
};

// The Zip64 end record, found through the locator just before the end record.
std::optional<DirectoryPlace> zip64Place(FileAccess& files, int handle, std::int64_t endAt) {
  const auto locator =
      readExactly(files, handle, endAt - static_cast<std::int64_t>(kLocator), kLocator);
  if (!locator) return std::nullopt;
  const HeaderView l(locator->data(), locator->size());
  if (!signatureAt(l, 0, 6, 7)) return std::nullopt;
  const std::uint64_t recordAt = u64(l, 8);
  if (recordAt > static_cast<std::uint64_t>(endAt)) return std::nullopt;
  const auto record = readExactly(files, handle, static_cast<std::int64_t>(recordAt), kEnd64Record);
  if (!record) return std::nullopt;
  const HeaderView r(record->data(), record->size());
  if (!signatureAt(r, 0, 6, 6)) return std::nullopt;
  return DirectoryPlace{u64(r, 48), u64(r, 40), static_cast<std::int64_t>(recordAt)};
}

std::optional<DirectoryPlace> directoryPlace(FileAccess& files, int handle, std::int64_t fileSize) {
  if (fileSize < static_cast<std::int64_t>(kEndRecord)) return std::nullopt;
  const std::int64_t tailSize =
      std::min<std::int64_t>(fileSize, static_cast<std::int64_t>(kEndRecord + kLongestComment));
  const std::int64_t tailAt = fileSize - tailSize;
  const auto tail = readExactly(files, handle, tailAt, static_cast<std::size_t>(tailSize));
  if (!tail) return std::nullopt;
  const HeaderView t(tail->data(), tail->size());
  // The last end record whose comment reaches no further than the file.
  for (std::size_t at = tail->size() - kEndRecord + 1; at-- > 0;) {
    if (!signatureAt(t, at, 5, 6)) continue;
    if (at + kEndRecord + t.u16(at + 20) > tail->size()) continue;
    const std::int64_t endAt = tailAt + static_cast<std::int64_t>(at);
    if (t.u16(at + 10) == kFull16 || t.u32(at + 12) == kFull32 || t.u32(at + 16) == kFull32) {
      if (auto place = zip64Place(files, handle, endAt)) return place;
    }
    return DirectoryPlace{t.u32(at + 16), t.u32(at + 12), endAt};
  }
  return std::nullopt;
}

// The Zip64 extra field holds, in this order, each of these that its 32-bit field leaves
// at 0xFFFFFFFF: original size, compressed size, local-header offset.
void takeZip64Extra(const HeaderView& extra, std::uint64_t& original, std::uint64_t& compressed,
                    std::uint64_t& offset) {
  for (std::size_t at = 0; extra.has(at, 4);) {
    const std::size_t length = extra.u16(at + 2);
    if (extra.u16(at) == kZip64Extra) {
      std::size_t f = at + 4;
      const std::size_t end = at + 4 + length;
      for (std::uint64_t* value : {&original, &compressed, &offset}) {
        if (*value != kFull32) continue;
        if (f + 8 > end || !extra.has(f, 8)) return;
        *value = u64(extra, f);
        f += 8;
      }
      return;
    }
    at += 4 + length;
  }
}

// The directory's bytes where the end record says they begin; where they do not begin with
// a directory record (zip -fz to a pipe gives the offset as 0xFFFFFFFF without a Zip64
// end record), directly before the end record, as unzip also looks for them.
std::optional<std::vector<std::uint8_t>> directoryBytes(FileAccess& files, int handle,
                                                        const DirectoryPlace& place,
                                                        std::uint64_t& offset) {
  const auto end = static_cast<std::uint64_t>(place.end);
  if (place.size == 0 || place.size > end) return std::nullopt;
  for (const std::uint64_t at : {place.offset, end - place.size}) {
    if (at > end - place.size) continue;
    auto bytes = readExactly(files, handle, static_cast<std::int64_t>(at),
                             static_cast<std::size_t>(place.size));
    if (bytes && signatureAt(HeaderView(bytes->data(), bytes->size()), 0, 1, 2)) {
      offset = at;
      return bytes;
    }
  }
  return std::nullopt;
}

}  // namespace

std::int32_t zipSizeField(std::uint64_t size) {
  if (size > kFull32) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(size));
}

std::optional<ZipCentralDirectory> ZipCentralDirectory::read(FileAccess& files, int handle) {
  const auto place = directoryPlace(files, handle, files.FSIZE(handle));
  if (!place) return std::nullopt;
  std::uint64_t start = 0;
  const auto bytes = directoryBytes(files, handle, *place, start);
  if (!bytes) return std::nullopt;
  const HeaderView d(bytes->data(), bytes->size());
  ZipCentralDirectory directory;
  directory.start_ = static_cast<std::int64_t>(start);
  for (std::size_t at = 0; at < bytes->size();) {
    if (!signatureAt(d, at, 1, 2) || !d.has(at, kCentralFixed)) break;  // the Zip64 end record
    const std::size_t nameLength = d.u16(at + 28), extraLength = d.u16(at + 30);
    const std::size_t recordLength = kCentralFixed + nameLength + extraLength + d.u16(at + 32);
    if (!d.has(at, recordLength)) return std::nullopt;
    ZipCentralRecord record;
    record.crc = d.u32(at + 16);
    record.compressedSize = d.u32(at + 20);
    record.originalSize = d.u32(at + 24);
    record.name = d.bytes(at + kCentralFixed, nameLength);
    std::uint64_t offset = d.u32(at + 42);
    const std::size_t extraAt = at + kCentralFixed + nameLength;
    takeZip64Extra(HeaderView(bytes->data() + extraAt, extraLength), record.originalSize,
                   record.compressedSize, offset);
    if (offset >= start) return std::nullopt;
    directory.records_.emplace(static_cast<std::int64_t>(offset), std::move(record));
    at += recordLength;
  }
  return directory;
}

const ZipCentralRecord* ZipCentralDirectory::recordAt(std::int64_t localOffset) const {
  const auto found = records_.find(localOffset);
  return found == records_.end() ? nullptr : &found->second;
}

std::int64_t ZipCentralDirectory::nextAfter(std::int64_t localOffset) const {
  const auto next = records_.upper_bound(localOffset);
  return next == records_.end() ? start_ : next->first;
}

}  // namespace vq9av
