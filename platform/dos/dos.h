#pragma once
// The DOS of the stand-in PC: current drive and directory, DOS paths split into the parts
// a drive looks up, file handles, directory searches, attributes and directories. Each
// mapped letter is a Drive (drive.h): a host folder or a FAT disk image; the DOS does not
// ask which.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_error.h"
#include "platform/dos/drive_map.h"

namespace platform {

// DOS attribute bits.
inline constexpr std::uint8_t kAttrReadOnly = 0x01;
inline constexpr std::uint8_t kAttrHidden = 0x02;
inline constexpr std::uint8_t kAttrSystem = 0x04;
inline constexpr std::uint8_t kAttrVolume = 0x08;
inline constexpr std::uint8_t kAttrDirectory = 0x10;
inline constexpr std::uint8_t kAttrArchive = 0x20;

enum class OpenMode { Read = 0, Write = 1, ReadWrite = 2 };
enum class SeekOrigin { Start = 0, Current = 1, End = 2 };

// One entry found by a directory search. The 43-byte transfer area of DOS is toDta(); the
// host's full name is kept as well, since host names are longer than 8.3.
struct FindData {
  std::uint8_t attributes = 0;
  std::uint16_t dosTime = 0;  // hours << 11 | minutes << 5 | seconds / 2, local time
  std::uint16_t dosDate = 0;  // (year - 1980) << 9 | month << 5 | day
  std::int64_t modified = 0;  // seconds since the epoch (the host's time stamp)
  std::uint32_t size = 0;
  bool symbolicLink = false;   // a link: listed, but a search never enters it
  std::string name;            // as the host holds it
  std::uint32_t searchId = 0;  // the search state, as DOS kept it in the first 21 bytes
  // A mount of one of the kernel's virtual file systems (/proc, /sys, ...): a tree walk
  // does not enter it.
  bool kernelFileSystem = false;
  // The searched folder's identity on its drive, the same for every entry of one search: a
  // tree walk that meets a folder of its own path again (a bind mount) stops there. A host
  // folder: its device and inode; a folder of an image: 0 and its place in the image's tree.
  std::uint64_t folderDevice = 0;
  std::uint64_t folderInode = 0;
  // DOS's layout: state, attribute at 21, time at 22, date at 24, size at 26, name at 30
  // (cut to 12 characters) ending in NUL. The search id is in the first 4 bytes.
  std::string toDta() const;
  // The search id that toDta() wrote into a transfer area (0 when it is not 43 bytes long).
  static std::uint32_t searchIdOfDta(std::string_view dta);
};

// How much a search reports of each entry.
enum class FindDetail {
  Full,   // all of the transfer area (the host is asked for each entry that matches)
  Names,  // the name and the D, H and S bits as the directory itself tells them; time,
          // date, size and R/A stay 0 until findDetails (a tree walk's fast pass)
};

// The fields of a file control block that DOS function 29h fills, with the name and the
// extension at full length (host names are longer than 8.3). "*" stays in the text as
// "*" (it matches the rest of its part); "?" stays as it is.
struct FileNameFields {
  int drive = 0;  // 0 = none given (the default drive), 1 = A:, 2 = B:, ...
  std::string name;
  std::string extension;
};
// Mode bits of DOS function 29h.
inline constexpr std::uint8_t kParseSkipSeparators = 0x01;
inline constexpr std::uint8_t kParseKeepDrive = 0x02;
inline constexpr std::uint8_t kParseKeepName = 0x04;
inline constexpr std::uint8_t kParseKeepExtension = 0x08;
struct ParseResult {
  std::uint8_t status = 0;  // 0 no wildcards, 1 wildcards, 0xFF an invalid drive
  std::size_t end = 0;      // the first character not parsed (DOS's DS:SI afterwards)
};

struct DiskSpace {
  std::uint16_t sectorsPerCluster = 0;
  std::uint16_t freeClusters = 0;
  std::uint16_t bytesPerSector = 0;
  std::uint16_t totalClusters = 0;
};

class Drive;  // drive.h
class DriveFile;

class Dos {
 public:
  explicit Dos(DriveMap drives);
  ~Dos();
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;

  const DriveMap& drives() const { return drives_; }

  // --- drives and directories ---
  int currentDrive() const { return currentDrive_; }  // 0 = A
  bool setCurrentDrive(int drive);                    // false for an unmapped drive
  // The current directory of a drive as DOS gives it: without drive and leading "\"
  // ("" in the root, "DOS\UTIL" below it).
  DosResult<std::string> currentDirectory(int drive) const;
  // Sets the current drive and directory from a host path (start-up: the host's
  // working directory seen through the drive map).
  void setCurrentFromHost(const std::string& hostPath);
  DosError changeDirectory(const std::string& dosPath);
  DosError makeDirectory(const std::string& dosPath);
  DosError removeDirectory(const std::string& dosPath);
  DosError deleteFile(const std::string& dosPath);
  // Renames a file over another of the same drive in one step, as the host renames: the
  // old target is replaced whole or not at all (a list written to a temporary file first).
  // NotSameDevice across drives; an image drive takes no change (WriteProtect).
  DosError replaceFile(const std::string& fromDosPath, const std::string& toDosPath);
  DosResult<std::uint8_t> getAttributes(const std::string& dosPath);
  DosError setAttributes(const std::string& dosPath, std::uint8_t attributes);
  DosResult<DiskSpace> diskFree(int drive);
  // The volume label of an image drive (nullopt: none, a folder drive, or no valid format).
  std::optional<std::string> volumeLabel(int drive);

