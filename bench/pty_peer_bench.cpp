// A program of ours against a peer in a pseudo-terminal (xterm-256color, 80x25), the two
// run in turns:
//   pty_peer_bench first-screen RUNS TEXT_A -- OURS... -- TEXT_B -- PEER...
//     the time from the start to the first screen, seen when its last text (TEXT_A, TEXT_B)
//     has come; the medians and their ratio, the ratio last.
//   pty_peer_bench scroll-bytes RUNS TEXT_A KEYS -- OURS... -- TEXT_B -- PEER...
//     the bytes each writes for KEYS (C escapes: \e, \r) typed once its first screen is
//     quiet; the medians and their ratio, the ratio last.
// The programs' standard error goes to the terminal too; each is killed after its run.

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "testing/pty_program.h"

using vellicor_testing::PtyProgram;

namespace {

struct Side {
  std::string text;  // the first screen's last text
  std::vector<std::string> argv;
};

double nowMicroseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

std::vector<std::string> environment() {
  return {"TERM=xterm-256color", "LC_ALL=C.UTF-8",
          "LESSHISTFILE=-",      "LESS=",
          "LESSOPEN=",           "VELLICOR_HOME=/tmp/vellicor-pty-peer-bench"};
}

std::string unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[++i];
      out += next == 'e' ? '\033' : next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    } else {
      out += text[i];
    }
  }
  return out;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Milliseconds to the first screen, or -1 when it never came.
double firstScreen(const Side& side) {
  const double start = nowMicroseconds();
  PtyProgram program(side.argv, environment());
  if (!program.waitFor(side.text, 0, 30000)) return -1;
  return (nowMicroseconds() - start) / 1000;
}

// Bytes written for the keys, or -1 when the first screen never came.
double scrollBytes(const Side& side, const std::string& keys) {
  PtyProgram program(side.argv, environment());
  if (!program.waitFor(side.text, 0, 30000)) return -1;
  program.readUntilQuiet(300);
  program.type(keys);
  return static_cast<double>(program.readUntilQuiet(300).size());
}

int usage() {
  std::fprintf(stderr,
               "usage: pty_peer_bench first-screen RUNS TEXT_A -- OURS... -- TEXT_B -- PEER...\n"
               "       pty_peer_bench scroll-bytes RUNS TEXT_A KEYS -- OURS... -- TEXT_B -- "
               "PEER...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return usage();
  const std::string mode = argv[1];
  const int runs = std::max(1, std::atoi(argv[2]));
  const bool scroll = mode == "scroll-bytes";
  if (!scroll && mode != "first-screen") return usage();
  int at = 3;
  Side ours, peer;
  ours.text = unescaped(argv[at++]);
  std::string keys;
  if (scroll && at < argc) keys = unescaped(argv[at++]);
  if (at >= argc || std::strcmp(argv[at++], "--") != 0) return usage();
  while (at < argc && std::strcmp(argv[at], "--") != 0) ours.argv.push_back(argv[at++]);
  if (at + 2 >= argc) return usage();
  peer.text = unescaped(argv[at + 1]);
  at += 2;
  if (std::strcmp(argv[at++], "--") != 0) return usage();
  while (at < argc) peer.argv.push_back(argv[at++]);
  if (ours.argv.empty() || peer.argv.empty()) return usage();

  std::vector<double> a, b;
  for (int i = 0; i < runs; ++i) {  // in turns, so that a change in load falls on both
    for (Side* side : {&ours, &peer}) {
      const double value = scroll ? scrollBytes(*side, keys) : firstScreen(*side);
      if (value < 0) {
        std::fprintf(stderr, "%s: no first screen (%s not seen)\n", side->argv[0].c_str(),
                     side->text.c_str());
        return 1;
      }
      (side == &ours ? a : b).push_back(value);
    }
  }
  const char* unit = scroll ? "bytes" : "ms";
  std::printf("  %-10s median %10.2f %s (%s)\n", "ours", median(a), unit, ours.argv[0].c_str());
  std::printf("  %-10s median %10.2f %s (%s)\n", "peer", median(b), unit, peer.argv[0].c_str());
  std::printf("median ratio ours / peer: %.2fx\n", median(a) / median(b));
  return 0;
}
