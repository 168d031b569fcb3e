#pragma once
// What the archive tests share: a scratch drive C: in a temporary folder, the committed
// fixtures as drive D:, the host root as Z:, header byte builders and a whole walk.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "vq9av/archives.h"

namespace vq9av::testing {

using Bytes = std::vector<std::uint8_t>;

inline const std::string kFixtures = VELLICOR_SOURCE_DIR "/vq9av/tests/fixtures";

inline void put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
inline void put32(Bytes& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
inline void putText(Bytes& b, const std::string& text) {
  b.insert(b.end(), text.begin(), text.end());
}
inline void putZeros(Bytes& b, std::size_t count) {
  b.insert(b.end(), count, 0);
}

inline Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

class ScratchDrive {
 public:
  ScratchDrive() {
    char pattern[] = "/tmp/vq9av-test-XXXXXX";
    root_ = mkdtemp(pattern);
  }
  ~ScratchDrive() { std::system(("rm -rf '" + root_ + "'").c_str()); }
  ScratchDrive(const ScratchDrive&) = delete;
  ScratchDrive& operator=(const ScratchDrive&) = delete;

  const std::string& root() const { return root_; }
  void write(const std::string& name, const Bytes& bytes) const {
    std::ofstream(root_ + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // C: the scratch folder (current), D: the fixtures, Z: the host root.
  platform::DriveMap drives() const {
    platform::DriveMap map;
    map.map(2, root_);
    map.map(3, kFixtures);
    map.map(25, "/");
    return map;
  }

 private:
  std::string root_;
};

// One entry as the getters give it.
struct Listed {
  std::string name;  // the first min(length, 12) characters
  std::int16_t nameLength = 0;
  std::int32_t originalSize = 0, compressedSize = 0;
  std::int16_t month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  std::int32_t crc = 0;
  std::string method;
  std::string fullName;  // the whole name, for comparing with a peer's listing
};

struct Walk {
  int firstStatus = 0;
  int endStatus = 0;
  std::vector<Listed> entries;
};

inline Listed currentEntry(const Archives& archives) {
  Listed e;
  std::string field(12, ' ');
  archives.ARCNAME(field, e.nameLength);
  e.name = field.substr(0, std::min<std::size_t>(12, e.nameLength > 0 ? e.nameLength : 0));
  archives.ARCSIZES(e.originalSize, e.compressedSize);
  archives.ARCDATE(e.month, e.day, e.year);
  archives.ARCTIME(e.hour, e.minute, e.second);
  archives.ARCCRC(e.crc);
  archives.ARCMETHOD(e.method);
  e.fullName = archives.cursor().entry.name;
  return e;
}

// The viewer's order of calls: ARCFIRST, then while the status is 0 the getters and
// ARCNEXT, and ARCCLOSE at the end. limit bounds a walk that would not end.
inline Walk walkArchive(Archives& archives, const std::string& name, std::size_t limit = 100000) {
  Walk walk;
  int status = 0;
  archives.ARCFIRST(name, "*.*", status);
  walk.firstStatus = status;
  while (status == 0 && walk.entries.size() < limit) {
    walk.entries.push_back(currentEntry(archives));
    archives.ARCNEXT(status);
  }
  walk.endStatus = status;
  archives.ARCCLOSE();
  return walk;
}

}  // namespace vq9av::testing
