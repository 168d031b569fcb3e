#pragma once
// The viewer's screens: the name prompt, the error box with its retry question, and the
// listing of twenty entries a page with the bar on row 25. Leaving hands the machine over
// to the main shell.

#include <string>

#include "console/console.h"
#include "vq9av/archives.h"

namespace vq9av {

inline constexpr int kEntriesPerPage = 20;
inline constexpr const char* kHeadingRow1 =
    "                 Orig     Comp                                        Storage";
inline constexpr const char* kHeadingRow2 =
    "File Name        Size     Size      Date and Time        32-Bit CRC   Method ";
inline constexpr const char* kPageBar =
    "Archive Viewer           Press the ENTER key to continue.           Version 3.10";
inline constexpr const char* kMainShell = ":\\vqhome\\vq910";

// The name prompt; the archive name as typed, blanks before and after dropped ("" to leave).
std::string namePrompt(console::Console& con);
// The error box; true when the user answers Y or y to the retry question.
bool errorBoxRetry(console::Console& con);
// The listing of the archive ARCFIRST opened (status 0), page by page; closes it at the end.
void showListing(console::Console& con, Archives& archives, int status);
// The screen loop: prompt, listing or error box, until the user leaves.
[[noreturn]] void runViewer(console::Console& con, Archives& archives);
// Rows 2 to 24 blanked in blue, then the hand-over to the main shell.
[[noreturn]] void leaveViewer(console::Console& con);

}  // namespace vq9av
