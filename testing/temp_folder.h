#pragma once
// A fresh folder of a test's own under the system's temporary directory, removed with all
// that the test left in it when the object goes, folders without permissions too.
//
//   vellicor_testing::TempFolder home("vellicor-dos");  // /tmp/vellicor-dos-XXXXXX
//   settings.drives.map(platform::kDriveC, home.string());

#include <filesystem>
#include <string>
#include <string_view>

namespace vellicor_testing {

class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "vellicor-test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string string() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace vellicor_testing
