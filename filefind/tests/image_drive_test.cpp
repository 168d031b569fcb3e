// filefind on a drive that is a floppy image, made by mformat and filled by mcopy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/dos/tests/fat_image_fixture.h"
#include "testing/temp_folder.h"

namespace {

using ::testing::HasSubstr;

const std::string kBinary = VELLICOR_BINARY_DIR "/filefind/filefind";

class FileFindOnImage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access(kBinary.c_str(), X_OK) != 0) FAIL() << "filefind is not built";
    if (!fattest::haveMtools()) GTEST_SKIP() << "mtools is not installed";
    setenv("VELLICOR_HOME", folder_.string().c_str(), 1);
    setenv("VELLICOR_DRIVES", ("A=" + image_).c_str(), 1);
  }
  // filefind's output with its exit code.
  std::string run(const std::string& pattern, int* code) {
    const std::string out = folder_.string() + "/out.txt";
    const int status =
        std::system((kBinary + " '" + pattern + "' </dev/null >'" + out + "' 2>&1").c_str());
    *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return fattest::contents(out);
  }
  vellicor_testing::TempFolder folder_{"filefind-image"};
  std::string image_ = folder_.string() + "/a.img";
};

TEST_F(FileFindOnImage, ListsTheWholeTreeOfTheImage) {
  ASSERT_TRUE(fattest::makeFloppy(image_, folder_.string()));
  int code = -1;
  const std::string text = run("A:*.*", &code);
  EXPECT_EQ(code, 0);
  EXPECT_THAT(text, HasSubstr("A:\\HELLO.TXT"));
  EXPECT_THAT(text, HasSubstr("A:\\BIG.BIN"));
  EXPECT_THAT(text, HasSubstr("A:\\EMPTY.DAT"));
  EXPECT_THAT(text, HasSubstr("A:\\SUB\\ALONGN~1.TEX"));
  EXPECT_THAT(text, HasSubstr("A:\\SUB\\DEEP\\DEEP.TXT"));
  EXPECT_THAT(text, HasSubstr("06-15-95 12:34"));  // HELLO.TXT's time, as mcopy kept it
  const std::string deep = run("A:DEEP.TXT", &code);
  EXPECT_THAT(deep, HasSubstr("A:\\SUB\\DEEP\\DEEP.TXT"));
  EXPECT_THAT(deep, ::testing::Not(HasSubstr("HELLO")));
}

// An image that is no disk is not an empty drive: DOS's words for it, and its number.
TEST_F(FileFindOnImage, AnUnformattedImageIsAGeneralFailure) {
  fattest::write(image_, std::string(163840, '\0'));
  int code = -1;
  const std::string text = run("A:*.*", &code);
  EXPECT_EQ(code, 31);
  EXPECT_THAT(text, HasSubstr("General failure reading drive A\n"));
  EXPECT_THAT(text, ::testing::Not(HasSubstr("A:\\")));
}

// One folder a cluster, 60,000 deep: searched within the time and memory of any drive, and
// only down to the folders DOS could name (\\D\\D... up to 64 characters: 32 levels).
TEST_F(FileFindOnImage, ADeepChainOfFoldersIsSearchedDownToDosPathLimit) {
  ASSERT_TRUE(fattest::makeFolderChain(image_, 60000));
  std::string deepest = "\\";
  for (int level = 1; level <= 32; ++level) deepest += "D\\";
  ASSERT_EQ(deepest.size(), 65u);  // the folder's path, 64, and the "\\" before a name
  int code = -1;
  const std::string text = run("A:HERE.TXT", &code);
  EXPECT_EQ(code, 0);
  std::size_t matches = 0;
  for (auto at = text.find("HERE.TXT  "); at != std::string::npos;
       at = text.find("HERE.TXT  ", at + 1)) {
    ++matches;
  }
  EXPECT_EQ(matches, 33u);  // the root and the 32 levels below it
  EXPECT_THAT(text, HasSubstr("A:" + deepest + "HERE.TXT  "));
  EXPECT_THAT(text, ::testing::Not(HasSubstr("A:" + deepest + "D\\HERE.TXT")));
}

}  // namespace
