/*
 * Carries out the format command on a drive's disk image, from its arguments to its exit code.
 * formatCommand hands the parsed request to a FormatRun, whose run checks the drive and the host
 * tool, then loops: inspect the image, lock it, format it once, offer another. formatOnce asks its
 * questions, builds the new disk in a PendingImage and puts it in place with commit, the last step
 * that can fail. A failure shown on the screen waits for a key before the command returns.
 */
#include "platform/machine/shell/format.h"

#include <cstdio>

#include "platform/machine/machine.h"
#include "platform/machine/shell/command_dialogue.h"
#include "platform/machine/shell/format_image.h"
#include "platform/pc/text_case.h"

namespace platform {
namespace {

constexpr std::size_t kLabelLength = 11;
// Characters a DOS volume label may not hold (besides control characters).
constexpr std::string_view kLabelForbidden = "*?/\\|.,;:+=<>[]\"";

bool validLabel(std::string_view label) {
  // Unsigned, so that code page 437 letters from 0x80 up do not turn negative and count as control
  // characters.
  for (const unsigned char ch : label) {
    if (ch < 0x20 || ch == 0x7F || kLabelForbidden.find(static_cast<char>(ch)) != std::string::npos)
      return false;
  }
  return true;
}

std::string bytesLine(std::int64_t bytes, const char* what) {
  char line[80];
  std::snprintf(line, sizeof line, "%12lld bytes %s\r\n", static_cast<long long>(bytes), what);
  return line;
}

// Splits the machine's clock into the parts volumeSerial takes: 45,296,780,000 microseconds since
// midnight are 45,296 seconds and 78 hundredths, so 12, 34, 56 and 78.
std::uint32_t serialNow(Machine& machine) {
  Clock& clock = machine.clock();
  const CivilDate date = clock.date();
  const Micros now = clock.sinceMidnight();
  const auto hundredths = static_cast<int>(now / 10'000 % 100);
  const auto seconds = static_cast<int>(now / 1'000'000);
  return volumeSerial(date.year, date.month, date.day, seconds / 3600, seconds / 60 % 60,
                      seconds % 60, hundredths);
}

std::string serialText(std::uint32_t serial) {
  char text[16];
  std::snprintf(text, sizeof text, "%04X-%04X", serial >> 16, serial & 0xFFFF);
  return text;
}

class FormatRun {
 public:
  FormatRun(Machine& machine, const CommandCall& call, const FormatRequest& request)
      : machine_(machine),
        dialogue_(machine, call.out),
        request_(request),
        drive_(std::string(1, static_cast<char>('A' + request.drive)) + ":") {}

  int run();

 private:
  // A message that refuses the drive, or "" when it is an image format may work on.
  std::string refusal(const ImageFile& image) const;
  bool waitForDisk(const DiskLayout& layout);
  int formatOnce(const ImageFile& image);
  std::optional<std::string> askLabel();
  // The kFormatFailed returned here is what makes formatCommand wait for a key when the output is
  // the screen.
  int fail(const std::string& message) {
    dialogue_.write(message + "\r\n");
    return kFormatFailed;
  }

  Machine& machine_;
  CommandDialogue dialogue_;
  FormatRequest request_;
  std::string drive_;
};

std::string FormatRun::refusal(const ImageFile& image) const {
  switch (image.state) {
    case ImageState::NotAFile:
      return "Drive " + drive_ +
             " is not a disk image file (a device or a folder): it is not formatted";
    case ImageState::NoFolder:
      return "The folder of drive " + drive_ + "'s image is missing: it is not formatted";
    case ImageState::ReadOnly:
      return "Write protect error: drive " + drive_ + "'s image may not be written";
    case ImageState::TooSmall:
      return "Drive " + drive_ + "'s image (" + std::to_string(*image.size) +
             " bytes) is not a disk: the smallest is " + std::to_string(kSmallestDiskBytes / 1024) +
             "K";
    default:
      return "";
  }
}

bool FormatRun::waitForDisk(const DiskLayout& layout) {
  if (layout.isHardDisk()) {
    dialogue_.write("\r\nAll data on the hard disk image of drive " + drive_ +
                    " will be lost!\r\nPress ENTER to format it, or Esc to stop...");
  } else {
    dialogue_.write("\r\nInsert new diskette for drive " + drive_ +
                    "\r\nand press ENTER when ready (Esc stops)...");
  }
  for (;;) {
    const KeyStroke key = dialogue_.waitKey();
    if (key.ch == '\r') {
      dialogue_.write("\r\n\r\n");
      return true;
    }
    if (key.ch == 0x1B || key.ch == 0x03) {
      dialogue_.write("\r\n\r\nFormat stopped: nothing was changed.\r\n");
      return false;
    }
  }
}

// A label from the command line is used without a question when it is valid and fits; otherwise
// the user is asked until one is valid. Esc and an empty line both give "", which formatOnce takes
// as no label.
std::optional<std::string> FormatRun::askLabel() {
  if (request_.label) {
    if (request_.label->size() <= kLabelLength && validLabel(*request_.label)) {
      return upperCase(*request_.label);
    }
    dialogue_.write("Invalid characters in volume label\r\n");
  }
  for (;;) {
    dialogue_.write("\r\nVolume label (11 characters, ENTER for none)? ");
    const std::optional<std::string> typed = dialogue_.readLine(kLabelLength);
    if (!typed) return "";
    if (validLabel(*typed)) return upperCase(*typed);
    dialogue_.write("Invalid characters in volume label\r\n");
  }
}

int FormatRun::formatOnce(const ImageFile& image) {
  DiskLayout layout = layoutOfImageSize(image.size);
  // A size asked for overrides the one the image has.
  if (request_.kilobytes) layout = DiskLayout{floppyOfKilobytes(*request_.kilobytes), 0};
  std::optional<FatGeometry> old;
  // Only an existing image can hold a format to keep; when old stays empty, a quick request leads
  // to the offer of a full format below.
  if (request_.quick && image.size) {
    old = validFatFormat(readBootSector(image.path), *image.size);
  }
  if (layout.isHardDisk() && layout.hardDiskSectors > kMaxHardDiskSectors) {
    return fail("The image of drive " + drive_ + " is too large for a FAT16 disk (2 GB at most)");
  }
  if (!waitForDisk(layout)) return kFormatStopped;
  if (request_.quick && !old) {
    dialogue_.write("Drive " + drive_ +
                    " has no valid format: a quick format is not possible."
                    "\r\nFormat it in full instead (Y/N)? ");
    if (!dialogue_.askYesNo()) return kFormatDeclined;
  }
  // A quick format keeps the geometry found in the boot sector, so the message names that disk's
  // size rather than the layout worked out above.
  const DiskLayout oldLayout =
      old ? layoutOfImageSize(static_cast<std::int64_t>(old->volumeBytes())) : layout;
  dialogue_.write((old ? "Quick formatting " : "Formatting ") + oldLayout.name() + "\r\n");

  // The host tool is waited for through the machine, so Ctrl+C can end the program there; that
  // unwinds out of this function before commit is reached.
  PendingImage pending(image,
                       [this](int fd, int timeoutMs) { machine_.waitForHost(fd, timeoutMs); });
  const std::uint32_t serial = serialNow(machine_);
  const bool made = old ? pending.formatQuick(*old, serial) : pending.formatFull(layout, serial);
  // The boot sector is read back from the new disk: one that cannot be read counts as a failed
  // format, and its geometry supplies the byte counts printed at the end.
  const std::optional<FatGeometry> boot = made ? pending.bootSector() : std::nullopt;
  if (!boot) return fail("Format failure: the image of drive " + drive_ + " is unchanged");
  dialogue_.write("Format complete.\r\n");
  // The label must be settled before commit, since it is written into the pending disk; an empty
  // one skips that step.
  if (request_.askLabel) {
    const std::string label = askLabel().value_or("");
    if (!label.empty() && !pending.label(label)) {
      return fail("Format failure: the image of drive " + drive_ + " is unchanged");
    }
  }
  if (!pending.commit()) {
    return fail("Format failure: the image of drive " + drive_ + " is unchanged");
  }
  // A disk just formatted holds no files, so one figure serves as both total and available.
  dialogue_.write("\r\n" + bytesLine(boot->dataBytes(), "total disk space") +
                  bytesLine(boot->dataBytes(), "available on disk") + "\r\n");
  dialogue_.write("Volume Serial Number is " + serialText(serial) + "\r\n");
  return kFormatDone;
}

int FormatRun::run() {
  const DriveMap& drives = machine_.dos().drives();
  if (!drives.mapped(request_.drive)) return fail("Invalid drive letter");
  if (!drives.isImage(request_.drive)) {
    return fail("Drive " + drive_ +
                " is a folder of this computer, not a disk: it is not formatted");
  }
  if (!formatToolAvailable()) {
    return fail("Format needs mformat (the Debian package mtools), which is not installed");
  }
  for (;;) {
    // Inspected anew each round, because the round before has replaced the image and its size may
    // have changed.
    const ImageFile image = inspectImage(drives.root(request_.drive));
    if (const std::string message = refusal(image); !message.empty()) return fail(message);
    // Held until the new disk is in place: no other program works on the image meanwhile.
    const ImageLock lock(image);
    if (lock.heldElsewhere()) {
      return fail("Drive not ready: drive " + drive_ + "'s image is in use (locked) elsewhere");
    }
    const int result = formatOnce(image);
    if (result != kFormatDone) return result;
    // The lock is still held during this question; it is released when the round ends.
    dialogue_.write("\r\nFormat another (Y/N)? ");
    if (!dialogue_.askYesNo()) return kFormatDone;
  }
}

// Takes the key out of the buffer, so it does not reach the program that ran the command.
void waitForAnyKey(Machine& machine, const CommandCall& call) {
  CommandDialogue dialogue(machine, call.out);
  dialogue.write("Press any key to continue . . .");
  dialogue.waitKey();
  dialogue.write("\r\n");
}

}  // namespace

int formatCommand(Machine& machine, const CommandCall& call) {
  std::string error;
  const std::optional<FormatRequest> request = parseFormatArguments(call.arguments, error);
  if (!request) {
    call.out.write(error + "\r\n");
    if (call.out.isScreen()) waitForAnyKey(machine, call);
    return kFormatFailed;
  }
  // With redirected output the closing pause is left out, as its prompt would not be seen on the
  // screen; the questions inside run still wait for keys.
  if (!call.out.isScreen()) return FormatRun(machine, call, *request).run();
  machine.video().setCursorVisible(true);
  const int result = FormatRun(machine, call, *request).run();
  // A refusal stays on the screen until it is read: a program that runs format may clear
  // the screen as soon as it ends.
  if (result == kFormatFailed) waitForAnyKey(machine, call);
  return result;
}

}  // namespace platform
