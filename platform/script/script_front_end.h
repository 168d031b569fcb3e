#pragma once
// The script front-end: runs a full-screen program headless from a script, with a virtual
// clock, writing a transcript (snapshots, tones, hand-overs, the exit code).

#include <iosfwd>
#include <memory>
#include <string>

#include "platform/host/settings.h"
#include "platform/pc/front_end.h"

namespace platform::script {

// From VELLICOR_SCRIPT / VELLICOR_SCRIPT_OUT / VELLICOR_CLOCK. nullptr and a message when
// the script or the transcript cannot be opened.
std::unique_ptr<FrontEnd> makeScriptFrontEnd(const Settings& settings, std::string& error);

// In-process, for tests: the script text and a stream for the transcript.
std::unique_ptr<FrontEnd> makeScriptFrontEnd(const std::string& scriptText, std::ostream& out,
                                             Micros clockStart);

}  // namespace platform::script
