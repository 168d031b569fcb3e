#include "toolkit/dos_services.h"

#include <array>
#include <cstdint>

namespace toolkit {
namespace {

using platform::DosError;

constexpr int kFindAll = 63;  // normal, read-only, hidden, system, volume label, directory
constexpr int kNoSearch = 2;  // FINDNEXT's answer for a buffer that holds no search
constexpr int kNotBusy = 0x80;
constexpr int kSelected = 0x10;

// The attribute letters in bit order: bit 0 is R ... bit 5 is A.
constexpr std::string_view kAttributeLetters = "RHSVDA";

char upper(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

std::string upperCased(std::string_view text) {
  std::string result(text);
  for (char& ch : result) ch = upper(ch);
  return result;
}

// The drive number (A = 0) of a letter, or -1: DOS refuses anything that is not a drive.
int driveOfLetter(char letter) {
  const char up = upper(letter);
  return up >= 'A' && up <= 'Z' ? up - 'A' : -1;
}

std::int16_t asWord(int value) {
  return static_cast<std::int16_t>(value);
}

int flagOf(DosError error) {
  return error == DosError::None ? 1 : 0;
}

// The four directory calls share their rule: "" fails at once, the path goes upper-cased.
template <class Call>
void pathCall(const std::string& path, int& ok, Call call) {
  if (path.empty()) {
    ok = 0;
    return;
  }
  ok = flagOf(call(upperCased(path)));
}

}  // namespace

void CURDRIVE(platform::Machine& machine, std::string& drive) {
  drive = std::string(1, static_cast<char>('A' + machine.dos().currentDrive())) + ":";
}

void SETDRIVE(platform::Machine& machine, const std::string& drive, int& ok) {
  if (drive.empty()) {
    ok = 0;
    return;
  }
  // Selecting a drive that does not exist leaves the current drive as it was.
  if (const int number = driveOfLetter(drive[0]); number >= 0) {
    machine.dos().setCurrentDrive(number);
  }
  std::string current;
  CURDRIVE(machine, current);
  ok = current.substr(0, 1) == upperCased(drive) ? 1 : 0;
}

void DRIVEOK(platform::Machine& machine, const std::string& drive, int& ok) {
  std::string remembered;
  CURDRIVE(machine, remembered);
  SETDRIVE(machine, drive, ok);
  int restored = 0;
  SETDRIVE(machine, remembered, restored);
}

void CURDIR(platform::Machine& machine, std::string& path) {
  std::string drive = path;
  if (drive.empty()) CURDRIVE(machine, drive);
  const char letter = upper(drive[0]);
  const int number = driveOfLetter(letter);
  const auto directory = number >= 0 ? machine.dos().currentDirectory(number)
                                     : platform::DosResult<std::string>(DosError::InvalidDrive);
  path = directory ? std::string(1, letter) + ":\\" + *directory : std::string();
}

void DISKFREE(platform::Machine& machine, std::string& drive, int& totalClusters,
              int& sectorsPerCluster, int& bytesPerSector, int& freeClusters) {
  if (drive.empty()) CURDRIVE(machine, drive);
  const int number = driveOfLetter(drive[0]);
  const auto space = number >= 0 ? machine.dos().diskFree(number)
                                 : platform::DosResult<platform::DiskSpace>(DosError::InvalidDrive);
  if (!space) {
    // DOS answers AX = FFFFh and leaves the other registers as they were loaded: DX with
    // the drive number (A = 1), BX and CX with 0.
    sectorsPerCluster = -1;
    totalClusters = number + 1;
    bytesPerSector = 0;
    freeClusters = 0;
    return;
  }
  totalClusters = asWord(space->totalClusters);
  sectorsPerCluster = asWord(space->sectorsPerCluster);
  bytesPerSector = asWord(space->bytesPerSector);
  freeClusters = asWord(space->freeClusters);
}

void FINDFIRST(platform::Machine& machine, const std::string& pattern, std::string& buffer,
               int& error, int mask) {
  buffer.assign(kSearchBufferSize, ' ');
  platform::FindData found;
  const DosError result =
      machine.dos().findFirst(pattern, static_cast<std::uint8_t>(mask & 0xFF), found);
  if (result != DosError::None) {
    error = 1;
    return;
  }
  buffer = found.toDta();
  error = 0;
}

void FINDNEXT(platform::Machine& machine, const std::string&, std::string& buffer, int& error,
              int) {
  if (buffer.size() != kSearchBufferSize) {
    error = kNoSearch;
    return;
  }
  platform::FindData found;
  found.searchId = platform::FindData::searchIdOfDta(buffer);
  if (machine.dos().findNext(found) != DosError::None) {
    error = 1;
    return;
  }
  buffer = found.toDta();
  error = 0;
}

void FILEEXISTS(platform::Machine& machine, const std::string& pattern, int& found) {
  if (pattern.empty()) {
    found = 0;
    return;
  }
  std::string buffer;
  int error = 0;
  FINDFIRST(machine, pattern, buffer, error, kFindAll);
  found = error == 0 ? 1 : 0;
}

void GETATTR(platform::Machine& machine, const std::string& fileName, std::string& letters,
             int& ok) {
  const auto attributes = machine.dos().getAttributes(fileName);
  if (!attributes) {
    letters.clear();
    ok = 0;
    return;
  }
  letters.clear();
  for (std::size_t bit = 0; bit < kAttributeLetters.size(); ++bit) {
    letters += (*attributes >> bit) & 1 ? kAttributeLetters[bit] : '_';
  }
  ok = 1;
}

void SETATTR(platform::Machine& machine, const std::string& fileName, const std::string& wanted,
             int& ok) {
  std::string current;
  GETATTR(machine, fileName, current, ok);
  if (!ok) return;
  if (current.find_first_of("VD") != std::string::npos) {
    ok = 0;
    return;
  }
  struct Wanted {
    char letter;
    std::uint8_t bit;
  };
  constexpr std::array<Wanted, 4> kSettable = {{{'R', platform::kAttrReadOnly},
                                                {'H', platform::kAttrHidden},
                                                {'S', platform::kAttrSystem},
                                                {'A', platform::kAttrArchive}}};
  std::uint8_t attributes = 0;
  for (const Wanted& w : kSettable) {
    if (wanted.find(w.letter) != std::string::npos) attributes |= w.bit;
  }
  ok = flagOf(machine.dos().setAttributes(fileName, attributes));
}

void MAKEDIR(platform::Machine& machine, const std::string& path, int& ok) {
  pathCall(path, ok, [&](const std::string& p) { return machine.dos().makeDirectory(p); });
}

void REMOVEDIR(platform::Machine& machine, const std::string& path, int& ok) {
  pathCall(path, ok, [&](const std::string& p) { return machine.dos().removeDirectory(p); });
}

void CHANGEDIR(platform::Machine& machine, const std::string& path, int& ok) {
  pathCall(path, ok, [&](const std::string& p) { return machine.dos().changeDirectory(p); });
}

void DELFILE(platform::Machine& machine, const std::string& fileName, int& ok) {
  pathCall(fileName, ok, [&](const std::string& p) { return machine.dos().deleteFile(p); });
}

void PRTSCREEN(platform::Machine& machine) {
  machine.printer().printScreen(machine.video());
}

int printerReady(int status) {
  return (status & kNotBusy) && (status & kSelected) ? 1 : 0;
}

void PRNSTATUS(platform::Machine& machine, int printer, int& ready) {
  // The stand-in PC has LPT1 only; the BIOS answers 0 for a port that is not there.
  const int status = printer == 1 ? machine.printer().status() : 0;
  ready = printerReady(status);
}

void BITTEST(int word, int bitNumber, int& flag) {
  if (bitNumber < 0 || bitNumber > 15) return;
  flag = (static_cast<std::uint16_t>(word) >> bitNumber) & 1;
}

void INT2BIN(int word, std::string& text) {
  const auto bits = static_cast<std::uint16_t>(word);
  text.clear();
  for (int bit = 15; bit >= 0; --bit) text += (bits >> bit) & 1 ? '1' : '0';
}

void BIN2INT(std::string_view text, int& word) {
  // Right-aligned in a 16-character field, which keeps the first 16 of a longer text.
  std::string field(16, ' ');
  const std::size_t length = std::min<std::size_t>(text.size(), 16);
  field.replace(16 - length, length, text.substr(0, length));
  std::uint16_t bits = 0;
  for (int position = 0; position < 16; ++position) {
    if (field[static_cast<std::size_t>(position)] == '1') {
      bits |= static_cast<std::uint16_t>(1u << (15 - position));
    }
  }
  word = static_cast<std::int16_t>(bits);
}

void SPLITWORD(int word, int& high, int& low) {
  std::string bits;
  INT2BIN(word, bits);
  BIN2INT(std::string_view(bits).substr(0, 8), high);
  BIN2INT(std::string_view(bits).substr(8, 8), low);
}

}  // namespace toolkit
