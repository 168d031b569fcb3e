#include "platform/launch/run_program.h"

#include <exception>
#include <optional>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kHitAnyKey = "Hit any key to return to system";

// The error text as the screen can show it: an exception's text comes from a library and
// may hold any bytes; control bytes and bytes past ASCII are shown as '?'.
std::string reportText(std::string_view what) {
  std::string text = "Internal error";
  if (!what.empty()) {
    text += ": ";
    for (char ch : what) {
      const auto byte = static_cast<unsigned char>(ch);
      text += byte >= 0x20 && byte < 0x7F ? ch : '?';
    }
  }
  return text;
}

void teletype(Video& video, std::string_view text) {
  for (char ch : text) video.teletype(static_cast<std::uint8_t>(ch));
}

// The fatal error report, as the console's: on a new row unless the cursor is in column 1,
// the text, then the prompt and a key.
void showReport(Machine& machine, const std::string& text, ProgramKind kind) {
  if (kind == ProgramKind::Console) {
    machine.streams().write(text + "\n");
    return;
  }
  Video& video = machine.video();
  if (video.cursorCol() != 0) teletype(video, "\r\n");
  teletype(video, text);
  teletype(video, "\r\n");
  teletype(video, kHitAnyKey);
  // Keys typed before the report must not dismiss it unseen.
  machine.keyboard().discardTypeAhead();
  while (!machine.keyboard().takeKey()) machine.waitForInput();
}

ProgramEnd endAfterReport(Machine& machine, const std::string& text, ProgramKind kind) {
  try {
    showReport(machine, text, kind);
  } catch (const ProgramEnd& end) {
    return end;  // the wait for the key ended the run
  } catch (...) {
    // The report itself failed: the exit code still tells.
  }
  return {kUnexpectedErrorExitCode, ""};
}

ProgramEnd runToItsEnd(Machine& machine, const std::string& commandTail, const ProgramMain& program,
                       ProgramKind kind) {
  std::optional<std::string> unexpected;
  try {
    program(machine, commandTail);
    return {0, ""};
  } catch (const ProgramEnd& end) {
    return end;
  } catch (const std::exception& error) {
    unexpected = reportText(error.what());
  } catch (...) {
    unexpected = reportText("");
  }
  // Outside the handlers, so that the report's own wait unwinds as any wait does.
  return endAfterReport(machine, *unexpected, kind);
}

}  // namespace

int runProgram(FrontEnd& frontEnd, StdStreams& streams, const Settings& settings,
               const std::string& commandTail, const ProgramMain& program, ProgramKind kind) {
  Machine machine(frontEnd, streams, settings);
  const ProgramEnd end = runToItsEnd(machine, commandTail, program, kind);
  streams.flush();
  frontEnd.programEnded(end.code, end.reason);
  return frontEnd.failedExitCode().value_or(end.code);
}

}  // namespace platform
