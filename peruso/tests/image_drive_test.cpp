// PERUSO showing a file of a floppy image (made by mformat, filled by mcopy) on drive A:.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "peruso/peruso.h"
#include "platform/dos/tests/fat_image_fixture.h"
#include "testing/script_run.h"
#include "testing/temp_folder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

std::vector<std::vector<std::string>> viewOnImage(const std::string& home,
                                                  const std::string& tail) {
  std::filesystem::create_directories(home + "/drive_c");
  vellicor_testing::ScriptOptions options;
  options.environment["VELLICOR_HOME"] = home;
  options.environment["VELLICOR_SOUND"] = "off";
  options.environment["VELLICOR_DRIVES"] = "A=" + home + "/a.img";
  const auto run = vellicor_testing::runScript(
      [](platform::Machine& machine, const std::string& commandTail) {
        peruso::PERUSO(machine, commandTail);
      },
      tail, "snap\nkey Esc\n", options);
  return vellicor_testing::snapsOf(run.transcript);
}

TEST(PerusoOnImage, ShowsAFileOfTheImage) {
  if (!fattest::haveMtools()) GTEST_SKIP() << "mtools is not installed";
  vellicor_testing::TempFolder home("peruso-image");
  ASSERT_TRUE(fattest::makeFloppy(home.string() + "/a.img", home.string()));
  for (const std::string name : {"A:\\HELLO.TXT", "a:\\sub\\deep\\deep.txt"}) {
    SCOPED_TRACE(name);
    const auto snaps = viewOnImage(home.string(), name);
    ASSERT_EQ(snaps.size(), 1u);
    const std::vector<std::string> expected =
        name == "A:\\HELLO.TXT" ? std::vector<std::string>{"Hello from the image.", "Second line."}
                                : std::vector<std::string>{"at the bottom"};
    // The viewer shows a short text at the foot of the screen, above the status line.
    const std::size_t top = 24 - expected.size();
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_THAT(snaps[0].at(top + i), StartsWith(expected[i])) << "row " << top + i + 1;
    EXPECT_THAT(snaps[0].at(24), HasSubstr("Control Keys:"));
  }
}

}  // namespace
