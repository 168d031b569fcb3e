#pragma once
// A folder of the fuzz run's own for the files a target writes. Under TMPDIR when it is
// set: libFuzzer ends without running exit handlers, so tools/fuzz.sh gives the run a
// folder and removes it afterwards.

#include <stdlib.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace vellicor::fuzzing {

inline const std::string& scratchFolder() {
  static const std::string folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp ? tmp : "/tmp") + "/vellicor-fuzz-XXXXXX";
    return std::string(mkdtemp(pattern.data()));
  }();
  return folder;
}

inline void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace vellicor::fuzzing
