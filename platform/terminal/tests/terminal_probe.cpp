// terminal_probe: a small full-screen program for the terminal front-end's end-to-end tests
// and benchmarks. It shows all 256 glyphs, the 128 colour pairs, the last keys with their
// scan codes, the Alt flag and the mouse, and acts on a few keys:
//   q quit   e exit with code 3   h hand over to itself   H hand over to a file that cannot run
//     x change one cell (and its colours)
//   g move a 20-cell highlight one row down   f change the whole screen   c cursor shape   v cursor
//   visible   p mouse pointer l next mode (25/43/50 rows)   b bell   ! abort (a crash)
//   r the cursor to the last row (with "bottom row" written there) or back to row 22
//   w a line to standard error   k run itself as a child on the terminal ("child" in its tail)
//   K the same with "stubborn": a child that ignores hang-ups and terminations
// Its first line shows the command tail, so a hand-over (which passes none) is visible.
// With "clock" in the tail it idles as the menu programs do: a clock rewritten every tick.
// With "idle" it waits for a key or a tick and never takes a key, as a menu program's idle
// loop watching only the Alt flag: only Ctrl+C ends it.

#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "platform/machine/machine.h"
#include "platform/terminal/terminal_front_end.h"

namespace {

using platform::Machine;

void text(Machine& machine, int row, int col, const std::string& s, std::uint8_t attr = 0x07) {
  for (std::size_t i = 0; i < s.size() && col + static_cast<int>(i) < 80; ++i) {
    machine.video().setCell(row, col + static_cast<int>(i),
                            {static_cast<std::uint8_t>(s[i]), attr});
  }
}

void line(Machine& machine, int row, const std::string& s) {
  text(machine, row, 0, s + std::string(80 - std::min<std::size_t>(80, s.size()), ' '));
}

struct Probe {
  Machine& machine;
  std::string tail;
  std::string self;
  std::deque<std::string> log;
  int fill = 0;
  bool altShown = false;
  int lastButtons = 0;
  int highlightRow = 2;
  int cursorRow = 21;

  void note(const std::string& event) {
    log.push_back(event);
    if (log.size() > 8) log.pop_front();
  }

  void drawStatic() {
    platform::Video& video = machine.video();
    video.scrollUp(0, 0, video.rows() - 1, 79, 0, 0x07);
    // From column 2, so the pointer, which starts at the top left, leaves the title whole.
    line(machine, 0, "  probe [" + tail + "] pid " + std::to_string(getpid()));
    for (int code = 0; code < 256; ++code) {
      video.setCell(2 + code / 16, 2 * (code % 16), {static_cast<std::uint8_t>(code), 0x07});
    }
    for (int attr = 0; attr < 128; ++attr) {
      text(machine, 2 + attr / 16, 40 + 2 * (attr % 16), "X", static_cast<std::uint8_t>(attr));
    }
  }

  void drawStatus() {
    std::string events;
    for (const std::string& event : log) events += event + " ";
    line(machine, 19, "log " + events);
    platform::MouseDriver& mouse = machine.mouse();
    char status[80];
    std::snprintf(
        status, sizeof status, "mouse r%d c%d b%d  rows %d  cursor %s %s", mouse.row(), mouse.col(),
        mouse.buttons(), machine.video().rows(), machine.video().cursorVisible() ? "on" : "off",
        machine.video().cursorShape() == platform::CursorShape::Block ? "block" : "underline");
    line(machine, 20, status);
    machine.video().setCursor(cursorRow, 0);
  }

  void changeScreen() {
    ++fill;
    for (int row = 0; row < machine.video().rows(); ++row) {
      for (int col = 0; col < 80; ++col) {
        machine.video().setCell(row, col,
                                {static_cast<std::uint8_t>('A' + (row + col + fill) % 26),
                                 static_cast<std::uint8_t>(1 + (row + fill) % 15)});
      }
    }
  }

  // As a menu moves its bar: the old row back to normal, the next one in the bar colour.
  void moveHighlight() {
    for (int col = 4; col < 24; ++col) machine.video().setAttr(highlightRow, col, 0x07);
    highlightRow = highlightRow == 17 ? 2 : highlightRow + 1;
    for (int col = 4; col < 24; ++col) machine.video().setAttr(highlightRow, col, 0x70);
  }

  void cycleMode() {
    const int rows = machine.video().rows();
    machine.video().setMode(rows == 25 ? 43 : rows == 43 ? 50 : 25);
    drawStatic();
  }

  void handOver(const std::string& hostPath) {
    std::string dosPath = "Z:" + hostPath;
    for (char& ch : dosPath) {
      if (ch == '/') ch = '\\';
    }
    note("handover-failed-" + std::to_string(static_cast<int>(machine.handOver(dosPath))));
  }

