// ARC family (ARC and PAK): a 29-byte header (25 for method 1, which has no original
// size), then the compressed data.
#include "vq9av/kind_readers.h"

namespace vq9av {

namespace {

constexpr std::uint8_t kArcMarker = 0x1A;

std::size_t arcHeaderLength(const HeaderView& h) {
  return h.byte(1) == 1 ? 25 : 29;
}

bool arcSignature(const HeaderView& h, bool) {
  return h.has(0, 2) && h.byte(0) == kArcMarker && h.byte(1) != 0;
}

std::size_t arcNeeds(const HeaderView& h) {
  return arcHeaderLength(h);
}

ArchiveEntry arcDecode(const HeaderView& h) {
  ArchiveEntry entry;
  entry.name = h.cString(2, 13);
  if (entry.name.size() > 12) entry.name.resize(12);  // no NUL in the 13 bytes: 12
  entry.compressedSize = h.s32(15);
  entry.originalSize = h.byte(1) == 1 ? entry.compressedSize : h.s32(25);
  entry.stamp = stampOfDosWords(h.u16(19), h.u16(21));
  entry.crc = h.u16(23);
  entry.method = arcMethodText(h.byte(1));
  return entry;
}

NextHeader arcNext(const HeaderView& h, std::int64_t at) {
  const std::int64_t end = at + static_cast<std::int64_t>(arcHeaderLength(h));
  return {end + h.s32(15), end};
}

}  // namespace

const KindReader kArcReader{arcSignature, arcNeeds, arcDecode, arcNext};

}  // namespace vq9av
