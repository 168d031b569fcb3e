#include "platform/host/settings.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/host/installed_programs.h"
#include "platform/pc/text_case.h"

namespace platform {
namespace {

bool isDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A disk image: a regular file, or a name ending in .img or .ima (any case) in a folder that
// exists, for an image not made yet.
bool isImagePath(const std::string& path) {
  if (isRegularFile(path)) return true;
  const auto slash = path.rfind('/');
  if (slash == std::string::npos || slash + 1 == path.size()) return false;
  const std::string name = lowerCase(path.substr(slash + 1));
  const bool imageName = name.size() > 4 && (name.ends_with(".img") || name.ends_with(".ima"));
  struct stat info;
  const bool exists = lstat(path.c_str(), &info) == 0;
  return imageName && !exists && isDirectory(slash == 0 ? "/" : path.substr(0, slash));
}

// Without HOME, the home folder of the user's password entry: never a shared folder such
// as /tmp, where another user could make the folder first.
std::optional<std::string> defaultHome(const Environment& env) {
  if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty() && (*xdg)[0] == '/') {
    return *xdg + "/vellicor";
  }
  if (auto home = env("HOME"); home && !home->empty()) return *home + "/.local/share/vellicor";
  const passwd* entry = getpwuid(getuid());
  if (entry && entry->pw_dir && entry->pw_dir[0] == '/')
    return std::string(entry->pw_dir) + "/.local/share/vellicor";
  return std::nullopt;
}

// Where drive C: must be a folder of the user's own: one that no other user owns or can
// write, so that nobody else can put a program into vqhome or a line into vq9.cfg. Root
// owns the system's folders and may own these too. A folder above drive C: (the home) may
// be writable by others when it is sticky, as /tmp is: nobody else can then rename or
// remove what is ours in it. "" when the folder is safe or does not exist (yet).
std::string unsafeFolder(const std::string& path, bool stickyWillDo) {
  struct stat link;
  if (lstat(path.c_str(), &link) != 0) return "";
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return "";
  auto ownedByAnother = [](const struct stat& entry) {
    return entry.st_uid != geteuid() && entry.st_uid != 0;
  };
  const char* problem = nullptr;
  if (ownedByAnother(link) || ownedByAnother(info)) {
    problem = "is owned by another user";
  } else if ((info.st_mode & (S_IWGRP | S_IWOTH)) && !(stickyWillDo && (info.st_mode & S_ISVTX))) {
    problem = (info.st_mode & S_IWOTH) ? "can be written by other users"
                                       : "can be written by the members of its group";
  }
  if (!problem) return "";
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
  return "refusing drive C: the folder " + path + " " + problem + " (owner uid " +
         std::to_string(info.st_uid) + ", mode " + mode +
         "); drive C: must be in folders of your own (set VELLICOR_HOME to one)";
}

// The folders drive C: is trusted through: its home (when drive C: is the home's drive_c),
// drive C: itself and its vqhome.
std::string unsafeDriveCFolder(const Settings& settings) {
  const std::string driveC = settings.drives.root(kDriveC);
  if (driveC == settings.home + "/drive_c") {
    if (std::string error = unsafeFolder(settings.home, true); !error.empty()) return error;
  }
  if (std::string error = unsafeFolder(driveC, false); !error.empty()) return error;
  return unsafeFolder(driveC + "/vqhome", false);
}

// Why a path is neither a folder nor a disk image, for the message that refuses it.
std::string whatItIs(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return "does not exist";
  const char* kind = S_ISCHR(info.st_mode)    ? "a character device"
                     : S_ISBLK(info.st_mode)  ? "a block device"
                     : S_ISFIFO(info.st_mode) ? "a FIFO"
                     : S_ISSOCK(info.st_mode) ? "a socket"
                                              : "no regular file";
  return std::string("is ") + kind + ", not a folder or a disk image file";
}

// "A=/path;D=/other;B=/disks/b.img": letters with absolute host folders that exist, or
// disk image files.
std::string readDrives(const std::string& text, DriveMap& drives) {
  std::stringstream list(text);
  std::string item;
  std::string seen;
  while (std::getline(list, item, ';')) {
    if (item.empty()) continue;
    if (item.size() < 3 || !std::isalpha(static_cast<unsigned char>(item[0])) || item[1] != '=') {
      return "VELLICOR_DRIVES: \"" + item + "\" is not of the form LETTER=/folder";
    }
    const std::string folder = item.substr(2);
    if (folder[0] != '/') {
      return "VELLICOR_DRIVES: the folder of drive " + item.substr(0, 1) +
             ": must be an absolute path, not \"" + folder + "\"";
    }
    const bool image = !isDirectory(folder) && isImagePath(folder);
    if (!isDirectory(folder) && !image) {
      return "VELLICOR_DRIVES: the folder of drive " + item.substr(0, 1) + ": \"" + folder + "\" " +
             whatItIs(folder);
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(item[0])));
    if (seen.find(letter) != std::string::npos) {
      return std::string("VELLICOR_DRIVES: drive ") + letter + ": is given twice";
    }
    seen += letter;
    // C= and Z= replace the built-in drives.
    if (image) {
      drives.mapImage(letter - 'A', folder);
    } else {
      drives.map(letter - 'A', folder);
    }
  }
  return "";
}

