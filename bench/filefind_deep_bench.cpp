// filefind on FAT16 images of one deep chain of folders (\D\D\...\D, one cluster a folder,
// written by the test fixture's generator): the time and the peak memory of a whole search
// at each depth. The walk enters only the 32 levels DOS could name; the image is read
// whole, so both grow with the number of folders, linearly.
//   build/bench/filefind_deep_bench [DEPTH ...]   (default 5000 20000 60000)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dos/tests/fat_image_fixture.h"

namespace {

const std::string kFilefind = VELLICOR_BINARY_DIR "/filefind/filefind";

// Runs filefind A:HERE.TXT with its output thrown away: its seconds and peak KB.
bool search(const std::string& image, double& seconds, long& peakKb) {
  std::fflush(stdout);  // nothing printed twice by the child
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    setenv("VELLICOR_DRIVES", ("A=" + image).c_str(), 1);
    if (!freopen("/dev/null", "w", stdout)) _exit(127);
    execl(kFilefind.c_str(), "filefind", "A:HERE.TXT", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return false;
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  peakKb = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> depths;
  for (int i = 1; i < argc; ++i) depths.push_back(std::atoi(argv[i]));
  if (depths.empty()) depths = {5000, 20000, 60000};
  char folder[] = "/tmp/vellicor-deep-bench-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  setenv("VELLICOR_HOME", folder, 1);
  const std::string image = std::string(folder) + "/deep.img";
  std::printf("%8s %10s %10s\n", "depth", "seconds", "peak KB");
  int failed = 0;
  for (const int depth : depths) {
    double seconds = 0;
    long peakKb = 0;
    if (depth < 1 || depth >= 64000 || !fattest::makeFolderChain(image, depth) ||
        !search(image, seconds, peakKb)) {
      std::printf("%8d failed\n", depth);
      failed = 1;
      continue;
    }
    std::printf("%8d %10.3f %10ld\n", depth, seconds, peakKb);
  }
  std::system(("rm -rf '" + std::string(folder) + "'").c_str());
  return failed;
}
