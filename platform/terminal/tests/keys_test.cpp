// The keys of real terminfo entries, decoded by curses on a pseudo-terminal as the front-end
// reads them: the entries' own sequences and those taught for entries that lack them.

#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>

#include "platform/terminal/terminal_keys.h"
#include "testing/pty_program.h"

namespace platform::terminal {
namespace {

class CursesOnPty {
 public:
  explicit CursesOnPty(const char* term) {
    std::setlocale(LC_ALL, "C.UTF-8");
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) return;
    in_ = fdopen(dup(slave_), "r");
    out_ = fdopen(dup(slave_), "w");
    screen_ = newterm(term, out_, in_);
    if (!screen_) return;
    set_term(screen_);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(25);
    decoder_.emplace(learnTerminalKeys());
  }
  ~CursesOnPty() {
    if (screen_) {
      endwin();
      delscreen(screen_);
    }
    if (in_) std::fclose(in_);
    if (out_) std::fclose(out_);
    close(master_);
    close(slave_);
  }
  bool ready() const { return screen_ != nullptr; }

  // The events that these bytes, typed at the terminal, become.
  std::string type(const std::string& bytes) {
    if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      return "write failed";
    }
    pollfd ready{slave_, POLLIN, 0};
    poll(&ready, 1, vellicor_testing::kPatienceMs);  // they come at once unless the machine is busy
    std::vector<InputEvent> events;
    for (;;) {
      wint_t ch = 0;
      const int got = wget_wch(stdscr, &ch);
      if (got == ERR) break;
      decoder_->feed(got == KEY_CODE_YES ? InputToken::keyCode(static_cast<int>(ch))
                                         : InputToken::character(static_cast<char32_t>(ch)),
                     events);
    }
    decoder_->idle(events);
    std::string text;
    for (const InputEvent& event : events) text += (text.empty() ? "" : ", ") + event.describe();
    return text;
  }

 private:
  int master_ = -1, slave_ = -1;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
  SCREEN* screen_ = nullptr;
  std::optional<InputDecoder> decoder_;
};

struct Typed {
  const char* bytes;
  const char* events;
};

const Typed kTyped[] = {
    {"\033[A", "key 48/00"},
    {"\033OA", "key 48/00"},
    {"\033[B", "key 50/00"},
    {"\033OD", "key 4B/00"},
    {"\033[C", "key 4D/00"},
    {"\033[1~", "key 47/00"},
    {"\033OH", "key 47/00"},
    {"\033[H", "key 47/00"},
    {"\033[7~", "key 47/00"},
    {"\033[4~", "key 4F/00"},
    {"\033OF", "key 4F/00"},
    {"\033[F", "key 4F/00"},
    {"\033[5~", "key 49/00"},
    {"\033[6~", "key 51/00"},
    {"\033[2~", "key 52/00"},
    {"\033[3~", "key 53/00"},
    {"\033[1;5D", "key 73/00"},
    {"\033[1;5C", "key 74/00"},
    {"\033[1;5H", "key 77/00"},
    {"\033[1;5F", "key 75/00"},
    {"\033[5;5~", "key 84/00"},
    {"\033[6;5~", "key 76/00"},
    {"\033[Z", "key 0F/00"},
    {"\033OP", "key 3B/00"},
    {"\033[11~", "key 3B/00"},
    {"\033[15~", "key 3F/00"},
    {"\033[20~", "key 43/00"},
    {"\033[21~", "alt-tap"},
    {"\033[23~", "key 85/00"},
    {"\033[24~", "key 86/00"},
    {"\033", "key 01/1B"},
    {"\033q", "alt 10/71 with-alt 10"},
    {"\177", "key 0E/08"},
    {"\r", "key 1C/0D"},
    {"\003", "interrupt"},
    {"\033[<0;3;4M\033[<0;3;4m", "mouse r3 c2 b1 changed, mouse r3 c2 b0 changed"},
    {"\033[<2;120;40M", "mouse r39 c119 b2 changed"},
    {"\303\274", "key 00/81"},  // ü in UTF-8
};

class TerminalKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(TerminalKeys, SequencesBecomeBiosKeys) {
  CursesOnPty terminal(GetParam());
  if (!terminal.ready()) GTEST_SKIP() << "no terminfo entry " << GetParam();
  for (const Typed& typed : kTyped) {
    std::string shown;
    for (const char* c = typed.bytes; *c; ++c) {
      char hex[8];
      std::snprintf(hex, sizeof hex, *c < 0x20 || *c > 0x7E ? "\\x%02X" : "%c",
                    static_cast<unsigned char>(*c));
      shown += hex;
    }
    EXPECT_EQ(terminal.type(typed.bytes), typed.events) << GetParam() << ": " << shown;
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, TerminalKeys,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen-256color",
                                           "xterm-direct", "linux", "vt100"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace platform::terminal
