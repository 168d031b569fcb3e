// Directory search of the DOS: the searches alive at once, each a search of its drive.
#include <algorithm>
#include <cctype>

#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace platform {
namespace {

// Enough for a tree walk that keeps one search per level, as DOS's did, without letting
// abandoned searches hold host folders open without end.
constexpr std::size_t kMaxLiveSearches = 128;

// Low byte first, as DOS structures hold numbers. The string must already reach past the last byte
// written.
void put16(std::string& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  put16(bytes, at, value & 0xFFFF);
  put16(bytes, at + 2, value >> 16);
}

bool hasDrive(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

// "C:\DOCS\*.TXT" -> "C:\DOCS\" and "*.TXT"; "C:*.TXT" -> "C:" and "*.TXT".
void splitPattern(const std::string& pattern, std::string& folder, std::string& last) {
  const std::size_t cut = pattern.find_last_of("\\/");
  // Without a separator the cut falls after a drive prefix, or at 0, which leaves the folder empty
  // and so means the current directory.
  const std::size_t split = cut != std::string::npos ? cut + 1 : hasDrive(pattern) ? 2 : 0;
  folder = pattern.substr(0, split);
  last = pattern.substr(split);
}

}  // namespace

// Lays the entry out as DOS's 43-byte transfer area: attributes at 21, time at 22, date at 24,
// size at 26 and name from 30. The search id takes the first four bytes, where searchIdOfDta finds
// it again.
std::string FindData::toDta() const {
  std::string dta(43, '\0');
  put32(dta, 0, searchId);
  dta[21] = static_cast<char>(attributes);
  put16(dta, 22, dosTime);
  put16(dta, 24, dosDate);
  put32(dta, 26, size);
  // At most 12 of the 13 name bytes are filled, so a zero always ends the name. Both lengths
  // agree, which keeps the size at 43.
  dta.replace(30, std::min<std::size_t>(name.size(), 12), name.substr(0, 12));
  return dta;
}

std::uint32_t FindData::searchIdOfDta(std::string_view dta) {
  if (dta.size() != 43) return 0;
  std::uint32_t id = 0;
  // Reads from the highest byte down to undo put32: bytes 34 12 00 00 (hex) give 0x1234.
  for (int i = 3; i >= 0; --i) id = id << 8 | static_cast<unsigned char>(dta[i]);
  return id;
}

// Looking a search up also stamps it as used. The pointer holds only until the search is erased
// from searches_.
Dos::Search* Dos::liveSearch(std::uint32_t id) {
  auto it = searches_.find(id);
  if (it == searches_.end()) return nullptr;
  it->second->lastUse = ++searchClock_;
  return it->second.get();
}

DosError Dos::findFirst(const std::string& pattern, std::uint8_t mask, FindData& found,
                        FindDetail detail) {
  std::string folder, last;
  splitPattern(pattern, folder, last);
  DosResult<DrivePath> path = drivePathOf(folder);
  // A bad folder is PathNotFound whatever went wrong in it; only an unmapped drive keeps its own
  // error.
  if (!path)
    return path.error() == DosError::InvalidDrive ? DosError::InvalidDrive : DosError::PathNotFound;
  // A pattern that ends in a separator or is just "C:" names no file to look for.
  if (last.empty()) return DosError::FileNotFound;
  auto listing = driveOf_[path->drive]->search(path->parts, last, mask, detail);
  if (!listing) return listing.error();
  auto search = std::make_unique<Search>();
  search->drive = std::move(*listing);
  const std::uint32_t id = nextSearchId_++;
  // On wrapping round, 0 is skipped, because searchIdOfDta returns it for an area of the wrong
  // size.
  if (nextSearchId_ == 0) nextSearchId_ = 1;
  searches_[id] = std::move(search);
  if (searches_.size() > kMaxLiveSearches) {
    auto oldest = std::min_element(searches_.begin(), searches_.end(), [](auto& a, auto& b) {
      return a.second->lastUse < b.second->lastUse;
    });
    if (oldest->first != id) searches_.erase(oldest);
  }
  found.searchId = id;
  // The first entry comes by the same path as later ones, so a search without a match is erased at
  // once and gives NoMoreFiles.
  return findNext(found);
}

DosError Dos::findNext(FindData& found) {
  const std::uint32_t id = found.searchId;
  Search* search = liveSearch(id);
  if (!search) return DosError::NoMoreFiles;
  if (search->drive->next(found)) {
    // Set again from the saved copy, since the drive fills found and does not keep the id for the
    // DOS.
    found.searchId = id;
    return DosError::None;
  }
  searches_.erase(id);
  return DosError::NoMoreFiles;
}

// Works only while the search lives: once findNext has returned NoMoreFiles, its last entry can no
// longer be asked about.
DosError Dos::findDetails(FindData& found) {
  Search* search = liveSearch(found.searchId);
  if (!search) return DosError::NoMoreFiles;
  return search->drive->details(found);
}

}  // namespace platform
