#include "platform/machine/machine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>  // program_invocation_short_name
#include <cstdio>

#include "platform/dos/command_tail.h"
#include "platform/host/host_program.h"
#include "platform/host/host_time_zones.h"

namespace platform {

Machine::Machine(FrontEnd& frontEnd, StdStreams& streams, const Settings& settings)
    : frontEnd_(frontEnd),
      streams_(streams),
      settings_(settings),
      clock_(frontEnd.timeSource()),
      dos_(settings.drives),
      printer_(settings.lpt1, settings.lpt1Charset),
      timeZones_(makeHostTimeZones({.tz = settings.timeZone, .zoneInfo = settings.zoneInfo})) {
  video_.setAdapter(settings.adapter);
  printer_.setFailureReport([this](const std::string& text) { printerFailed(text); });
  if (settings.keyboardHost == KeyboardHostMode::Auto) {
    useKeyboardHost(KeyboardHost(detectHostKeyboard(settings.x11Session)));
  }
  if (!settings.workingDirectory.empty()) dos_.setCurrentFromHost(settings.workingDirectory);
}

// On standard error after the program's name, as a command line tool says it (a full-screen
// program's is held until the screen is given back); and to the observer, for a transcript.
void Machine::printerFailed(const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, text.c_str());
  std::fflush(stderr);
  if (MachineObserver* observer = frontEnd_.machineObserver()) observer->printerFailure(text);
}

void Machine::waitUntil(std::optional<Micros> deadline, WaitKind kind) {
  syncHostLocks();
  // A pending Alt combination moves on at every wait, before the front-end is asked.
  if (keyboard_.advancePending() && kind == WaitKind::Input) return;
  frontEnd_.wait(*this, deadline, kind);
}

void Machine::useKeyboardHost(KeyboardHost host) {
  keyboardHost_ = std::move(host);
  // The host's lock states are the keyboard's from now on.
  if (const auto locks = keyboardHost_.readLocks()) keyboard_.setLockStates(*locks);
  hostLocks_ = keyboard_.lockStates();
}

void Machine::syncHostLocks() {
  if (keyboardHost_.kind() != HostKeyboardKind::Console) return;
  const std::uint8_t locks = keyboard_.lockStates();
  if (locks == hostLocks_) return;
  keyboardHost_.writeLocks(locks);
  hostLocks_ = locks;
}

void Machine::setTypematicRate(std::uint8_t delay, std::uint8_t rate) {
  if (MachineObserver* observer = frontEnd_.machineObserver()) observer->typematicCall(delay, rate);
  if (keyboard_.setTypematic(delay, rate)) keyboardHost_.setTypematic(delay, rate);
}

void Machine::waitForInput() {
  waitUntil(std::nullopt, WaitKind::Input);
}

bool Machine::waitForInput(Micros timeout) {
  const Micros deadline = clock_.monotonic() + timeout;
  waitUntil(deadline, WaitKind::Input);
  return clock_.monotonic() < deadline;
}

void Machine::waitForInputOrTick() {
  // The next tick, or sooner when the second changes before it, so that a clock on the
  // screen turns with the system clock.
  constexpr Micros kSecond = 1'000'000;
  const Micros now = clock_.sinceMidnight();
  const Micros toTick = microsOfTick(tickOfMicros(now) + 1) - now;
  const Micros toSecond = kSecond - now % kSecond;
  waitUntil(clock_.monotonic() + std::max<Micros>(1, std::min(toTick, toSecond)), WaitKind::Input);
}

void Machine::waitForHost(int fd, int timeoutMs) {
  if (!frontEnd_.waitForHost(*this, fd, timeoutMs)) waitForReadable(fd, timeoutMs);
}

void Machine::pause(Micros duration) {
  if (duration <= 0) return;
  const Micros deadline = clock_.monotonic() + duration;
  syncHostLocks();
  keyboard_.advancePending();
  while (clock_.monotonic() < deadline) frontEnd_.wait(*this, deadline, WaitKind::Pause);
}

void Machine::tone(int frequency, int ticks) {
  if (settings_.sound) frontEnd_.tone(frequency, ticks);
  pauseTicks(ticks);
}

void Machine::toneFor(int frequency, Micros duration) {
  if (settings_.sound) {
    const Micros ticks = (duration + kTickMicros / 2) / kTickMicros;
    frontEnd_.tone(frequency, static_cast<int>(ticks < 1 ? 1 : ticks));
  }
  pause(duration);
}

void Machine::exit(int code) {
  throw ProgramEnd{code, ""};
}

DosError Machine::handOver(const std::string& dosPath, const std::string& commandTail) {
  // The loader's search: the name with ".EXE", then the bare name (host programs have none).
  // A folder of that name is no program, nor is a link that leads nowhere; one that the
  // front-end cannot start leaves the next name to try.
  DosError error = DosError::FileNotFound;
  for (const std::string& candidate : {dosPath + ".EXE", dosPath}) {
    const auto host = dos_.existingHostPath(candidate);
    const auto attributes = dos_.getAttributes(candidate);
    if (!host || !attributes || (*attributes & kAttrDirectory) || !dos_.exists(candidate)) continue;
    frontEnd_.handOver(*this, dosPath, *host, splitArguments(commandTail));
    error = DosError::AccessDenied;  // the front-end could not start it
  }
  return error;
}

DosError Machine::runCommand(const std::string& commandLine) {
  if (MachineObserver* observer = frontEnd_.machineObserver()) observer->commandLine(commandLine);
  return commands_.run(*this, commandLine);
}

}  // namespace platform
