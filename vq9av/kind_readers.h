#pragma once
// One reader per archive kind: the signature test, how much of a header must be in memory
// to decode it, the decoded entry, and where the next header is. The walk (archives.cpp)
// drives them; they see only the bytes read at a header offset.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vq9av/archive_entry.h"
#include "vq9av/header_view.h"

namespace vq9av {

inline constexpr std::size_t kHeaderRead = 128;         // the read at every header offset
inline constexpr std::size_t kLongestHeader = 1 << 17;  // a header beyond this is not sound

struct NextHeader {
  std::int64_t offset = 0;
  // The end of the current header: a next offset before it would walk back (a zero or
  // negative size), so the walk stops there. ZOO chains by pointer and has no such end.
  std::int64_t headerEnd = 0;
};

struct KindReader {
  // The signature test of a header; first: the archive's first header (ARCFIRST's test).
  bool (*signature)(const HeaderView& header, bool first);
  // The bytes from the header's start that decoding needs, judged from the bytes in view;
  // 0 when the header contradicts its own layout. When it is more than the view holds, the
  // walk reads that many bytes and asks again.
  std::size_t (*needs)(const HeaderView& header);
  ArchiveEntry (*decode)(const HeaderView& header);
  NextHeader (*next)(const HeaderView& header, std::int64_t at);
};

const KindReader& readerOf(ArchiveKind kind);

// The kind by the last three characters of an upper-cased name; None for any other.
ArchiveKind kindOfName(const std::string& upperName);

// ARCMETHOD's 8-character texts of the ARC family and ZIP by method number.
std::string arcMethodText(int method);
std::string zipMethodText(int method);

// The readers, one file each.
extern const KindReader kArcReader;
extern const KindReader kLzhReader;
extern const KindReader kZipReader;
extern const KindReader kZooReader;
extern const KindReader kArjReader;

// ZIP: the local header leaves its sizes and CRC to a data descriptor (flag bit 3) or to a
// Zip64 extra field (a size of 0xFFFFFFFF).
bool zipSizesElsewhere(const HeaderView& header);

// ZOO: the archive header at offset 0 and the offset of the first directory entry in it.
bool zooArchiveSignature(const HeaderView& header);
std::int64_t zooFirstEntryOffset(const HeaderView& header);

}  // namespace vq9av
