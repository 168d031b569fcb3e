#include "platform/script/script_front_end.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "platform/host/host_time.h"
#include "platform/machine/machine.h"
#include "platform/pc/virtual_time.h"
#include "platform/script/screen_dump.h"
#include "platform/script/script_commands.h"

namespace platform::script {
namespace {

// Paths and command lines come from the program and its files: control bytes in them are
// shown as \xNN, so that a transcript on a terminal cannot send it control sequences.
std::string printable(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte == 0x7F) {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0x0F];
    } else {
      shown += ch;
    }
  }
  return shown;
}

// The front-end is its own machine observer: the transcript records what the machine tells.
class ScriptFrontEnd : public FrontEnd, public MachineObserver {
 public:
  ScriptFrontEnd(ParsedScript script, std::ostream& out, Micros clockStart,
                 std::unique_ptr<std::ostream> ownedOut)
      : commands_(script.commands.begin(), script.commands.end()),
        error_(std::move(script.error)),
        ownedOut_(std::move(ownedOut)),
        out_(out),
        time_(clockStart) {}

  TimeSource& timeSource() override { return time_; }
  void wait(Machine& machine, std::optional<Micros> deadline, WaitKind kind) override;
  void tone(int frequency, int ticks) override {
    write("tone " + std::to_string(frequency) + " " + std::to_string(ticks) + "\n");
  }
  void handOver(Machine&, const std::string& dosPath, const std::string&,
                const std::vector<std::string>& arguments) override {
    stopOnScriptError();
    std::string line = "handover " + printable(dosPath);
    for (const std::string& argument : arguments) line += " " + printable(argument);
    write(line + "\n");
    throw ProgramEnd{0, ""};  // headless: the replacement is not run
  }
  MachineObserver* machineObserver() override { return this; }
  void commandLine(const std::string& line) override { write("command " + printable(line) + "\n"); }
  void typematicCall(int delay, int rate) override {
    write("typematic " + std::to_string(delay) + " " + std::to_string(rate) + "\n");
  }
  // Headless: the command line is in the transcript already; the child is not started.
  int runChild(Machine&, const ChildProgram&) override { return 0; }
  void programEnded(int code, const std::string& reason) override {
    if (!error_.empty()) write(error_ + "\n");
    write("exit " + (reason.empty() ? std::to_string(code) : reason) + "\n");
    if (!writeError_.empty())
      std::cerr << program_invocation_short_name
                << ": VELLICOR_SCRIPT_OUT: cannot write the transcript: " << writeError_ << "\n";
  }
  std::optional<int> failedExitCode() const override {
    return writeError_.empty() ? std::nullopt : std::optional<int>(kTranscriptFailed);
  }

 private:
  // A transcript that cannot be written (a full disk) ends the run as a failure once the
  // program has ended: nothing more is written to it.
  void write(const std::string& text) {
    if (!writeError_.empty()) return;
    out_ << text;
    out_.flush();
    if (!out_) writeError_ = std::strerror(errno);
  }
  void stopOnScriptError() {
    if (error_.empty()) return;
    write(error_ + "\n");
    error_.clear();
    throw ProgramEnd{2, "script-error"};
  }
  void giveKey(Machine& machine, const ScriptKey& key);
  bool execute(Machine& machine, const Command& command);

  std::deque<Command> commands_;
  static constexpr int kTranscriptFailed = 2;  // as for a malformed setting

  std::string error_;
  std::string writeError_;           // why the transcript could not be written; "" while it can
  std::deque<ScriptKey> typing_;     // keys of the current key/type command not yet given
  std::optional<Micros> waitUntil_;  // the end of the current `wait` command
  std::unique_ptr<std::ostream> ownedOut_;
  std::ostream& out_;
  VirtualTime time_;  // moves only when the script or a wait moves it
};

