#pragma once
// The stand-in's format command: format DRIVE: [/1] [/4] [/8] [/V[:LABEL]] [/Q] [/F:SIZE].
// It formats the disk image of an image drive (a new FAT12 or FAT16 disk made by mtools'
// mformat, replacing the image only when complete) and refuses folder drives, devices and
// letters that name no drive, leaving the host as it was.

#include <optional>
#include <string>
#include <string_view>

#include "platform/machine/shell/command_interpreter.h"

namespace platform {

// Exit codes, as DOS's format gave them.
inline constexpr int kFormatDone = 0;
inline constexpr int kFormatStopped = 3;   // Esc at the prompt
inline constexpr int kFormatFailed = 4;    // a refusal or a failure
inline constexpr int kFormatDeclined = 5;  // N when offered a full format

struct FormatRequest {
  int drive = 0;                     // 0 = A
  std::string driveText;             // as typed, "a:"
  bool singleSided = false;          // /1
  bool doubleDensity = false;        // /4
  bool eightSectors = false;         // /8
  bool askLabel = false;             // /V
  std::optional<std::string> label;  // /V:LABEL
  bool quick = false;                // /Q
  std::optional<int> kilobytes;      // /F:SIZE, or what /1 /4 /8 give
};

// The command's arguments; nullopt with the message DOS gave for a bad one.
std::optional<FormatRequest> parseFormatArguments(std::string_view arguments, std::string& error);

// The kilobytes of a /F size ("360", "360K", "1.2", "1.44M", "1440KB"); nullopt for a size
// that is no standard floppy.
std::optional<int> floppyKilobytesOf(std::string_view size);

// The internal command itself.
int formatCommand(Machine& machine, const CommandCall& call);

}  // namespace platform
