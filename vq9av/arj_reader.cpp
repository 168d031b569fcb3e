// ARJ: a main header (file type 2, followed by no data), then a header per entry followed
// by its data, and a header with body size 0 at the end. The name starts after the first
// header, whose size is the byte at offset 4 (30 in old archives, 46 from arj 3 on); an
// archive made on Unix (host byte 2) holds a Unix time where DOS holds its date and time.
#include "vq9av/kind_readers.h"

namespace vq9av {

namespace {

constexpr std::size_t kArjFixed = 28;  // id, size, first header through the CRC-32
constexpr std::uint8_t kArjMainHeader = 2;
constexpr std::uint8_t kArjHostUnix = 2;

std::size_t arjBodyEnd(const HeaderView& h) {
  return 4 + static_cast<std::size_t>(h.u16(2));
}

bool arjSignature(const HeaderView& h, bool first) {
  return h.has(0, 4) && h.byte(0) == 0x60 && h.byte(1) == 0xEA && (first || h.u16(2) != 0);
}

std::size_t arjNeeds(const HeaderView& h) {
  const std::size_t end = arjBodyEnd(h);
  return end < kArjFixed ? 0 : end;
}

std::string arjName(const HeaderView& h) {
  const std::size_t nameAt = 4 + static_cast<std::size_t>(h.byte(4));
  const std::size_t end = arjBodyEnd(h);
  if (h.byte(10) > 1 || nameAt >= end) return {};
  bool terminated = false;
  std::string name = h.cString(nameAt, end - nameAt, &terminated);
  return terminated ? name : std::string();
}

ArchiveEntry arjDecode(const HeaderView& h) {
  ArchiveEntry entry;
  entry.name = arjName(h);
  entry.compressedSize = h.s32(16);
  entry.originalSize = h.s32(20);
  entry.stamp = h.byte(7) == kArjHostUnix ? stampOfUnixTime(h.u32(12))
                                          : stampOfDosWords(h.u16(14), h.u16(12));
  entry.crc = h.s32(24);
  entry.method = std::string(1, static_cast<char>(48 + h.byte(9))) + std::string(7, ' ');
  return entry;
}

NextHeader arjNext(const HeaderView& h, std::int64_t at) {
  // Body, 4 bytes of header CRC and a 2-byte extended-header size taken to be 0.
  const std::int64_t end = at + static_cast<std::int64_t>(arjBodyEnd(h)) + 6;
  return {h.byte(10) == kArjMainHeader ? end : end + h.s32(16), end};
}

}  // namespace

const KindReader kArjReader{arjSignature, arjNeeds, arjDecode, arjNext};

}  // namespace vq9av