  bool act(platform::KeyStroke key) {
    platform::Video& video = machine.video();
    switch (key.ch) {
      case 'q':
        return false;
      case 'e':
        machine.exit(3);
      case 'h':
        handOver(self);
        break;
      case 'H':
        handOver("/etc/passwd");
        break;
      case 'x': {
        const platform::Cell cell = video.cell(23, 40);
        // Each time other colours too, so the change costs what a real one does.
        video.setCell(23, 40,
                      cell.ch == 'A' ? platform::Cell{'B', 0x4F} : platform::Cell{'A', 0x1E});
        break;
      }
      case 'f':
        changeScreen();
        break;
      case 'g':
        moveHighlight();
        break;
      case 'c':
        video.setCursorShape(video.cursorShape() == platform::CursorShape::Block
                                 ? platform::CursorShape::Underline
                                 : platform::CursorShape::Block);
        break;
      case 'v':
        video.setCursorVisible(!video.cursorVisible());
        break;
      case 'p': {
        std::int16_t ax = machine.mouse().pointerVisible() ? 2 : 1, bx = 0, cx = 0, dx = 0;
        machine.mouse().call(ax, bx, cx, dx);
        break;
      }
      case 'l':
        cycleMode();
        break;
      case 'r':
        cursorRow = cursorRow == 21 ? video.rows() - 1 : 21;
        text(machine, video.rows() - 1, 40, "bottom row");
        break;
      case 'b':
        machine.bell();
        break;
      case '!':
        std::abort();
      case 'k':
      case 'K': {
        const std::vector<std::string> tail{key.ch == 'k' ? "child" : "stubborn"};
        note("child-" + std::to_string(machine.frontEnd().runChild(machine, {self, tail, -1})));
        break;
      }
      case 'w':
        std::fprintf(stderr, "probe %d wrote to standard error\n", static_cast<int>(getpid()));
        break;
      default:
        break;
    }
    return true;
  }

  void run() {
    std::int16_t ax = 1, bx = 0, cx = 0, dx = 0;  // show the pointer
    machine.mouse().call(ax, bx, cx, dx);
    drawStatic();
    for (;;) {
      if (tail.find("idle") != std::string::npos) {
        machine.waitForInputOrTick();
        continue;
      }
      if (fill == 0) drawStatus();
      if (tail.find("clock") != std::string::npos) {
        text(machine, 22, 0, "time " + machine.clock().timeText());
        machine.waitForInputOrTick();
      } else {
        machine.waitForInput();
      }
      const bool alt = machine.keyboard().flags() & platform::kAltHeld;
      if (alt != altShown) note(alt ? "Alt+" : "Alt-");
      altShown = alt;
      if (machine.mouse().buttons() != lastButtons) {
        lastButtons = machine.mouse().buttons();
        note("M" + std::to_string(machine.mouse().row()) + "," +
             std::to_string(machine.mouse().col()) + "," + std::to_string(lastButtons));
      }
      while (auto key = machine.keyboard().takeKey()) {
        char code[8];
        std::snprintf(code, sizeof code, "%02X%02X", key->scan, key->ch);
        note(code);
        if (!act(*key)) return;
      }
    }
  }
};

std::string tailOf(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) tail += std::string(i > 1 ? " " : "") + argv[i];
  return tail;
}

std::string selfPath(const char* argv0) {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return argv0;
  return std::string(path, static_cast<std::size_t>(n));
}

}  // namespace

int main(int argc, char** argv) {
  if (tailOf(argc, argv) == "stubborn") {
    std::signal(SIGTERM, SIG_IGN);  // stays ignored: the front-end leaves an ignored signal be
    std::signal(SIGHUP, SIG_IGN);
  }
  char cwd[PATH_MAX];
  const std::string workingDirectory = getcwd(cwd, sizeof cwd) ? cwd : "/";
  platform::SettingsOrError read =
      platform::readSettings(platform::processEnvironment(), workingDirectory);
  if (!read.settings) {
    std::fprintf(stderr, "terminal_probe: %s\n", read.error.c_str());
    return 2;
  }
  std::string error;
  auto frontEnd = platform::terminal::makeTerminalFrontEnd(*read.settings, error);
  if (!frontEnd) {
    std::fprintf(stderr, "terminal_probe: %s\n", error.c_str());
    return 2;
  }
  auto streams = platform::makeHostStreams();
  Machine machine(*frontEnd, *streams, *read.settings);
  int code = 0;
  try {
    Probe{machine, tailOf(argc, argv), selfPath(argv[0]), {}}.run();
  } catch (const platform::ProgramEnd& end) {
    code = end.code;
  }
  frontEnd->programEnded(code, "");
  return code;
}
