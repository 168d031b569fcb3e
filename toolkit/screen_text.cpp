#include "toolkit/screen_text.h"

#include <algorithm>
#include <cctype>

namespace toolkit {

namespace {

constexpr int kScreenWidth = 80;
constexpr int kTitleRow = 25;

std::string buildBanner() {
  const std::string product = "Vellicor";
  const std::string notice = "Copyright (C) 1991 Quandrel";
  const std::string version = "Version 3.10";
  std::string banner(kScreenWidth, ' ');
  banner.replace(0, product.size(), product);
  banner.replace((kScreenWidth - notice.size()) / 2, notice.size(), notice);
  banner.replace(kScreenWidth - version.size(), version.size(), version);
  return banner;
}

std::string upperCased(std::string_view text) {
  std::string upper(text);
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return upper;
}

}  // namespace

void CENTER(console::Console& con, std::string_view text, int row) {
  const int length = static_cast<int>(text.size());
  const int column = std::max(1, (kScreenWidth - length) / 2 + 1);
  con.locate(row, column, false);
  con.print(text);
}

void WIPE(console::Console& con, int top, int bottom, int left, int right, int background) {
  con.setBackground(background);
  const int width = right - left - 1;
  if (width <= 0) return;
  const std::string blanks(width, ' ');
  for (int row = top + 1; row <= bottom - 1; ++row) {
    con.locate(row, left + 1, false);
    con.print(blanks);
  }
}

const std::string& titleBanner() {
  static const std::string banner = buildBanner();
  return banner;
}

void SHOWTITLE(console::Console& con) {
  con.color(0, 7);
  CENTER(con, titleBanner(), kTitleRow);
  con.color(14, 1);
}

ScreenOptions readScreenOptions(std::string_view commandTail) {
  const std::string tail = upperCased(commandTail);
  const auto has = [&tail](std::string_view option) {
    return tail.find(option) != std::string::npos;
  };
  ScreenOptions options;
  options.blackWhite = has("BW");
  options.mouseOn = !has("IM");
  if (has("43")) options.rows = 43;
  if (has("50")) options.rows = 50;
  return options;
}

ScreenOptions startScreen(console::Console& con, std::string_view commandTail) {
  con.color(14, 1);
  const ScreenOptions options = readScreenOptions(commandTail);
  con.machine().video().setMode(options.rows);
  con.cls();
  return options;
}

}  // namespace toolkit
