#include "testing/temp_folder.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace vellicor_testing {
namespace {

namespace fs = std::filesystem;

// Gives the owner every permission on the folders below, so that a folder a test made
// unreadable or unwritable can be emptied and removed.
void makeRemovable(const fs::path& folder) {
  std::error_code ignored;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (fs::directory_iterator it(folder, ignored), end; it != end; it.increment(ignored)) {
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) makeRemovable(it->path());
  }
}

}  // namespace

TempFolder::TempFolder(std::string_view prefix) {
  std::string pattern = (fs::temp_directory_path() / prefix).string() + "-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    std::perror(("mkdtemp " + pattern).c_str());
    std::abort();  // a test without its folder would test nothing
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  makeRemovable(path_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace vellicor_testing
