// LZH: each header read by its level byte (offset 20) in the public LHA layout.
//  level 0: H at 0 (bytes from offset 2 on), name of N bytes at 22, CRC-16 at 22 + N when
//           nothing follows it; DOS time and date at 15 and 17.
//  level 1: as level 0 with an OS byte and the first extended-header size after the CRC;
//           the extended headers follow the base header and count in the size at 7.
//  level 2: a 16-bit size of the whole header at 0, a Unix time at 15, the CRC-16 at 21,
//           the extended headers from 24 on; name and directory are extended headers.
// An extended header is: size (2 bytes, taken from the one before it), type, data; its
// last 2 bytes are the next one's size, 0 ending the chain.
#include "vq9av/kind_readers.h"

namespace vq9av {

namespace {

constexpr std::size_t kNameAt = 22;
constexpr std::uint8_t kExtFileName = 0x01;
constexpr std::uint8_t kExtDirectory = 0x02;
constexpr std::uint8_t kDirSeparator = 0xFF;
constexpr std::size_t kLevel2ExtAt = 24;  // the first size; the first header at 26

int levelOf(const HeaderView& h) {
  return h.byte(20);
}
std::size_t nameLength(const HeaderView& h) {
  return h.byte(21);
}
std::size_t baseLength(const HeaderView& h) {
  return static_cast<std::size_t>(h.byte(0)) + 2;
}

struct Extended {
  bool sound = true;
  bool complete = true;  // false: the chain goes on past the bytes in view
  std::size_t end = 0;   // the offset after the last extended header seen
  std::size_t total = 0;
  bool hasFileName = false;
  std::string fileName;
  std::string directory;
};

// Walks the chain whose first size is at sizeAt; limit bounds it (a level-2 header's size).
Extended walkExtended(const HeaderView& h, std::size_t sizeAt, std::size_t limit) {
  Extended ext;
  std::size_t at = sizeAt + 2;
  std::size_t size = h.u16(sizeAt);
  ext.end = at;
  while (size != 0) {
    if (size < 3 || at + size > limit) {
      ext.sound = false;
      return ext;
    }
    ext.end = at + size;
    if (!h.has(at, size)) {
      ext.complete = false;
      return ext;
    }
    const std::string data = h.bytes(at + 1, size - 3);
    if (h.byte(at) == kExtFileName) {
      ext.hasFileName = true;
      ext.fileName = data;
    } else if (h.byte(at) == kExtDirectory) {
      ext.directory = data;
    }
    ext.total += size;
    at += size;
    size = h.u16(at - 2);
  }
  return ext;
}

std::string joinedName(const Extended& ext, std::string fileName) {
  std::string dir = ext.directory;
  for (char& c : dir) {
    if (static_cast<std::uint8_t>(c) == kDirSeparator) c = '\\';
  }
  if (!dir.empty() && dir.back() != '\\') dir.push_back('\\');
  return dir + (ext.hasFileName ? ext.fileName : fileName);
}

bool lzhSignature(const HeaderView& h, bool first) {
  if (!h.has(0, 3) || h.byte(2) != '-') return false;
  if (first) return true;
  return levelOf(h) == 2 ? h.u16(0) != 0 : h.byte(0) != 0;
}

std::size_t lzhNeeds(const HeaderView& h) {
  const std::size_t n = nameLength(h);
  switch (levelOf(h)) {
    case 0:  // the name and its CRC inside the header
      return kNameAt + n + 2 <= baseLength(h) ? baseLength(h) : 0;
    case 1: {
      if (kNameAt + n + 5 > baseLength(h)) return 0;  // name, CRC, OS byte, next size
      if (!h.has(0, baseLength(h))) return baseLength(h);
      const Extended ext = walkExtended(h, baseLength(h) - 2, kLongestHeader);
      return ext.sound ? ext.end : 0;
    }
    case 2: {
      const std::size_t size = h.u16(0);
      if (size < kLevel2ExtAt + 2) return 0;
      if (!h.has(0, size)) return size;
      return walkExtended(h, kLevel2ExtAt, size).sound ? size : 0;
    }
    default:  // level 3 and above are not read
      return 0;
  }
}

ArchiveEntry lzhDecode(const HeaderView& h) {
  ArchiveEntry entry;
  entry.method = h.bytes(2, 5) + "   ";
  entry.originalSize = h.s32(11);
  const int level = levelOf(h);
  const std::size_t n = nameLength(h);
  if (level == 0) {
    entry.name = h.bytes(kNameAt, n);
    entry.compressedSize = h.s32(7);
    entry.stamp = stampOfDosWords(h.u16(17), h.u16(15));
    if (h.byte(0) == kNameAt + n) entry.crc = h.u16(kNameAt + n);
  } else if (level == 1) {
    const Extended ext = walkExtended(h, baseLength(h) - 2, kLongestHeader);
    entry.name = joinedName(ext, h.bytes(kNameAt, n));
    entry.compressedSize =
        static_cast<std::int32_t>(h.s32(7) - static_cast<std::int64_t>(ext.total));
    entry.stamp = stampOfDosWords(h.u16(17), h.u16(15));
    entry.crc = h.u16(kNameAt + n);
  } else {
    const Extended ext = walkExtended(h, kLevel2ExtAt, h.u16(0));
    entry.name = joinedName(ext, std::string());
    entry.compressedSize = h.s32(7);
    entry.stamp = stampOfUnixTime(h.u32(15));
    entry.crc = h.u16(21);
  }
  return entry;
}

NextHeader lzhNext(const HeaderView& h, std::int64_t at) {
  if (levelOf(h) == 2) {
    const std::int64_t end = at + h.u16(0);
    return {end + h.s32(7), end};
  }
  const std::int64_t base = at + static_cast<std::int64_t>(baseLength(h));
  std::int64_t end = base;
  if (levelOf(h) == 1) {
    end += static_cast<std::int64_t>(walkExtended(h, baseLength(h) - 2, kLongestHeader).total);
  }
  return {base + h.s32(7), end};
}

}  // namespace

const KindReader kLzhReader{lzhSignature, lzhNeeds, lzhDecode, lzhNext};

}  // namespace vq9av