  // --- paths ---
  // The host path of a DOS path ("C:\DOCS\README.TXT", "readme.md", "..\X", "D:NAME"); a
  // path on an image drive has none (InvalidFunction).
  // Each existing component is found without regard to case (an exact match first); a
  // last component that does not exist is kept as written, for creating it.
  DosResult<std::string> hostPath(const std::string& dosPath) const;
  // The host path of an existing file or directory, or FileNotFound / PathNotFound.
  DosResult<std::string> existingHostPath(const std::string& dosPath) const;
  bool exists(const std::string& dosPath) const;  // a file or a directory

  // --- file handles (5 upwards; 0-4 are the standard devices) ---
  DosResult<int> open(const std::string& dosPath, OpenMode mode);
  // Creates a regular file or truncates an existing one. Anything else that the name finds
  // on the host (a folder, a device, a FIFO, a socket) is refused (AccessDenied) and never
  // truncated; the check is made on what was opened, so nothing swapped in between is used.
  DosResult<int> create(const std::string& dosPath);
  DosResult<std::size_t> read(int handle, void* buffer, std::size_t count);
  DosResult<std::size_t> write(int handle, const void* buffer, std::size_t count);
  DosResult<std::int64_t> seek(int handle, std::int64_t offset, SeekOrigin origin);
  DosError close(int handle);
  // The host descriptor behind a handle of a host file (a regular file, open), for a child
  // process to write to: the interpreter's redirection hands it on. -1 for an image file
  // or a handle that is not open.
  int hostDescriptor(int handle) const;
  // How many handles may be open at once, as a FILES= line would have set it.
  static constexpr int kMaxOpenFiles = 15;

  // --- directory search ---
  // Pattern: a DOS path whose last part may hold * and ?. Mask: the attribute bits wanted
  // besides normal files (H, S, D, V); hidden entries (dot names) only with H.
  // Entries come in the host's order, each directory read once; "." and ".." come in
  // subfolders, as DOS gave them. Many searches may be alive at once; a search ends at
  // NoMoreFiles (the least recently used is dropped when very many are left unfinished).
  DosError findFirst(const std::string& pattern, std::uint8_t mask, FindData& found,
                     FindDetail detail = FindDetail::Full);
  DosError findNext(FindData& found);
  // Fills time, date, size and all attribute bits of an entry of a FindDetail::Names search
  // that is still alive (a link: its target's, or its own when the target is missing).
  DosError findDetails(FindData& found);

  // DOS function 29h: parses a file name at text[start] into fields (kept where the mode
  // says so and the text gives none). The name and the extension split at the last "."
  // of the name, as host names do.
  ParseResult parseFileName(std::string_view text, std::size_t start, std::uint8_t mode,
                            FileNameFields& fields) const;

  // Ctrl-Break checking state (DOS function 33h).
  bool breakChecking() const { return breakChecking_; }
  void setBreakChecking(bool on) { breakChecking_ = on; }

 private:
  struct Search;
  // A DOS path on a mapped drive, "." and ".." applied.
  struct DrivePath {
    int drive = 0;
    std::vector<std::string> parts;
  };
  // InvalidDrive for an unmapped drive, PathNotFound for a path above the root.
  DosResult<DrivePath> drivePathOf(const std::string& dosPath) const;
  Search* liveSearch(std::uint32_t id);
  DosResult<int> addHandle(std::unique_ptr<DriveFile> file);

  DriveMap drives_;
  int currentDrive_ = 2;
  std::array<std::vector<std::string>, 26> currentDirs_;  // as the drive names them
  std::array<std::unique_ptr<Drive>, 26> driveOf_;        // null: not mapped
  std::map<int, std::unique_ptr<DriveFile>> files_;       // DOS handle -> open file
  std::map<std::uint32_t, std::unique_ptr<Search>> searches_;
  std::uint32_t nextSearchId_ = 1;
  std::uint64_t searchClock_ = 0;  // orders searches by their last use
  bool breakChecking_ = false;
};

// DOS wildcard match of one name (host length, no 8.3 cut), without regard to case (as
// sameIgnoringCase in name_characters.h); "?" is one UTF-8 character;
// "*" matches the rest of its part; a part written all "?" matches a part of any length.
// A name without "." has an empty extension part; a pattern without "." matches names
// without an extension only, as DOS's "*" does (callers add ".*" where they mean all).
bool wildcardMatch(const std::string& pattern, const std::string& name);

}  // namespace platform
