#pragma once
// Entry headers of each kind, built byte by byte from the published layouts, for tests
// that need a header no archiver writes (old ARJ, loops, cut-short headers).

#include <string>

#include "walk_support.h"

namespace vq9av::testing {

struct Member {
  std::string name = "FILE.TXT";
  std::int32_t compressed = 4;
  std::int32_t original = 9;
  std::uint16_t dosDate = (41 << 9) | (3 << 5) | 4;  // 03-04-2021
  std::uint16_t dosTime = (5 << 11) | (6 << 5) | 3;  // 05:06:06
  std::uint32_t crc = 0xBEEF;
  int method = 2;
};

inline Bytes data(const Member& m) {
  return Bytes(static_cast<std::size_t>(m.compressed > 0 ? m.compressed : 0), 'd');
}

inline Bytes arcEntry(const Member& m) {
  Bytes b{0x1A, static_cast<std::uint8_t>(m.method)};
  std::string name = m.name;
  name.resize(13, '\0');
  putText(b, name);
  put32(b, static_cast<std::uint32_t>(m.compressed));
  put16(b, m.dosDate);
  put16(b, m.dosTime);
  put16(b, m.crc & 0xFFFF);
  if (m.method != 1) put32(b, static_cast<std::uint32_t>(m.original));
  Bytes d = data(m);
  b.insert(b.end(), d.begin(), d.end());
  return b;
}

inline Bytes zipEntry(const Member& m, std::size_t extra = 0) {
  Bytes b{'P', 'K', 3, 4};
  put16(b, 20);
  put16(b, 0);
  put16(b, static_cast<std::uint32_t>(m.method));
  put16(b, m.dosTime);
  put16(b, m.dosDate);
  put32(b, m.crc);
  put32(b, static_cast<std::uint32_t>(m.compressed));
  put32(b, static_cast<std::uint32_t>(m.original));
  put16(b, static_cast<std::uint32_t>(m.name.size()));
  put16(b, static_cast<std::uint32_t>(extra));
  putText(b, m.name);
  putZeros(b, extra);
  Bytes d = data(m);
  b.insert(b.end(), d.begin(), d.end());
  return b;
}

inline Bytes zipCentralEnd() {
  Bytes b{'P', 'K', 5, 6};
  putZeros(b, 18);
  return b;
}

// ARJ: firstHeaderSize 30 (old archives) or 46 (arj 3); host 2 keeps a Unix time at 12.
inline Bytes arjHeader(const Member& m, int fileType, int firstHeaderSize, int host,
                       std::uint32_t unixTime = 0) {
  Bytes body{static_cast<std::uint8_t>(firstHeaderSize),
             11,
             1,
             static_cast<std::uint8_t>(host),
             0,
             static_cast<std::uint8_t>(m.method),
             static_cast<std::uint8_t>(fileType),
             0};
  if (host == 2) {
    put32(body, unixTime);
  } else {
    put16(body, m.dosTime);
    put16(body, m.dosDate);
  }
  put32(body, static_cast<std::uint32_t>(m.compressed));
  put32(body, static_cast<std::uint32_t>(m.original));
  put32(body, m.crc);
  putZeros(body, static_cast<std::size_t>(firstHeaderSize) - 24);
  putText(body, m.name);
  body.push_back(0);
  body.push_back(0);  // empty comment
  Bytes b{0x60, 0xEA};
  put16(b, static_cast<std::uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  put32(b, 0x12345678);  // header CRC (not read)
  put16(b, 0);           // no extended header
  if (fileType != 2) {
    Bytes d = data(m);
    b.insert(b.end(), d.begin(), d.end());
  }
  return b;
}

inline Bytes arjEnd() {
  return Bytes{0x60, 0xEA, 0, 0};
}

inline Bytes lzhLevel0(const Member& m, const std::string& method = "-lh5-") {
  Bytes b{static_cast<std::uint8_t>(22 + m.name.size()), 0};
  putText(b, method);
  put32(b, static_cast<std::uint32_t>(m.compressed));
  put32(b, static_cast<std::uint32_t>(m.original));
  put16(b, m.dosTime);
  put16(b, m.dosDate);
  b.push_back(0x20);
  b.push_back(0);
  b.push_back(static_cast<std::uint8_t>(m.name.size()));
  putText(b, m.name);
  put16(b, m.crc & 0xFFFF);
  Bytes d = data(m);
  b.insert(b.end(), d.begin(), d.end());
  return b;
}

// An extended header of LZH levels 1 and 2: type and data (its size comes before it).
struct LzhExtension {
  std::uint8_t type;
  std::string data;
};

inline void putExtensions(Bytes& b, const std::vector<LzhExtension>& exts) {
  put16(b, exts.empty() ? 0 : static_cast<std::uint32_t>(exts[0].data.size() + 3));
  for (std::size_t i = 0; i < exts.size(); ++i) {
    b.push_back(exts[i].type);
    putText(b, exts[i].data);
    put16(b, i + 1 < exts.size() ? static_cast<std::uint32_t>(exts[i + 1].data.size() + 3) : 0);
  }
}

inline std::size_t extensionsSize(const std::vector<LzhExtension>& exts) {
  std::size_t total = 0;
  for (const auto& e : exts) total += e.data.size() + 3;
  return total;
}

inline Bytes lzhLevel1(const Member& m, const std::vector<LzhExtension>& exts) {
  Bytes b{static_cast<std::uint8_t>(25 + m.name.size()), 0};
  putText(b, "-lh5-");
  put32(b,
        static_cast<std::uint32_t>(m.compressed + static_cast<std::int32_t>(extensionsSize(exts))));
  put32(b, static_cast<std::uint32_t>(m.original));
  put16(b, m.dosTime);
  put16(b, m.dosDate);
  b.push_back(0x20);
  b.push_back(1);
  b.push_back(static_cast<std::uint8_t>(m.name.size()));
  putText(b, m.name);
  put16(b, m.crc & 0xFFFF);
  b.push_back('U');
  putExtensions(b, exts);
  Bytes d = data(m);
  b.insert(b.end(), d.begin(), d.end());
  return b;
}

inline Bytes lzhLevel2(const Member& m, std::uint32_t unixTime,
                       const std::vector<LzhExtension>& exts) {
  Bytes b;
  put16(b, static_cast<std::uint32_t>(26 + extensionsSize(exts)));
  putText(b, "-lh5-");
  put32(b, static_cast<std::uint32_t>(m.compressed));
  put32(b, static_cast<std::uint32_t>(m.original));
  put32(b, unixTime);
  b.push_back(0x20);
  b.push_back(2);
  put16(b, m.crc & 0xFFFF);
  b.push_back('U');
  putExtensions(b, exts);
  Bytes d = data(m);
  b.insert(b.end(), d.begin(), d.end());
  return b;
}

// A ZOO directory entry at offset at, pointing at next.
inline Bytes zooEntry(const Member& m, std::uint32_t next, bool deleted = false) {
  Bytes b;
  put32(b, 0xFDC4A7DC);
  b.push_back(1);
  b.push_back(0);
  put32(b, next);
  put32(b, 0);
  put16(b, m.dosDate);
  put16(b, m.dosTime);
  put16(b, m.crc & 0xFFFF);
  put32(b, static_cast<std::uint32_t>(m.original));
  put32(b, static_cast<std::uint32_t>(m.compressed));
  b.push_back(1);
  b.push_back(0);
  b.push_back(deleted ? 1 : 0);
  b.push_back(0);
  put32(b, 0);
  put16(b, 0);
  std::string name = m.name;
  name.resize(13, '\0');
  putText(b, name);
  return b;
}

// A ZOO archive header (34 bytes) whose first entry is at firstEntry.
inline Bytes zooHeader(std::uint32_t firstEntry) {
  Bytes b(20, 0);
  b[0] = 'Z';
  put32(b, 0xFDC4A7DC);
  put32(b, firstEntry);
  put32(b, static_cast<std::uint32_t>(-static_cast<std::int32_t>(firstEntry)));
  b.push_back(1);
  b.push_back(0);
  return b;
}

inline Bytes joined(std::initializer_list<Bytes> parts) {
  Bytes b;
  for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
  return b;
}

}  // namespace vq9av::testing
