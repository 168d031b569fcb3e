#pragma once
// The stand-in PC: one object that owns the devices. Programs and the toolkit reach "the
// machine" only through it, so they run the same in a terminal and under a script.

#include <memory>
#include <optional>
#include <string>

#include "platform/dos/dos.h"
#include "platform/host/keyboard_host.h"
#include "platform/host/settings.h"
#include "platform/host/std_streams.h"
#include "platform/machine/printer.h"
#include "platform/machine/shell/command_interpreter.h"
#include "platform/pc/clock.h"
#include "platform/pc/front_end.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse.h"
#include "platform/pc/time_zones.h"
#include "platform/pc/video.h"

namespace platform {

// Thrown by Machine::exit to unwind a program to its launcher, which ends the process.
struct ProgramEnd {
  int code = 0;
  std::string reason;  // "" for an ordinary end; "ended", "script-ended" from a script
};

inline constexpr Micros kTickMicros = kMicrosPerDay / kTicksPerDay;  // about 54.9 ms

class Machine {
 public:
  Machine(FrontEnd& frontEnd, StdStreams& streams, const Settings& settings);

  Video& video() { return video_; }
  Keyboard& keyboard() { return keyboard_; }
  MouseDriver& mouse() { return mouse_; }
  Clock& clock() { return clock_; }
  Dos& dos() { return dos_; }
  Printer& printer() { return printer_; }
  StdStreams& streams() { return streams_; }
  const Settings& settings() const { return settings_; }
  FrontEnd& frontEnd() { return frontEnd_; }
  // The time zone database of the host, as the settings (TZ) place the machine.
  TimeZones& timeZones() { return *timeZones_; }
  // The host's keyboard, which the stand-in keyboard's settings also reach
  // (VELLICOR_KEYBOARD_HOST).
  KeyboardHost& keyboardHost() { return keyboardHost_; }
  // Takes this host keyboard; its lock states (on a console) become the flag byte's.
  void useKeyboardHost(KeyboardHost host);

  // --- keyboard services ---
  // INT 16h, AX = 0305h: the typematic delay (BH, 0-3) and rate (BL, 0-31). Every call is
  // told to the front-end; one with a byte out of range changes nothing, here or on the
  // host.
  void setTypematicRate(std::uint8_t delay, std::uint8_t rate);

  // --- waiting: every wait of every program comes here; nothing spins ---
  // Until input arrives (a key in the buffer, a mouse change, a modifier change).
  void waitForInput();
  // Until input arrives or the time passes; true when it was input.
  bool waitForInput(Micros timeout);
  // Until input arrives, the next clock tick or the next whole second, whichever comes
  // first (the idle loop of a menu program, a clock on the screen).
  void waitForInputOrTick();
  // The time passes whatever is typed (typed keys are kept in the buffer).
  void pause(Micros duration);
  void pauseTicks(int ticks) { pause(microsOfTick(ticks)); }
  // While a host program runs (mformat for format): until fd is readable (it has ended)
  // or timeoutMs of real time pass. An interruption (Ctrl+C, SIGINT, SIGTERM) ends the
  // program from here as from any wait.
  void waitForHost(int fd, int timeoutMs);

  // --- speaker ---
  // A tone of this frequency for this many ticks; the time passes as it sounds.
  void tone(int frequency, int ticks);
  // A tone shorter than a tick or between ticks (the menu engine's beep): the front-end
  // hears it as the nearest whole ticks, at least one; the exact time passes.
  void toneFor(int frequency, Micros duration);
  // The DOS bell (character 7 written to the console).
  void bell() { tone(800, 3); }

  // --- process ---
  // Ends the program with this exit code: unwinds to the launcher.
  [[noreturn]] void exit(int code);
  // Loads the program at dosPath in place of this one, with this command tail (its words
  // become the program's arguments): the loader adds ".EXE" (on the host it also takes the
  // bare name), found without regard to case. Returns only on failure, with FileNotFound
  // when there is no such program.
  DosError handOver(const std::string& dosPath, const std::string& commandTail = "");
  // A setting (VELLICOR_...) that the programs this one hands over to, and the children it
  // runs, start with: the machine's environment, which they inherit.
  void passOnSetting(const std::string& name, const std::string& value) {
    setProcessSetting(name, value);
  }
  // Runs a command line through the command interpreter (our own, whatever COMSPEC
  // names; never a host shell). A headless run records the line in its transcript too.
  // The command's exit code is commands().lastExitCode().
  DosError runCommand(const std::string& commandLine);
  CommandInterpreter& commands() { return commands_; }
  // After a suite program that the interpreter ran as a child: its last screen stays, with
  // prompt after it, until this program's screen next changes. False when there is no
  // such screen (headless): the program shows the prompt itself.
  bool keepChildScreen(const std::string& prompt) {
    return frontEnd_.keepChildScreen(*this, prompt);
  }

 private:
  void waitUntil(std::optional<Micros> deadline, WaitKind kind);
  // A failure of the printer, with its reason (platform/machine/printer.h).
  void printerFailed(const std::string& text);
  // The lock states of the flag byte given to the host's keyboard when they changed, as the
  // BIOS brings the keyboard's lights into line at its next keyboard service.
  void syncHostLocks();

  FrontEnd& frontEnd_;
  StdStreams& streams_;
  Settings settings_;
  Video video_;
  Keyboard keyboard_;
  KeyboardHost keyboardHost_;
  std::uint8_t hostLocks_ = 0;  // the lock bits the host's keyboard has
  MouseDriver mouse_;
  Clock clock_;
  Dos dos_;
  Printer printer_;
  CommandInterpreter commands_;
  std::unique_ptr<TimeZones> timeZones_;
};

}  // namespace platform
