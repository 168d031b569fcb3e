// ZOO: an archive header at offset 0 points at the first directory entry; each entry points
// at the next, and an entry whose pointer is 0 ends the chain.
#include "vq9av/kind_readers.h"

namespace vq9av {

namespace {

constexpr std::uint8_t kZooTag[4] = {0xDC, 0xA7, 0xC4, 0xFD};
constexpr std::size_t kZooNameAt = 38;
constexpr std::size_t kZooNameWidth = 13;

bool zooEntrySignature(const HeaderView&, bool) {
  return true;
}  // entries carry no test

std::size_t zooNeeds(const HeaderView&) {
  return kZooNameAt + kZooNameWidth;
}

ArchiveEntry zooDecode(const HeaderView& h) {
  ArchiveEntry entry;
  // A name with no NUL in its 13 bytes is shown with all 13.
  if (h.byte(30) != 1) entry.name = h.cString(kZooNameAt, kZooNameWidth);
  entry.originalSize = h.s32(20);
  entry.compressedSize = h.s32(24);
  entry.stamp = stampOfDosWords(h.u16(14), h.u16(16));
  entry.crc = h.u16(18);
  return entry;
}

NextHeader zooNext(const HeaderView& h, std::int64_t) {
  return {h.s32(6), INT64_MIN};
}

}  // namespace

const KindReader kZooReader{zooEntrySignature, zooNeeds, zooDecode, zooNext};

bool zooArchiveSignature(const HeaderView& h) {
  if (!h.has(20, 8)) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    if (h.byte(20 + i) != kZooTag[i]) return false;
  }
  return true;
}

std::int64_t zooFirstEntryOffset(const HeaderView& h) {
  return h.s32(24);
}

}  // namespace vq9av
