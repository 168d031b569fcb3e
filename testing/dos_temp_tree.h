#pragma once
// A temporary host folder for the DOS tests, removed afterwards, mapped as drive C:.

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/dos/dos.h"
#include "testing/temp_folder.h"

namespace vellicor_testing {

class TempTree {
 public:
  TempTree() : folder_("vellicor-dos"), root_(folder_.string()) {}
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::string& root() const { return root_; }
  std::string path(const std::string& relative) const { return root_ + "/" + relative; }
  void folder(const std::string& relative) const { mkdir(path(relative).c_str(), 0755); }
  void file(const std::string& relative, const std::string& text = "x") const {
    std::ofstream(path(relative), std::ios::binary) << text;
  }
  void link(const std::string& target, const std::string& relative) const {
    if (symlink(target.c_str(), path(relative).c_str()) != 0) std::abort();
  }
  // Sets the modification time (seconds since 1970, UTC).
  void touch(const std::string& relative, long seconds) const {
    timeval times[2] = {{seconds, 0}, {seconds, 0}};
    lutimes(path(relative).c_str(), times);
  }
  platform::DriveMap drives() const {
    platform::DriveMap map;
    map.map(platform::kDriveC, root_);
    map.map(platform::kDriveZ, "/");
    return map;
  }

 private:
  vellicor_testing::TempFolder folder_;  // removed with all in it, unreadable folders too
  std::string root_;
};

}  // namespace vellicor_testing
