// The terminal front-end's costs, measured on the probe program in a pseudo-terminal:
// bytes written for one changed cell, for a moved 20-cell highlight and for a whole new
// screen (per terminal type); the CPU an idle program uses (waiting for a key, and idling
// on the 18.2 Hz tick with a clock as the menu programs do); the time from start to the
// first screen; and the time from a lone Esc to the program seeing it.
//   terminal_bench [path/to/terminal_probe]

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "testing/pty_program.h"

using vellicor_testing::nowMs;
using vellicor_testing::PtyProgram;

namespace {

std::string probePath = VELLICOR_BINARY_DIR "/platform/terminal/terminal_probe";

std::vector<std::string> environment(const std::string& term) {
  return {"TERM=" + term, "LC_ALL=C.UTF-8", "VELLICOR_HOME=/tmp/vellicor-terminal-bench"};
}

// CPU seconds the process has run so far, to the nanosecond (the scheduler's count).
double cpuSeconds(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long nanoseconds = 0;
  schedstat >> nanoseconds;
  return static_cast<double>(nanoseconds) / 1e9;
}

void bytesPerChange(const std::string& term) {
  PtyProgram probe({probePath}, environment(term));
  probe.waitFor("probe [");
  probe.readUntilQuiet(100);
  probe.type("f");
  const std::size_t full = probe.readUntilQuiet(100).size();
  std::size_t one = 0, highlight = 0;
  constexpr int kRounds = 20;
  for (int i = 0; i < kRounds; ++i) {
    probe.type("x");
    one += probe.readUntilQuiet(50).size();
    probe.type("g");
    highlight += probe.readUntilQuiet(50).size();
  }
  std::printf("%-16s %10.1f %14.1f %12zu\n", term.c_str(), one / double(kRounds),
              highlight / double(kRounds), full);
}

void idleCpu(const char* tail, const char* what) {
  PtyProgram probe({probePath, tail}, environment("xterm-256color"));
  probe.waitFor("probe [");
  probe.readUntilQuiet(200);
  const double before = cpuSeconds(probe.pid());
  const long long start = nowMs();
  probe.readUntilQuiet(3000, 3000);  // three seconds of nothing typed
  const double used = cpuSeconds(probe.pid()) - before;
  const double seconds = (nowMs() - start) / 1000.0;
  std::printf("idle CPU, %-28s %6.3f %% of a core over %.1f s\n", what, 100.0 * used / seconds,
              seconds);
}

void startUp() {
  std::vector<double> times;
  for (int i = 0; i < 20; ++i) {
    const long long start = nowMs();
    PtyProgram probe({probePath}, environment("xterm-256color"));
    probe.waitFor("cursor on");  // the last text of the first screen
    times.push_back(static_cast<double>(nowMs() - start));
    probe.type("q");
    probe.waitExit();
  }
  std::sort(times.begin(), times.end());
  std::printf("start to first screen:            median %.0f ms, worst %.0f ms (20 runs)\n",
              times[times.size() / 2], times.back());
}

void escLatency() {
  PtyProgram probe({probePath}, environment("xterm-256color"));
  probe.waitFor("probe [");
  probe.readUntilQuiet(100);
  std::vector<double> times;
  for (int i = 0; i < 10; ++i) {
    probe.type("z");  // so that each Esc changes the probe's log line
    probe.readUntilQuiet(30);
    const std::size_t from = probe.output().size();
    const long long start = nowMs();
    probe.type("\033");
    probe.waitFor("011B", from);
    times.push_back(static_cast<double>(nowMs() - start));
    probe.readUntilQuiet(30);
  }
  std::sort(times.begin(), times.end());
  std::printf("lone Esc to the program:          median %.0f ms, worst %.0f ms (10 presses)\n",
              times[times.size() / 2], times.back());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) probePath = argv[1];
  std::printf("bytes written      one cell  20-cell highlight  full screen\n");
  for (const char* term : {"xterm-256color", "tmux-256color", "xterm-direct", "xterm", "linux"}) {
    bytesPerChange(term);
  }
  idleCpu("", "waiting for a key:");
  idleCpu("clock", "idling on the tick, clock:");
  startUp();
  escLatency();
  return 0;
}
