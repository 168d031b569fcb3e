#include "vq9av/viewer.h"

#include "toolkit/boxes.h"
#include "toolkit/program_frame.h"
#include "toolkit/screen_text.h"
#include "vq9av/listing_format.h"

namespace vq9av {

namespace {

constexpr int kBlack = 0, kBlue = 1, kLightGrey = 7, kYellow = 14;
constexpr int kFramedWithShadow = 6;  // double horizontals, single verticals, shadow
constexpr char kEnter = '\r';
constexpr char kHorizontalLine = static_cast<char>(0xC4);

void headings(console::Console& con) {
  con.printLine(kHeadingRow1);
  con.printLine(kHeadingRow2);
  con.printLine(std::string(79, kHorizontalLine));
}

void printEntryRow(console::Console& con, const Archives& archives) {
  RowFields f;
  f.nameField = std::string(kShownNameLength, ' ');
  archives.ARCNAME(f.nameField, f.nameLength);
  archives.ARCSIZES(f.originalSize, f.compressedSize);
  archives.ARCDATE(f.month, f.day, f.year);
  archives.ARCTIME(f.hour, f.minute, f.second);
  archives.ARCCRC(f.crc);
  archives.ARCMETHOD(f.method);
  for (const std::string& item : rowItems(f)) con.printItem(item);
  con.printLine();
}

// The bar on row 25; only ENTER goes on.
void pageBar(console::Console& con) {
  con.color(kBlack, kLightGrey);
  toolkit::CENTER(con, kPageBar, 25);
  con.color(kYellow, kBlue);
  // The bar is the only word on what to press: a terminal shorter than the screen keeps it
  // in sight while the program waits.
  platform::Video& video = con.machine().video();
  video.setRowInSight(24);
  while (con.waitKey() != std::string(1, kEnter)) {
  }
  video.setRowInSight(std::nullopt);
}

}  // namespace

std::string namePrompt(console::Console& con) {
  con.color(kYellow, kBlue);
  con.cls();
  toolkit::DRAWBOX(con.machine(), 2, 10, 6, 70, kFramedWithShadow, kYellow, kBlue, "");
  toolkit::CENTER(con, "What is the name of the archive to view?", 3);
  toolkit::CENTER(con, "(Pressing <ENTER> will return you to Vellicor.)", 4);
  con.locate(5, 34);
  return con.inputText("");
}

bool errorBoxRetry(console::Console& con) {
  con.color(kYellow, kBlue);
  con.cls();
  toolkit::DRAWBOX(con.machine(), 11, 10, 13, 70, kFramedWithShadow, kYellow, kBlue, "");
  toolkit::CENTER(con, "Unable to open the specified archive.", 12);
  toolkit::CENTER(con, "Press any key to continue.", 23);
  con.waitKey();
  toolkit::WIPE(con, 11, 13, 10, 70, kBlue);
  toolkit::CENTER(con, "Retry the search? (Y/N)", 12);
  con.locate(13, 40);
  const std::string key = con.waitKey();
  return key == "Y" || key == "y";
}

void showListing(console::Console& con, Archives& archives, int status) {
  con.cls();
  headings(con);
  int rowCount = 0;
  for (;;) {
    printEntryRow(con, archives);
    archives.ARCNEXT(status);
    ++rowCount;
    if (rowCount < kEntriesPerPage && status == kStatusEntry) continue;
    pageBar(con);
    con.cls();
    rowCount = 0;
    headings(con);
    if (status != kStatusEntry) break;
  }
  archives.ARCCLOSE();
}

void runViewer(console::Console& con, Archives& archives) {
  for (;;) {
    const std::string name = namePrompt(con);
    if (name.empty()) leaveViewer(con);
    int status = kStatusEntry;
    archives.ARCFIRST(name, "*.*", status);
    if (status == kStatusEntry) {
      showListing(con, archives, status);
    } else if (!errorBoxRetry(con)) {
      leaveViewer(con);
    }
  }
}

void leaveViewer(console::Console& con) {
  toolkit::WIPE(con, 1, 25, 0, 81, kBlue);
  // No mouse cursor to hide and no clear screen here: straight to the hand-over.
  toolkit::runFromInstallation(con, kMainShell);
}

}  // namespace vq9av