std::vector<std::string> splitWords(const std::string& text) {
  std::vector<std::string> words;
  std::stringstream in(text);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

std::string readPrinter(const std::optional<std::string>& value, const std::string& driveC,
                        PrinterTarget& target) {
  if (!value || value->empty()) {
    target.kind = PrinterTarget::Kind::File;
    target.path = driveC + "/LPT1.PRN";
    return "";
  }
  if ((*value)[0] == '|') {
    target.kind = PrinterTarget::Kind::Command;
    target.argv = splitWords(value->substr(1));
    if (target.argv.empty()) return "VELLICOR_LPT1: \"|\" must be followed by a command";
    return "";
  }
  if ((*value)[0] != '/') {
    return "VELLICOR_LPT1: \"" + *value + "\" must be an absolute file path or |command";
  }
  target.kind = PrinterTarget::Kind::File;
  target.path = *value;
  return "";
}

// Digits only (no sign, no blanks), from low to high.
std::optional<int> wholeNumberIn(const std::string& text, int low, int high) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int value = std::stoi(text);
  if (value < low || value > high) return std::nullopt;
  return value;
}

// "YYYY-MM-DD HH:MM:SS" as local micros since 1970; the years a DOS clock can hold.
std::optional<Micros> parseClock(const std::string& text) {
  static const std::string kDigits = "0123456789";
  const std::string shape = "dddd-dd-dd dd:dd:dd";
  if (text.size() != shape.size()) return std::nullopt;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const bool digit = kDigits.find(text[i]) != std::string::npos;
    if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return std::nullopt;
  }
  int y, mo, d, h, mi, s;
  std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s);
  if (y < 1980 || y > 2107 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) {
    return std::nullopt;
  }
  const CivilDate check = civilFromDays(daysFromCivil({y, mo, d}));
  if (check.day != d) return std::nullopt;
  return daysFromCivil({y, mo, d}) * kMicrosPerDay + ((h * 60LL + mi) * 60 + s) * 1'000'000;
}

// Makes the parents, then drive C: itself with its configuration and program folder; an
// existing drive C: is left as it is (prepareDriveC mends the links in its vqhome).
std::string makeDriveC(const std::string& driveC) {
  if (isDirectory(driveC)) return "";
  std::string path;
  for (std::size_t at = 1; at <= driveC.size(); ++at) {
    if (at == driveC.size() || driveC[at] == '/') {
      path = driveC.substr(0, at);
      if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
        return "cannot create the folder of drive C: " + driveC + " (" + path + ": " +
               std::strerror(errno) + "); set VELLICOR_HOME to a folder you can write";
      }
    }
  }
  if (mkdir((driveC + "/vqhome").c_str(), 0755) != 0 && errno != EEXIST) {
    return "cannot create " + driveC + "/vqhome: " + std::strerror(errno);
  }
  std::ofstream config(driveC + "/vq9.cfg", std::ios::binary);
  config << "C\r\n";
  if (!config) return "cannot write " + driveC + "/vq9.cfg";
  return "";
}

}  // namespace

Environment processEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

void setProcessSetting(const std::string& name, const std::string& value) {
  setenv(name.c_str(), value.c_str(), 1);
}