void ScriptFrontEnd::wait(Machine& machine, std::optional<Micros> deadline, WaitKind kind) {
  stopOnScriptError();
  if (kind == WaitKind::Pause) {
    // Nothing can end it early, so its time passes at once.
    if (deadline) time_.advanceTo(*deadline);
    return;
  }
  for (;;) {
    if (!typing_.empty()) {
      giveKey(machine, typing_.front());
      typing_.pop_front();
      return;
    }
    if (waitUntil_) {
      // Inside a `wait`: the program sees every deadline that falls within it.
      if (deadline && *deadline <= *waitUntil_) {
        time_.advanceTo(*deadline);
        return;
      }
      time_.advanceTo(*waitUntil_);
      waitUntil_.reset();
    }
    if (commands_.empty()) throw ProgramEnd{3, "script-ended"};
    const Command command = std::move(commands_.front());
    commands_.pop_front();
    if (execute(machine, command)) return;
  }
}

void ScriptFrontEnd::giveKey(Machine& machine, const ScriptKey& key) {
  if (key.altCombo) {
    machine.keyboard().pressAltCombo(key.key, key.withAlt);
  } else {
    machine.keyboard().pushKey(key.key);  // a full buffer drops it, as the BIOS did
  }
}

// True when the command gave the program input, which ends the wait.
bool ScriptFrontEnd::execute(Machine& machine, const Command& command) {
  switch (command.kind) {
    case CommandKind::Keys:
      typing_.assign(command.keys.begin(), command.keys.end());
      return false;  // the next pass gives the first key
    case CommandKind::Hold:
    case CommandKind::Release:
      machine.keyboard().holdModifier(command.modifier, command.kind == CommandKind::Hold);
      return true;
    case CommandKind::Mouse:
      machine.mouse().update(command.row - 1, command.col - 1, command.buttons);
      return true;
    case CommandKind::Wait:
      waitUntil_ = time_.monotonic() + command.duration;
      return false;
    case CommandKind::Snap:
      write(snapText(machine.video()));
      return false;
    case CommandKind::Attrs:
      write(attrsText(machine.video(), machine.mouse()));
      return false;
    case CommandKind::End:
      throw ProgramEnd{0, "ended"};
  }
  return false;
}

std::optional<std::string> readWholeFile(const std::string& path, std::string& error) {
  std::ostringstream text;
  if (path == "-") {
    text << std::cin.rdbuf();
    return text.str();
  }
  // A folder opens as a stream that reads nothing: it would run as an empty script.
  if (std::error_code ignored; std::filesystem::is_directory(path, ignored)) {
    error = "VELLICOR_SCRIPT: \"" + path + "\" is a folder, not a script";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "VELLICOR_SCRIPT: cannot read \"" + path + "\": " + std::strerror(errno);
    return std::nullopt;
  }
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::unique_ptr<FrontEnd> makeScriptFrontEnd(const Settings& settings, std::string& error) {
  const std::optional<std::string> script = readWholeFile(settings.script.value_or("-"), error);
  if (!script) return nullptr;
  std::unique_ptr<std::ostream> file;
  if (settings.scriptOut) {
    file = std::make_unique<std::ofstream>(*settings.scriptOut, std::ios::binary | std::ios::trunc);
    if (!*file) {
      error = "VELLICOR_SCRIPT_OUT: cannot write \"" + *settings.scriptOut +
              "\": " + std::strerror(errno);
      return nullptr;
    }
  }
  const Micros start = settings.clockStart ? *settings.clockStart : HostTimeSource().localNow();
  std::ostream& out = file ? *file : std::cout;
  return std::make_unique<ScriptFrontEnd>(parseScript(*script), out, start, std::move(file));
}

std::unique_ptr<FrontEnd> makeScriptFrontEnd(const std::string& scriptText, std::ostream& out,
                                             Micros clockStart) {
  return std::make_unique<ScriptFrontEnd>(parseScript(scriptText), out, clockStart, nullptr);
}

}  // namespace platform::script
