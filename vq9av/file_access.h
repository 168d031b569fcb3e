#pragma once
// The file-access layer under the archive walk: DOS file handles with every failure turned
// into a status number, never a prompt. Status 0 is success; -1 a read that brought fewer
// bytes than asked; any other value is the DOS error number.
//
// Critical errors: under DOS a device failure raised the critical-error prompt (Abort,
// Retry, Fail); the layer answered it itself with "ignore" and reported the critical error
// code + 19. The stand-in DOS reports a host device failure (EIO, ENXIO, ENODEV, ENOMEDIUM)
// as exactly that number: drive not ready, code 2, comes as 21; a read fault as 30. No
// prompt exists, so the guard is the mapping in statusOfDosError().

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos/dos.h"

namespace vq9av {

inline constexpr int kStatusShortRead = -1;
inline constexpr int kCriticalErrorBase = 19;  // status = critical error code + 19

// The status of a DOS result: 0 for none, the DOS error number otherwise. DOS errors 19 to
// 31 are the critical errors 0 to 12.
int statusOfDosError(platform::DosError error);
bool isCriticalErrorStatus(int status);

class FileAccess {
 public:
  explicit FileAccess(platform::Dos& dos) : dos_(dos) {}

  // True when the name opens read-only (it is closed again).
  bool FEXISTS(const std::string& name);
  // Opens read-only; status 0 or the DOS error; an empty name gives 2.
  void FOPENREAD(const std::string& name, int& handle, int& status);
  // Asks for size bytes: status 0 if all came, -1 if fewer, the DOS error if it failed.
  void FREAD(int handle, std::uint8_t* buffer, std::size_t size, std::size_t& bytesRead,
             int& status);
  // Asks for size bytes at offset (from the start of the file), as a seek there and FREAD
  // would, with the same statuses; the file position is left anywhere. The bytes come from
  // a block read ahead, so a walk from header to header asks DOS once per block, not for a
  // seek and a read at each header.
  void FREADAT(int handle, std::int64_t offset, std::uint8_t* buffer, std::size_t size,
               std::size_t& bytesRead, int& status);
  // Moves to an offset from the start of the file; status 0 or the DOS error.
  int FSEEK(int handle, std::int64_t offset);
  // The current offset, or -1 when the handle is not open.
  std::int64_t FPOS(int handle);
  // The file's size (it moves to the end), or -1 when the handle is not open.
  std::int64_t FSIZE(int handle);
  void FCLOSE(int handle);

  // What the layer has asked of DOS, for the cost figures of the walk.
  // reads counts FREAD and FREADAT calls; fills the blocks FREADAT read from DOS.
  struct Counts {
    long opens = 0, reads = 0, seeks = 0, fills = 0;
  };
  const Counts& counts() const { return counts_; }

 private:
  // The block read ahead for FREADAT: the bytes of `handle` from `start` on; `ended`: the
  // file ends where they do.
  struct ReadAhead {
    int handle = 0;  // 0: none
    std::int64_t start = 0;
    std::vector<std::uint8_t> bytes;
    bool ended = false;
  };
  bool readAheadHolds(int handle, std::int64_t offset, std::size_t size) const;
  int fillReadAhead(int handle, std::int64_t offset, std::size_t size);

  platform::Dos& dos_;
  Counts counts_;
  ReadAhead readAhead_;
};

// A name as it is handed to DOS: cut at its first NUL and at 79 characters.
std::string dosNameOf(const std::string& name);

}  // namespace vq9av
