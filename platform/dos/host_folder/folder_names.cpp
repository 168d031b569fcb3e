#include "platform/dos/host_folder/folder_names.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include "platform/dos/name_characters.h"
#include "platform/pc/cp437.h"

namespace platform {
namespace {

// A name typed at the keyboard holds code page 437 bytes (0x81 is u-umlaut) where host names
// are UTF-8: a name that is not UTF-8 is also looked for as the characters it shows.
std::optional<std::string> typedNameAsUtf8(std::string_view name) {
  bool utf8 = true;
  for (std::string_view rest = name; !rest.empty() && utf8;) {
    const NameCharacter character = firstCharacter(rest);
    utf8 = character.value < kNotUtf8;
    rest.remove_prefix(character.bytes);
  }
  if (utf8) return std::nullopt;
  std::string shown;
  for (const unsigned char byte : name) {
    if (byte < 0x80) {
      shown += static_cast<char>(byte);
    } else {
      appendUtf8(shown, cp437Glyph(byte));
    }
  }
  return shown;
}

}  // namespace

std::optional<std::string> FolderNameCache::findIgnoringCase(const std::string& hostDir,
                                                             const std::string& name) {
  const Listing* found = listing(hostDir);
  if (!found) return std::nullopt;
  for (const std::string& entry : found->names) {
    if (sameIgnoringCase(entry, name)) return entry;
  }
  if (const std::optional<std::string> shown = typedNameAsUtf8(name)) {
    for (const std::string& entry : found->names) {
      if (sameIgnoringCase(entry, *shown)) return entry;
    }
  }
  return std::nullopt;
}

const FolderNameCache::Listing* FolderNameCache::listing(const std::string& hostDir) {
  // File times are coarse (a few milliseconds), so a listing read too soon after the
  // folder's last change is not trusted: a change in the same instant would not show.
  constexpr long long kSettledMs = 50;
  struct stat info;
  if (stat(hostDir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return nullptr;
  auto it = listings_.find(hostDir);
  if (it != listings_.end() && it->second.settled && it->second.inode == info.st_ino &&
      it->second.modifiedSeconds == info.st_mtim.tv_sec &&
      it->second.modifiedNanos == info.st_mtim.tv_nsec) {
    return &it->second;
  }
  if (it == listings_.end() && listings_.size() >= kMaxFolders) listings_.clear();
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const long long ageMs = (now.tv_sec - info.st_mtim.tv_sec) * 1000LL +
                          (now.tv_nsec - info.st_mtim.tv_nsec) / 1'000'000;
  Listing& listing = listings_[hostDir];
  listing = Listing{info.st_ino, info.st_mtim.tv_sec, info.st_mtim.tv_nsec, ageMs > kSettledMs, {}};
  if (DIR* dir = opendir(hostDir.c_str())) {
    while (dirent* entry = readdir(dir)) listing.names.emplace_back(entry->d_name);
    closedir(dir);
  }
  return &listing;
}

}  // namespace platform
