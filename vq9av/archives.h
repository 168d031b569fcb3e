#pragma once
// ARCHIVES: walks the entry headers of an ARC, PAK, LZH, ZIP, ZOO or ARJ archive and hands
// out one entry at a time. It reads each entry's own header (never the compressed data,
// never a central directory) and jumps from header to header by the sizes in it (ZOO: by
// its pointers). One archive is open at a time; its state is the ArchiveCursor.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "vq9av/archive_entry.h"
#include "vq9av/file_access.h"
#include "vq9av/zip_central_directory.h"

namespace vq9av {

struct ArchiveCursor {
  int handle = 0;  // 0: no archive open
  ArchiveKind kind = ArchiveKind::None;
  std::string pattern;                          // 12 characters, blank-padded
  std::int64_t offset = 0;                      // where the current header starts
  std::vector<std::uint8_t> header;             // the bytes read at the current header offset
  ArchiveEntry entry;                           // the current header decoded
  std::unordered_set<std::int64_t> zooVisited;  // ZOO entries seen: a chain never loops
  // ZIP: the central directory, read at the first entry that needs it (looked: tried once).
  std::optional<ZipCentralDirectory> zipDirectory;
  bool zipDirectoryLooked = false;
  std::int64_t nextByDirectory = -1;  // the next header when the current entry was mended
};

class Archives {
 public:
  explicit Archives(platform::Dos& dos) : files_(dos) {}
  ~Archives() { ARCCLOSE(); }
  Archives(const Archives&) = delete;
  Archives& operator=(const Archives&) = delete;

  // Opens the archive and makes its first listable entry current.
  void ARCFIRST(const std::string& archiveName, const std::string& pattern, int& status);
  // Makes the next listable entry current; does nothing unless status is 0.
  void ARCNEXT(int& status);
  void ARCCLOSE();

  // The getters read the current entry; they are valid while the status is 0.
  // nameField (12 characters, blank-filled by the caller) gets the first min(length, 12)
  // characters of the name; nameLength is the full length, 0 for an entry not listed.
  void ARCNAME(std::string& nameField, std::int16_t& nameLength) const;
  void ARCSIZES(std::int32_t& originalSize, std::int32_t& compressedSize) const;
  void ARCDATE(std::int16_t& month, std::int16_t& day, std::int16_t& year) const;
  void ARCTIME(std::int16_t& hour, std::int16_t& minute, std::int16_t& second) const;
  void ARCCRC(std::int32_t& crc) const;
  void ARCMETHOD(std::string& method) const;

  const ArchiveCursor& cursor() const { return cursor_; }
  FileAccess& files() { return files_; }

 private:
  std::string withExtensionSearch(std::string name);
  int readHeaderAt(std::int64_t offset);
  int loadWholeHeader(std::int64_t offset);
  int openFirstHeader();
  int settleOn(std::int64_t offset, bool& listable);
  bool entryListable() const;
  void mendFromZipDirectory(std::int64_t offset);

  FileAccess files_;
  ArchiveCursor cursor_;
};

}  // namespace vq9av
