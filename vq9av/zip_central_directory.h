#pragma once
// The central directory of a ZIP archive, read only for an entry whose local header leaves
// its sizes and CRC out: written by a streaming writer (flag bit 3, the sizes in a data
// descriptor after the data) or with Zip64 sizes (0xFFFFFFFF, the real sizes in an extra
// field). Such an entry takes its sizes and CRC from the directory's record of the same
// local-header offset, and the walk goes on at the next local header the directory names.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "vq9av/file_access.h"

namespace vq9av {

struct ZipCentralRecord {
  std::string name;
  std::uint64_t compressedSize = 0;
  std::uint64_t originalSize = 0;
  std::uint32_t crc = 0;
};

class ZipCentralDirectory {
 public:
  // Reads the directory from the end-of-directory record (or its Zip64 form) of the open
  // file; nothing when there is none or it does not hold together (a cut archive).
  static std::optional<ZipCentralDirectory> read(FileAccess& files, int handle);

  // The record whose local header is at offset; null when none is.
  const ZipCentralRecord* recordAt(std::int64_t localOffset) const;
  // The next local header after the one at offset; the directory's own start after the last.
  std::int64_t nextAfter(std::int64_t localOffset) const;

  std::size_t size() const { return records_.size(); }

 private:
  std::map<std::int64_t, ZipCentralRecord> records_;
  std::int64_t start_ = 0;
};

// A 64-bit ZIP size as the walk's signed 32-bit field: one that fits 32 bits is read as a
// local header's field is; a larger one holds the largest value, which the listing's
// number fields show as an overflow.
std::int32_t zipSizeField(std::uint64_t size);

}  // namespace vq9av
