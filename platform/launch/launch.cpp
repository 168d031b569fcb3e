#include "platform/launch/launch.h"

#include <unistd.h>

#include <cerrno>  // program_invocation_short_name
#include <climits>
#include <cstdio>
#include <memory>

#include "platform/launch/program_info.h"
#include "platform/launch/streams_front_end.h"
#include "platform/script/script_front_end.h"
#include "platform/terminal/terminal_front_end.h"

namespace platform {
namespace {

std::string workingDirectory() {
  char path[PATH_MAX];
  return getcwd(path, sizeof path) ? std::string(path) : std::string("/");
}

// A message of the launcher, named after the program as the shell ran it.
void complain(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
}

std::optional<Settings> settingsOrComplain() {
  SettingsOrError read = readSettings(processEnvironment(), workingDirectory());
  if (!read.settings) {
    complain(read.error);
    return std::nullopt;
  }
  if (std::string error = prepareDriveC(*read.settings); !error.empty()) {
    complain(error);
    return std::nullopt;
  }
  return read.settings;
}

// The process's own standard streams, then the one run path.
int run(FrontEnd& frontEnd, const Settings& settings, const std::string& tail,
        const ProgramMain& program, ProgramKind kind) {
  auto streams = makeHostStreams();
  return runProgram(frontEnd, *streams, settings, tail, program, kind);
}

}  // namespace

std::string commandTailOf(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  return tail;
}

int runFullScreen(int argc, char** argv, const ProgramMain& program, const ProgramInfo& info) {
  if (const auto answered = answerInfoOption(argc, argv, info)) return *answered;
  const std::optional<Settings> settings = settingsOrComplain();
  if (!settings) return 2;
  std::string error;
  std::unique_ptr<FrontEnd> frontEnd = settings->script
                                           ? script::makeScriptFrontEnd(*settings, error)
                                           : terminal::makeTerminalFrontEnd(*settings, error);
  if (!frontEnd) {
    complain(error);
    return 2;
  }
  return run(*frontEnd, *settings, commandTailOf(argc, argv), program, ProgramKind::FullScreen);
}

int runConsole(int argc, char** argv, const ProgramMain& program, const ProgramInfo& info) {
  if (const auto answered = answerInfoOption(argc, argv, info)) return *answered;
  const std::optional<Settings> settings = settingsOrComplain();
  if (!settings) return 2;
  const std::unique_ptr<FrontEnd> frontEnd = makeStreamsFrontEnd();
  return run(*frontEnd, *settings, commandTailOf(argc, argv), program, ProgramKind::Console);
}

int runConsole(int argc, char** argv, const ArgumentsMain& program, const ProgramInfo& info) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return runConsole(argc, argv, ProgramMain([&](Machine& machine, const std::string&) {
                      program(machine, arguments);
                    }),
                    info);
}

}  // namespace platform
