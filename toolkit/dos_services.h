#pragma once
// The toolkit's DOS drive, file, directory and printer services: small routines with text
// parameters over the machine's DOS, BIOS and printer, so that program code never deals in
// register sets. Results come back through the last parameters; success flags are 1 for
// success and 0 for failure, the search routines give an error flag (1 = error) instead.
// Numbers are 16-bit signed integers, as the registers hold them.

#include <string>
#include <string_view>

#include "platform/machine/machine.h"

namespace toolkit {

// The size of the search buffer: the disk transfer area of a directory search.
inline constexpr std::size_t kSearchBufferSize = 43;

// --- drives and directories ---
// The current drive as its letter and ":".
void CURDRIVE(platform::Machine& machine, std::string& drive);
// Makes the drive of the first letter current; ok = 1 when the current drive's letter then
// equals the whole upper-cased text (so "B:" changes the drive but gives 0). "" gives 0.
void SETDRIVE(platform::Machine& machine, const std::string& drive, int& ok);
// ok as SETDRIVE gives it for the drive, the current drive made current again afterwards.
void DRIVEOK(platform::Machine& machine, const std::string& drive, int& ok);
// In: a text whose first letter names the drive ("" = the current one). Out: that drive's
// current directory as "C:\DOS\UTIL" ("C:\" in the root), or "" on an error.
void CURDIR(platform::Machine& machine, std::string& path);
// The drive's geometry and free space; an empty drive text is first replaced by CURDRIVE.
// An invalid drive gives sectorsPerCluster = -1.
void DISKFREE(platform::Machine& machine, std::string& drive, int& totalClusters,
              int& sectorsPerCluster, int& bytesPerSector, int& freeClusters);

// --- directory search ---
// The first match of pattern with the attribute mask into the 43-character buffer.
void FINDFIRST(platform::Machine& machine, const std::string& pattern, std::string& buffer,
               int& error, int mask);
// The next match of the search whose state the buffer holds; error 2 without a search when
// the buffer is not 43 characters. pattern and mask are not used.
void FINDNEXT(platform::Machine& machine, const std::string& pattern, std::string& buffer,
              int& error, int mask);
// found = 1 when anything matches (directories and the volume label included).
void FILEEXISTS(platform::Machine& machine, const std::string& pattern, int& found);

// --- attributes, directories, files ---
// Attribute letters: R H S V D A, one position per bit, "_" for a clear bit.
void GETATTR(platform::Machine& machine, const std::string& fileName, std::string& letters,
             int& ok);
// Sets the attributes named by R, H, S and A in wanted and clears the others; directories
// and volume labels are left alone (ok = 0).
void SETATTR(platform::Machine& machine, const std::string& fileName, const std::string& wanted,
             int& ok);
// The path is upper-cased for DOS; the caller's text is not changed. "" gives 0.
void MAKEDIR(platform::Machine& machine, const std::string& path, int& ok);
void REMOVEDIR(platform::Machine& machine, const std::string& path, int& ok);
void CHANGEDIR(platform::Machine& machine, const std::string& path, int& ok);
void DELFILE(platform::Machine& machine, const std::string& fileName, int& ok);

// --- printer ---
// The BIOS print-screen: the text screen to LPT1, row by row.
void PRTSCREEN(platform::Machine& machine);
// ready = 1 when the printer's status has bit 7 (not busy) and bit 4 (selected) set.
void PRNSTATUS(platform::Machine& machine, int printer, int& ready);
// The readiness rule of PRNSTATUS for a BIOS status byte.
int printerReady(int status);

// --- bits ---
// flag = bit bitNumber of word for 0-15; other bit numbers leave flag as it was.
void BITTEST(int word, int bitNumber, int& flag);
// 16 characters "1" / "0", most significant bit first.
void INT2BIN(int word, std::string& text);
// The text right-aligned in 16 positions, each "1" adding its weight (the leftmost is
// bit 15, weight -32768); any other character counts as 0.
void BIN2INT(std::string_view text, int& word);
// The high and low bytes of word as 0-255.
void SPLITWORD(int word, int& high, int& low);

}  // namespace toolkit
