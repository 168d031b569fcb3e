#include "vq9av/archives.h"

#include <algorithm>
#include <array>

#include "vq9av/kind_readers.h"
#include "vq9av/wildmatch.h"

namespace vq9av {

namespace {

// The extension search for a name typed without ".", in this order.
constexpr std::array<const char*, 6> kExtensions{".ZIP", ".LZH", ".ARC", ".PAK", ".ZOO", ".ARJ"};
constexpr std::size_t kPatternWidth = 12;

std::string upperCased(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string withoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::string Archives::withExtensionSearch(std::string name) {
  if (name.find('.') != std::string::npos) return name;
  for (const char* extension : kExtensions) {
    if (files_.FEXISTS(name + extension)) return name + extension;
  }
  return name;
}

// Reads a header's worth at offset. A short read that brought at least one byte is no error:
// only the bytes read count as the header.
int Archives::readHeaderAt(std::int64_t offset) {
  if (offset < 0) return kStatusNotArchive;
  int status = 0;
  std::size_t got = 0;
  cursor_.header.resize(kHeaderRead);
  files_.FREADAT(cursor_.handle, offset, cursor_.header.data(), kHeaderRead, got, status);
  cursor_.header.resize(got);
  if (status == kStatusShortRead) status = got > 0 ? kStatusEntry : kStatusEndOfFile;
  return status;
}

// A header longer than the bytes read is read whole (one more read for that entry). One
// that the end of the file cuts short, or whose sizes contradict its layout, fails its
// test: no field is ever taken from beyond the bytes read.
int Archives::loadWholeHeader(std::int64_t offset) {
  const KindReader& reader = readerOf(cursor_.kind);
  std::size_t asked = kHeaderRead;
  for (;;) {
    const std::size_t need = reader.needs(HeaderView(cursor_.header.data(), cursor_.header.size()));
    if (need == 0 || need > kLongestHeader) return kStatusNotArchive;
    if (need <= cursor_.header.size()) return kStatusEntry;
    if (cursor_.header.size() < asked) return kStatusNotArchive;  // the file ended
    int status = 0;
    std::size_t got = 0;
    cursor_.header.resize(need);
    files_.FREADAT(cursor_.handle, offset, cursor_.header.data(), need, got, status);
    cursor_.header.resize(got);
    if (status > 0) return status;
    asked = need;
  }
}

// The header at offset passed its signature test: decode it; the next step goes on from
// its offset.
int Archives::settleOn(std::int64_t offset, bool& listable) {
  listable = false;
  int status = loadWholeHeader(offset);
  if (status != 0) return status;
  cursor_.entry =
      readerOf(cursor_.kind).decode(HeaderView(cursor_.header.data(), cursor_.header.size()));
  if (cursor_.kind == ArchiveKind::Zip) mendFromZipDirectory(offset);
  cursor_.offset = offset;
  listable = entryListable();
  return 0;
}

// A streamed or Zip64 ZIP entry: sizes and CRC from the directory's record at this offset
// (name, date and method stay the local header's). Without a directory, or without a
// record of the same offset and name (a cut or damaged archive), the entry stays as read.
void Archives::mendFromZipDirectory(std::int64_t offset) {
  cursor_.nextByDirectory = -1;
  if (!zipSizesElsewhere(HeaderView(cursor_.header.data(), cursor_.header.size()))) return;
  if (!cursor_.zipDirectoryLooked) {
    cursor_.zipDirectoryLooked = true;
    cursor_.zipDirectory = ZipCentralDirectory::read(files_, cursor_.handle);
  }
  if (!cursor_.zipDirectory) return;
  const ZipCentralRecord* record = cursor_.zipDirectory->recordAt(offset);
  if (record == nullptr || record->name != cursor_.entry.name) return;
  cursor_.entry.compressedSize = zipSizeField(record->compressedSize);
  cursor_.entry.originalSize = zipSizeField(record->originalSize);
  cursor_.entry.crc = static_cast<std::int32_t>(record->crc);
  cursor_.nextByDirectory = cursor_.zipDirectory->nextAfter(offset);
}

bool Archives::entryListable() const {
  const std::string& name = cursor_.entry.name;
  if (name.empty()) return false;
  return WILDMATCH(withoutTrailingBlanks(cursor_.pattern), name.substr(0, kPatternWidth));
}

int Archives::openFirstHeader() {
  int status = readHeaderAt(0);
  if (status != 0) return status;
  const HeaderView first(cursor_.header.data(), cursor_.header.size());
  std::int64_t offset = 0;
  if (cursor_.kind == ArchiveKind::Zoo) {
    if (!zooArchiveSignature(first)) return kStatusNotArchive;
    offset = zooFirstEntryOffset(first);
    status = readHeaderAt(offset);
    if (status != 0) return status;
    cursor_.zooVisited.insert(offset);
  } else if (!readerOf(cursor_.kind).signature(first, true)) {
    return kStatusNotArchive;
  }
  bool listable = false;
  status = settleOn(offset, listable);
  if (status == 0 && !listable) ARCNEXT(status);
  return status;
}

void Archives::ARCFIRST(const std::string& archiveName, const std::string& pattern, int& status) {
  ARCCLOSE();
  cursor_ = ArchiveCursor{};
  status = kStatusEntry;
  std::string kept = pattern.substr(0, kPatternWidth);
  kept.resize(kPatternWidth, ' ');
  const std::string name = withExtensionSearch(upperCased(archiveName));
  const ArchiveKind kind = kindOfName(name);
  if (kind == ArchiveKind::None) {
    status = kStatusNotArchive;
    return;
  }
  int handle = 0;
  files_.FOPENREAD(name, handle, status);
  if (status != 0) return;
  cursor_.handle = handle;
  cursor_.kind = kind;
  cursor_.pattern = kept;
  status = openFirstHeader();
  if (status != 0) ARCCLOSE();  // a failed attempt leaves no file open
}

void Archives::ARCNEXT(int& status) {
  if (status != kStatusEntry) return;
  if (cursor_.handle == 0) {
    status = kStatusEndOfFile;
    return;
  }
  const KindReader& reader = readerOf(cursor_.kind);
  bool listable = false;
  while (status == kStatusEntry && !listable) {
    const std::int64_t at = cursor_.offset;
    NextHeader next = reader.next(HeaderView(cursor_.header.data(), cursor_.header.size()), at);
    if (cursor_.nextByDirectory >= 0) next.offset = cursor_.nextByDirectory;
    if (cursor_.kind == ArchiveKind::Zoo) {
      if (next.offset == 0) {  // the end-of-chain entry
        status = kStatusEndOfFile;
        break;
      }
      if (!cursor_.zooVisited.insert(next.offset).second) {
        status = kStatusNotArchive;
        break;
      }
    } else if (next.offset < next.headerEnd) {  // a walk back would never end
      status = kStatusNotArchive;
      break;
    }
    status = readHeaderAt(next.offset);
    if (status != 0) break;
    if (!reader.signature(HeaderView(cursor_.header.data(), cursor_.header.size()), false)) {
      status = kStatusNotArchive;
      break;
    }
    status = settleOn(next.offset, listable);
  }
}

void Archives::ARCCLOSE() {
  if (cursor_.handle != 0) files_.FCLOSE(cursor_.handle);
  cursor_.handle = 0;
}

void Archives::ARCNAME(std::string& nameField, std::int16_t& nameLength) const {
  const std::string& name = cursor_.entry.name;
  nameLength = static_cast<std::int16_t>(std::min<std::size_t>(name.size(), INT16_MAX));
  const std::size_t shown = std::min({name.size(), kPatternWidth, nameField.size()});
  nameField.replace(0, shown, name, 0, shown);
}

void Archives::ARCSIZES(std::int32_t& originalSize, std::int32_t& compressedSize) const {
  originalSize = cursor_.entry.originalSize;
  compressedSize = cursor_.entry.compressedSize;
}

void Archives::ARCDATE(std::int16_t& month, std::int16_t& day, std::int16_t& year) const {
  month = cursor_.entry.stamp.month;
  day = cursor_.entry.stamp.day;
  year = cursor_.entry.stamp.year;
}

void Archives::ARCTIME(std::int16_t& hour, std::int16_t& minute, std::int16_t& second) const {
  hour = cursor_.entry.stamp.hour;
  minute = cursor_.entry.stamp.minute;
  second = cursor_.entry.stamp.second;
}

void Archives::ARCCRC(std::int32_t& crc) const {
  crc = cursor_.entry.crc;
}

void Archives::ARCMETHOD(std::string& method) const {
  method = cursor_.entry.method;
}

}  // namespace vq9av
