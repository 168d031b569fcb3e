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

}  // namespace platform