SettingsOrError readSettings(const Environment& env, const std::string& workingDirectory) {
  Settings s;
  s.workingDirectory = workingDirectory;
  if (auto home = env("VELLICOR_HOME"); home && !home->empty()) {
    if ((*home)[0] != '/')
      return {std::nullopt, "VELLICOR_HOME: \"" + *home + "\" must be an absolute path"};
    s.home = *home;
  } else if (auto home = defaultHome(env)) {
    s.home = *home;
  } else {
    return {std::nullopt,
            "HOME is not set and the user's password entry names no home folder; set "
            "VELLICOR_HOME to a folder of your own for drive C:"};
  }
  while (s.home.size() > 1 && s.home.back() == '/') s.home.pop_back();
  s.drives.map(kDriveC, s.home + "/drive_c");
  s.drives.map(kDriveZ, "/");
  if (auto drives = env("VELLICOR_DRIVES")) {
    if (std::string error = readDrives(*drives, s.drives); !error.empty())
      return {std::nullopt, error};
  }
  const std::string driveC = s.drives.root(kDriveC);
  if (std::string error = readPrinter(env("VELLICOR_LPT1"), driveC, s.lpt1); !error.empty()) {
    return {std::nullopt, error};
  }
  if (auto timeout = env("VELLICOR_LPT1_TIMEOUT"); timeout && !timeout->empty()) {
    const std::optional<int> seconds = wholeNumberIn(*timeout, 1, kMaxPrinterTimeoutSeconds);
    if (!seconds) {
      return {std::nullopt, "VELLICOR_LPT1_TIMEOUT: \"" + *timeout +
                                "\" is not a whole number of seconds from 1 to " +
                                std::to_string(kMaxPrinterTimeoutSeconds)};
    }
    s.lpt1.timeoutSeconds = *seconds;
  }
  if (auto charset = env("VELLICOR_LPT1_CHARSET")) {
    if (*charset == "utf-8" || charset->empty()) {
      s.lpt1Charset = PrinterCharset::Utf8;
    } else if (*charset == "cp437") {
      s.lpt1Charset = PrinterCharset::Cp437;
    } else {
      return {std::nullopt, "VELLICOR_LPT1_CHARSET: \"" + *charset + "\" is not utf-8 or cp437"};
    }
  }
  if (auto charset = env("VELLICOR_TEXT_CHARSET")) {
    if (*charset == "auto" || charset->empty()) {
      s.textCharset = TextCharset::Auto;
    } else if (*charset == "utf-8") {
      s.textCharset = TextCharset::Utf8;
    } else if (*charset == "cp437") {
      s.textCharset = TextCharset::Cp437;
    } else {
      return {std::nullopt,
              "VELLICOR_TEXT_CHARSET: \"" + *charset + "\" is not auto, utf-8 or cp437"};
    }
  }
  if (auto sound = env("VELLICOR_SOUND")) {
    if (*sound == "off") {
      s.sound = false;
    } else if (*sound == "on" || sound->empty()) {
      s.sound = true;
    } else {
      return {std::nullopt, "VELLICOR_SOUND: \"" + *sound + "\" is not on or off"};
    }
  }
  if (auto type = env("VELLICOR_VIDTYPE")) {
    if (type->size() != 1 || (*type)[0] < '0' || (*type)[0] > '4') {
      return {std::nullopt, "VELLICOR_VIDTYPE: \"" + *type + "\" is not an adapter type 0 to 4"};
    }
    s.adapter = static_cast<AdapterType>((*type)[0] - '0');
  }
  s.comspec = env("COMSPEC").value_or("\\COMMAND.COM");
  s.shellOptions = env(kShellOptionsSetting).value_or("");
  s.script = env("VELLICOR_SCRIPT");
  if (s.script && s.script->empty()) s.script.reset();
  s.scriptOut = env("VELLICOR_SCRIPT_OUT");
  if (s.scriptOut && s.scriptOut->empty()) s.scriptOut.reset();
  s.keyboardHost = s.script ? KeyboardHostMode::Off : KeyboardHostMode::Auto;
  if (auto host = env("VELLICOR_KEYBOARD_HOST"); host && !host->empty()) {
    if (*host == "auto") {
      s.keyboardHost = KeyboardHostMode::Auto;
    } else if (*host == "off") {
      s.keyboardHost = KeyboardHostMode::Off;
    } else {
      return {std::nullopt, "VELLICOR_KEYBOARD_HOST: \"" + *host + "\" is not auto or off"};
    }
  }
  const auto display = env("DISPLAY");
  const auto wayland = env("WAYLAND_DISPLAY");
  s.x11Session = display && !display->empty() && !(wayland && !wayland->empty());
  s.timeZone = env("TZ");
  if (auto zoneInfo = env("VELLICOR_ZONEINFO"); zoneInfo && !zoneInfo->empty()) {
    s.zoneInfo = *zoneInfo;
  }
  if (auto clock = env("VELLICOR_CLOCK"); clock && !clock->empty()) {
    s.clockStart = parseClock(*clock);
    if (!s.clockStart) {
      return {std::nullopt,
              "VELLICOR_CLOCK: \"" + *clock +
                  "\" is not a time of the form YYYY-MM-DD HH:MM:SS (years 1980-2107)"};
    }
  }
  return {std::move(s), ""};
}

std::string prepareDriveC(const Settings& settings) {
  // Checked before anything is made in them, and again once they are all there.
  if (std::string error = unsafeDriveCFolder(settings); !error.empty()) return error;
  if (std::string error = makeDriveC(settings.drives.root(kDriveC)); !error.empty()) return error;
  if (std::string error = unsafeDriveCFolder(settings); !error.empty()) return error;
  // An installed suite's links in vqhome, made or mended where missing or dangling.
  linkInstalledPrograms(runningProgramPath(), settings.drives.root(kDriveC) + "/vqhome");
  return "";
}

}  // namespace platform
