#pragma once
// The terminal taken over through curses: the locale, raw input, the key pad, the mouse
// modes, and giving all of it back on every way out (exactly once), for a hand-over and for
// a stop signal.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/terminal/colours.h"

namespace platform::terminal {

class TerminalSession {
 public:
  // Takes over the terminal on standard input and output; nullptr and a message when there
  // is none. With standard output redirected, the screen is drawn on the terminal of
  // standard input (a DOS program's screen never went to its standard output either). Only
  // one session can be open in a process.
  static std::unique_ptr<TerminalSession> open(std::string& error);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  ColourDepth colourDepth() const { return depth_; }
  int inputFd() const { return 0; }
  int height() const;
  int width() const;

  // Cooked mode, cursor visible, mouse reporting off, the normal screen. Later calls do nothing.
  void restore();
  // For a hand-over: our modes off and cooked mode, but the screen stays as it is.
  void releaseForExec();
  // The hand-over failed: the terminal is ours again.
  void retakeAfterExec();
  // A stop signal: gives the terminal back, stops, and takes it over again when continued.
  void suspend();
  // The terminal changed size: curses learns the new one.
  void resize();
  void ring();
  // Bytes to the terminal, past curses (which is kept out of date on purpose).
  void write(const std::string& bytes) const;

 private:
  TerminalSession() = default;
  bool start(std::string& error);

  int outputFd_ = 1;                 // the terminal drawn on: standard output, or opened
  std::FILE* outputFile_ = nullptr;  // the same, for curses
  ColourDepth depth_ = ColourDepth::None;
  std::string modesOn_;        // mouse reporting
  std::string modesOff_;       // mouse reporting off, cursor shape and colours reset, screen empty
  std::string execReset_;      // modes off, the screen kept, nothing the next program inherits
  std::string clearAfterEnd_;  // without an alternate screen: cleared once curses has ended
  bool open_ = false;
};

}  // namespace platform::terminal
