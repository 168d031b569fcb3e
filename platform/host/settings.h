#pragma once
// The machine's settings, read from the environment. A malformed value is an error that
// names its setting; the program then does not start at all.

#include <functional>
#include <optional>
#include <string>

#include "platform/dos/drive_map.h"
#include "platform/host/printer_sinks.h"
#include "platform/pc/clock.h"
#include "platform/pc/video.h"

namespace platform {

// Whether the stand-in keyboard's settings (layout, typematic rate, lock states) also reach
// the host's keyboard.
enum class KeyboardHostMode { Off, Auto };

// How the console's text-file reader takes a host text file: decided per file (UTF-8 when
// the file is valid UTF-8 with a character beyond ASCII, else code page 437), or always one.
enum class TextCharset { Auto, Utf8, Cp437 };

struct Settings {
  std::string home;              // VELLICOR_HOME
  DriveMap drives;               // C: = home/drive_c, Z: = /, then VELLICOR_DRIVES
  std::string workingDirectory;  // the host's; the current drive and directory come from it
  PrinterTarget lpt1;            // VELLICOR_LPT1, default LPT1.PRN on drive C:
  PrinterCharset lpt1Charset = PrinterCharset::Utf8;  // VELLICOR_LPT1_CHARSET
  TextCharset textCharset = TextCharset::Auto;        // VELLICOR_TEXT_CHARSET
  bool sound = true;                                  // VELLICOR_SOUND=off silences the speaker
  AdapterType adapter = AdapterType::Vga;             // VELLICOR_VIDTYPE=0..4
  std::string comspec;                                // COMSPEC, as DOS programs see it
  // VELLICOR_KEYBOARD_HOST: auto by default in a terminal, off in a headless run.
  KeyboardHostMode keyboardHost = KeyboardHostMode::Off;
  bool x11Session = false;  // DISPLAY set and WAYLAND_DISPLAY not
  // The time-zone service's: the local zone's name (TZ) and the folder of the host's time
  // zone database (VELLICOR_ZONEINFO; a folder without tzdata.zi stands for none).
  std::optional<std::string> timeZone;
  std::string zoneInfo = "/usr/share/zoneinfo";
  // The script front-end's settings.
  std::optional<std::string> script;     // VELLICOR_SCRIPT ("-" = standard input)
  std::optional<std::string> scriptOut;  // VELLICOR_SCRIPT_OUT
  std::optional<Micros> clockStart;      // VELLICOR_CLOCK, local micros since 1970
};

using Environment = std::function<std::optional<std::string>(const std::string& name)>;

// The settings of this environment, or the message that names a malformed one.
struct SettingsOrError {
  std::optional<Settings> settings;
  std::string error;
};
SettingsOrError readSettings(const Environment& environment, const std::string& workingDirectory);

// The process's own environment.
Environment processEnvironment();

// Makes drive C:'s folder on first run: vq9.cfg holding "C" and an empty vqhome folder.
// An existing folder is left exactly as it is. Drive C:, its vqhome and the home folder
// above it must be the user's own (or root's) and writable by nobody else (the home may be
// sticky, as /tmp is); otherwise nothing is made and the message names the folder.
// Returns "" or an error message.
std::string prepareDriveC(const Settings& settings);

}  // namespace platform
