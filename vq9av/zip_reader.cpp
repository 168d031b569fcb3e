// ZIP: the local file header of each entry, then the data. Name and extra-field lengths are
// unsigned 16-bit, as the ZIP layout defines them. A header that leaves its sizes out is
// mended from the central directory by the walk (zip_central_directory.h).
#include "vq9av/kind_readers.h"

namespace vq9av {

namespace {

constexpr std::size_t kZipFixed = 30;

bool zipSignature(const HeaderView& h, bool) {
  return h.has(0, 4) && h.byte(0) == 'P' && h.byte(1) == 'K' && h.byte(2) == 3 && h.byte(3) == 4;
}

std::size_t zipNeeds(const HeaderView& h) {
  return kZipFixed + h.u16(26);
}

ArchiveEntry zipDecode(const HeaderView& h) {
  ArchiveEntry entry;
  entry.name = h.bytes(kZipFixed, h.u16(26));
  entry.compressedSize = h.s32(18);
  entry.originalSize = h.s32(22);
  entry.stamp = stampOfDosWords(h.u16(12), h.u16(10));
  entry.crc = h.s32(14);
  entry.method = zipMethodText(h.byte(8));
  return entry;
}

NextHeader zipNext(const HeaderView& h, std::int64_t at) {
  const std::int64_t end = at + static_cast<std::int64_t>(kZipFixed) + h.u16(26) + h.u16(28);
  return {end + h.s32(18), end};
}

}  // namespace

bool zipSizesElsewhere(const HeaderView& h) {
  constexpr std::uint16_t kDataDescriptorFlag = 1 << 3;
  constexpr std::uint32_t kZip64Size = 0xFFFFFFFF;
  return (h.u16(6) & kDataDescriptorFlag) != 0 || h.u32(18) == kZip64Size ||
         h.u32(22) == kZip64Size;
}

const KindReader kZipReader{zipSignature, zipNeeds, zipDecode, zipNext};

}  // namespace vq9av
