#pragma once
// The suite's own programs, which the command interpreter runs as child processes: only a
// plain name (with or without ".EXE") that is an executable file in the vqhome folder of the
// installation drive (the first line of C:\VQ9.CFG, as for a hand-over).

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Dos;

// The host path of the suite program of this name, or nullopt when it is not one.
std::optional<std::string> findSuiteProgram(Dos& dos, std::string_view name);

// What is said of a program of the suite missing from vqhome, in two parts that each fit
// a row of the screen: "VQ9CL is not installed in C:\\VQHOME:" and "install the suite
// again, or run cmake --install"; one line, text(), where rows do not matter.
struct NotInstalled {
  std::string what;  // empty: not one of the suite's programs, or no such folder
  std::string mend;
  bool empty() const { return what.empty(); }
  std::string text() const { return what + " " + mend; }
};

// For a dosPath ("C:\\vqhome\\vq9cl", with or without ".EXE") that names one of the suite's
// programs in a folder that exists; empty for any other path (a folder or drive that is
// not there keeps DOS's own error).
NotInstalled notInstalled(Dos& dos, const std::string& dosPath);

// notInstalled for a command's name, in vqhome of the installation drive.
NotInstalled notInstalledCommand(Dos& dos, std::string_view name);

}  // namespace platform
