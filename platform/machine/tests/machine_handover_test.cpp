// Machine::handOver: the loader's search for the program of a DOS path.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/machine/machine.h"
#include "testing/fake_machine.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A front-end that notes every hand-over and, like a front-end that cannot start the
// program, returns.
class NotingFrontEnd : public vellicor_testing::FakeFrontEnd {
 public:
  // Keeps the DOS path whole but only the file name of the host path, since the folder above it is
  // a temporary one. Returning tells the machine that this candidate did not start, so its search
  // goes on to the next.
  void handOver(platform::Machine&, const std::string& dosPath, const std::string& hostPath,
                const std::vector<std::string>&) override {
    tried.push_back(dosPath + " -> " + fs::path(hostPath).filename().string());
  }
  std::vector<std::string> tried;
};

class HandOver : public ::testing::Test {
 protected:
  // Drive 2 is C, counted from A as 0, so C:\vqhome in a test is root_/vqhome on the host. No
  // other drive is mapped here.
  void SetUp() override {
    fs::create_directories(root_ / "vqhome");
    platform::Settings settings;
    settings.drives.map(2, root_.string());
    machine_ = std::make_unique<platform::Machine>(frontEnd_, streams_, settings);
  }
  void file(const std::string& name) { std::ofstream(root_ / "vqhome" / name) << "x"; }

  // Members are destroyed in reverse order, so the machine goes before the front-end and streams
  // it was given. root_ is initialised from folder_ and must stay below it.
  vellicor_testing::TempFolder folder_{"vellicor-handover"};
  fs::path root_ = folder_.path();
  NotingFrontEnd frontEnd_;
  vellicor_testing::FakeStreams streams_;
  std::unique_ptr<platform::Machine> machine_;
};

TEST_F(HandOver, TheLoaderAddsExeAndFindsItWithoutRegardToCase) {
  file("vq910.exe");
  // AccessDenied means that a program was found and handed over but came back.
  EXPECT_EQ(machine_->handOver("C:\\VQHOME\\VQ910"), platform::DosError::AccessDenied);
  EXPECT_EQ(frontEnd_.tried, (std::vector<std::string>{"C:\\VQHOME\\VQ910 -> vq910.exe"}));
}

TEST_F(HandOver, AHostProgramWithoutAnExtensionIsTakenToo) {
  file("vq910");
  machine_->handOver("C:\\vqhome\\vq910");
  EXPECT_EQ(frontEnd_.tried, (std::vector<std::string>{"C:\\vqhome\\vq910 -> vq910"}));
}

TEST_F(HandOver, WhenTheExeCannotStartTheBareNameIsTried) {
  file("VQ910.EXE");
  file("vq910");
  machine_->handOver("C:\\vqhome\\vq910");
  EXPECT_EQ(frontEnd_.tried.size(), 2u);
}

TEST_F(HandOver, AFolderOfThatNameIsNoProgram) {
  fs::create_directories(root_ / "vqhome" / "vq910");
  EXPECT_EQ(machine_->handOver("C:\\vqhome\\vq910"), platform::DosError::FileNotFound);
  EXPECT_TRUE(frontEnd_.tried.empty());
}

TEST_F(HandOver, NothingThereIsFileNotFound) {
  // A missing file in an existing folder, a drive that SetUp does not map, and a path with a
  // doubled colon.
  for (const char* path : {"C:\\vqhome\\vq910", "D:\\vqhome\\vq910", "C::\\vqhome\\vq910"}) {
    EXPECT_EQ(machine_->handOver(path), platform::DosError::FileNotFound) << path;
  }
  EXPECT_TRUE(frontEnd_.tried.empty());
}

}  // namespace
