#include "platform/terminal/terminal_keys.h"

#include <curses.h>
#include <term.h>

#include <initializer_list>
#include <string_view>

namespace platform::terminal {
namespace {

// One key of the PC keyboard: its curses code if curses has one, else its terminfo extended
// name, and the sequences that mean it on terminals whose entry does not say so.
struct KeyRow {
  KeyStroke key;
  int cursesCode;            // 0: none
  const char* terminfoName;  // nullptr: none
  std::initializer_list<const char*> fallbacks;
};

KeyStroke ctrl(std::uint8_t scanCode) {
  return {scanCode, 0};
}

const std::initializer_list<KeyRow>& keyRows() {
  static const std::initializer_list<KeyRow> rows = {
      {{scan::kUp, 0}, KEY_UP, nullptr, {"\033[A", "\033OA"}},
      {{scan::kDown, 0}, KEY_DOWN, nullptr, {"\033[B", "\033OB"}},
      {{scan::kRight, 0}, KEY_RIGHT, nullptr, {"\033[C", "\033OC"}},
      {{scan::kLeft, 0}, KEY_LEFT, nullptr, {"\033[D", "\033OD"}},
      {{scan::kHome, 0}, KEY_HOME, nullptr, {"\033[1~", "\033[7~", "\033OH", "\033[H"}},
      {{scan::kEnd, 0}, KEY_END, nullptr, {"\033[4~", "\033[8~", "\033OF", "\033[F"}},
      {{scan::kPgUp, 0}, KEY_PPAGE, nullptr, {"\033[5~"}},
      {{scan::kPgDn, 0}, KEY_NPAGE, nullptr, {"\033[6~"}},
      {{scan::kIns, 0}, KEY_IC, nullptr, {"\033[2~"}},
      {{scan::kDel, 0}, KEY_DC, nullptr, {"\033[3~"}},
      {{scan::kTab, 0}, KEY_BTAB, nullptr, {"\033[Z"}},
      {{scan::kTab, 0}, 0, "kcbt2", {}},  // the Linux console's second back-tab
      {{scan::kBackspace, 0x08}, KEY_BACKSPACE, nullptr, {}},
      {{scan::kEnter, 0x0D}, KEY_ENTER, nullptr, {"\033OM"}},
      // Keypad keys by position, and the vt220 names some entries give Home and End.
      {{scan::kHome, 0}, KEY_A1, nullptr, {}},
      {{scan::kPgUp, 0}, KEY_A3, nullptr, {}},
      {{scan::kEnd, 0}, KEY_C1, nullptr, {}},
      {{scan::kPgDn, 0}, KEY_C3, nullptr, {}},
      {{scan::kHome, 0}, KEY_FIND, nullptr, {}},
      {{scan::kEnd, 0}, KEY_SELECT, nullptr, {}},
      // Shift with a cursor key: the BIOS gives the plain key.
      {{scan::kLeft, 0}, KEY_SLEFT, nullptr, {"\033[1;2D"}},
      {{scan::kRight, 0}, KEY_SRIGHT, nullptr, {"\033[1;2C"}},
      {{scan::kUp, 0}, KEY_SR, nullptr, {"\033[1;2A"}},
      {{scan::kDown, 0}, KEY_SF, nullptr, {"\033[1;2B"}},
      {{scan::kHome, 0}, KEY_SHOME, nullptr, {"\033[1;2H"}},
      {{scan::kEnd, 0}, KEY_SEND, nullptr, {"\033[1;2F"}},
      {{scan::kUp, 0}, 0, "kUP", {}},
      {{scan::kDown, 0}, 0, "kDN", {}},
      // Ctrl with a cursor key.
      {ctrl(scan::kCtrlLeft), 0, "kLFT5", {"\033[1;5D", "\033Od"}},
      {ctrl(scan::kCtrlRight), 0, "kRIT5", {"\033[1;5C", "\033Oc"}},
      {ctrl(scan::kCtrlHome), 0, "kHOM5", {"\033[1;5H", "\033[7^"}},
      {ctrl(scan::kCtrlEnd), 0, "kEND5", {"\033[1;5F", "\033[8^"}},
      {ctrl(scan::kCtrlPgUp), 0, "kPRV5", {"\033[5;5~", "\033[5^"}},
      {ctrl(scan::kCtrlPgDn), 0, "kNXT5", {"\033[6;5~", "\033[6^"}},
      {ctrl(0x8D), 0, "kUP5", {"\033[1;5A"}},
      {ctrl(0x91), 0, "kDN5", {"\033[1;5B"}},
      {ctrl(0x92), 0, "kIC5", {"\033[2;5~"}},
      {ctrl(0x93), 0, "kDC5", {"\033[3;5~"}},
      // Alt with a cursor key (the enhanced keyboard's codes).
      {ctrl(0x9B), 0, "kLFT3", {"\033[1;3D"}},
      {ctrl(0x9D), 0, "kRIT3", {"\033[1;3C"}},
      {ctrl(0x98), 0, "kUP3", {"\033[1;3A"}},
      {ctrl(0xA0), 0, "kDN3", {"\033[1;3B"}},
      // Function keys; F10 is handled apart (it taps Alt).
      {{0x3B, 0}, KEY_F(1), nullptr, {"\033OP", "\033[11~", "\033[[A"}},
      {{0x3C, 0}, KEY_F(2), nullptr, {"\033OQ", "\033[12~", "\033[[B"}},
      {{0x3D, 0}, KEY_F(3), nullptr, {"\033OR", "\033[13~", "\033[[C"}},
      {{0x3E, 0}, KEY_F(4), nullptr, {"\033OS", "\033[14~", "\033[[D"}},
      {{0x3F, 0}, KEY_F(5), nullptr, {"\033[15~", "\033[[E"}},
      {{0x40, 0}, KEY_F(6), nullptr, {"\033[17~"}},
      {{0x41, 0}, KEY_F(7), nullptr, {"\033[18~"}},
      {{0x42, 0}, KEY_F(8), nullptr, {"\033[19~"}},
      {{0x43, 0}, KEY_F(9), nullptr, {"\033[20~"}},
      {{scan::kF11, 0}, KEY_F(11), nullptr, {"\033[23~"}},
      {{scan::kF12, 0}, KEY_F(12), nullptr, {"\033[24~"}},
  };
  return rows;
}

// xterm's numbering of function keys with modifiers: F13-F24 Shift, F25-F36 Ctrl, F49-F60 Alt.
struct ModifiedFunctionKeys {
  int firstCursesF;
  std::uint8_t f1Scan;   // F1-F10 with this modifier
  std::uint8_t f11Scan;  // F11, F12 with it
};
constexpr ModifiedFunctionKeys kModifiedFunctionKeys[] = {
    {13, 0x54, 0x87}, {25, 0x5E, 0x89}, {49, 0x68, 0x8B}};

// The curses code of a terminfo extended key, or 0 when the entry lacks it.
int codeOfTerminfoName(const char* name) {
  const char* sequence = tigetstr(name);
  if (sequence == nullptr || sequence == reinterpret_cast<const char*>(-1)) return 0;
  const int code = key_defined(sequence);
  return code > 0 ? code : 0;
}

// A key code no entry uses, for sequences that curses has no code of its own for.
int freeCode() {
  static int next = KEY_MAX + 0x200;
  while (has_key(next)) ++next;
  return next++;
}

void teach(const char* sequence, int code) {
  if (key_defined(sequence) == 0) define_key(sequence, code);
}

void addFunctionKeys(KeyCodeMap& map) {
  map[KEY_F(10)] = {KeyAction::Kind::AltTap, {}};
  teach("\033[21~", KEY_F(10));
  for (const ModifiedFunctionKeys& group : kModifiedFunctionKeys) {
    for (int n = 0; n < 12; ++n) {
      const int scanCode = n < 10 ? group.f1Scan + n : group.f11Scan + (n - 10);
      map[KEY_F(group.firstCursesF + n)] = {KeyAction::Kind::Key,
                                            {static_cast<std::uint8_t>(scanCode), 0}};
    }
  }
}

// Mouse reports are read here, not by curses: curses decodes SGR reports only where the
// entry's XM names mode 1006, which tmux's entries do not.
void addMouseReports(KeyCodeMap& map) {
  const int sgr = freeCode();
  define_key("\033[<", sgr);
  map[sgr] = {KeyAction::Kind::SgrMouse, {}};
  const int x10 = freeCode();
  define_key("\033[M", x10);
  map[x10] = {KeyAction::Kind::X10Mouse, {}};
}

}  // namespace

KeyCodeMap learnTerminalKeys() {
  KeyCodeMap map;
  for (const KeyRow& row : keyRows()) {
    int code = row.cursesCode;
    if (code == 0 && row.terminfoName) code = codeOfTerminfoName(row.terminfoName);
    if (code == 0) code = freeCode();
    map.emplace(code, KeyAction{KeyAction::Kind::Key, row.key});
    for (const char* sequence : row.fallbacks) teach(sequence, code);
  }
  addFunctionKeys(map);
  addMouseReports(map);
  return map;
}

}  // namespace platform::terminal
