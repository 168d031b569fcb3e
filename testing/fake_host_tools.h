#pragma once
// Fake host programs on PATH for the tests of host effects: each named program is a small
// script that appends its name and arguments, one line per call, to a log, and ends with
// the exit code it was given. PATH is the fakes' folder alone while the object lives, so
// no real tool of the host is ever reached (unless asked not to touch PATH, for a test that
// puts folder() on the PATH of a program it starts).
//
//   vellicor_testing::FakeHostTools tools({"setxkbmap", "xset"});
//   ... code that runs `setxkbmap de` ...
//   EXPECT_EQ(tools.calls(), (std::vector<std::string>{"setxkbmap|de"}));

#include <string>
#include <vector>

#include "testing/temp_folder.h"

namespace vellicor_testing {

class FakeHostTools {
 public:
  enum class Path { Replace, Keep };
  explicit FakeHostTools(const std::vector<std::string>& names, int exitCode = 0,
                         Path path = Path::Replace);
  ~FakeHostTools();
  FakeHostTools(const FakeHostTools&) = delete;
  FakeHostTools& operator=(const FakeHostTools&) = delete;

  // Every call so far: the program's name and its arguments joined by "|".
  std::vector<std::string> calls() const;
  std::string folder() const { return folder_.string(); }

 private:
  TempFolder folder_{"vellicor-host-tools"};
  std::string savedPath_;
  bool hadPath_ = false;
  bool replacedPath_ = false;
};

}  // namespace vellicor_testing
