#pragma once
// Reads the committed `lsar -L` listings of the fixtures: one block per member, a line with
// the member's path and then "  Key: value" lines.

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vq9av::testing {

struct PeerEntry {
  std::string path;  // as the block's first line gives it ("SUBDIR/" for a directory)
  std::int64_t size = 0;
  std::int64_t compressedSize = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::uint32_t crc = 0;
  int crcBits = 0;
  std::string method;  // "8" for a numbered method, "-lh5-" for LZH
  bool deleted = false;
};

inline std::int64_t bytesOf(const std::string& value) {  // "1.40 KB (1400 bytes)", "0 bytes"
  const auto open = value.find('(');
  return std::stoll(open == std::string::npos ? value : value.substr(open + 1));
}

inline void takeField(PeerEntry& e, const std::string& key, const std::string& value) {
  if (key == "Size") e.size = bytesOf(value);
  if (key == "Compressed size") e.compressedSize = bytesOf(value);
  if (key == "Last modified") {
    std::sscanf(value.c_str(), "%d-%d-%d %d:%d:%d", &e.year, &e.month, &e.day, &e.hour, &e.minute,
                &e.second);
  }
  if (key.size() > 5 && key.compare(key.size() - 5, 3, "CRC") == 0) {
    e.crc = static_cast<std::uint32_t>(std::stoul(value, nullptr, 16));
    e.crcBits = std::stoi(key.substr(key.size() - 2));
  }
  if (key == "ZipCompressionMethod" || key == "ARCMethod" || key == "ARJMethod") e.method = value;
  if (key == "Compression type" && value.rfind("-l", 0) == 0) e.method = value;
  if (key == "ZooIsDeleted") e.deleted = value == "Yes";
}

inline std::vector<PeerEntry> readLsarListing(const std::string& path) {
  std::ifstream in(path);
  std::vector<PeerEntry> entries;
  std::string line;
  std::getline(in, line);  // "ARCHIVE.ZIP: Zip"
  while (std::getline(in, line)) {
    if (line.rfind("  ", 0) != 0) {
      entries.push_back({});
      entries.back().path = line.substr(0, line.rfind(": "));
      continue;
    }
    const auto colon = line.find(':');
    if (entries.empty() || colon == std::string::npos) continue;
    const std::string key = line.substr(2, colon - 2);
    const auto start = line.find_first_not_of(' ', colon + 1);
    takeField(entries.back(), key, start == std::string::npos ? "" : line.substr(start));
  }
  return entries;
}

}  // namespace vq9av::testing
