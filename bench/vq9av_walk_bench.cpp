// Times the archive walk alone over one archive: ARCFIRST, the getters and ARCNEXT for
// every entry, as the viewer calls them, best of several runs. Prints the entry count, the
// time, the reads and seeks asked of DOS, and the peak resident memory.
//   vq9av_walk_bench /host/path/ARCHIVE.ZIP [runs=5]
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/dos/dos.h"
#include "vq9av/archives.h"

namespace {

long peakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

long walkOnce(vq9av::Archives& archives, const std::string& dosName) {
  long entries = 0;
  int status = 0;
  archives.ARCFIRST(dosName, "*.*", status);
  while (status == 0) {
    std::string field(12, ' ');
    std::int16_t length = 0, m = 0, d = 0, y = 0;
    std::int32_t original = 0, compressed = 0, crc = 0;
    std::string method;
    archives.ARCNAME(field, length);
    archives.ARCSIZES(original, compressed);
    archives.ARCDATE(m, d, y);
    archives.ARCTIME(m, d, y);
    archives.ARCCRC(crc);
    archives.ARCMETHOD(method);
    ++entries;
    archives.ARCNEXT(status);
  }
  archives.ARCCLOSE();
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: vq9av_walk_bench /host/path/ARCHIVE.ZIP [runs]\n";
    return 2;
  }
  const std::string path = argv[1];
  const int runs = argc > 2 ? std::stoi(argv[2]) : 5;
  const auto slash = path.rfind('/');
  platform::DriveMap drives;
  drives.map(2, slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash));
  platform::Dos dos(drives);
  const std::string dosName = "C:\\" + path.substr(slash + 1);
  double best = 1e30;
  long entries = 0;
  long reads = 0, seeks = 0;
  for (int i = 0; i < runs; ++i) {
    vq9av::Archives archives(dos);
    const auto start = std::chrono::steady_clock::now();
    entries = walkOnce(archives, dosName);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (took.count() < best) best = took.count();
    reads = archives.files().counts().reads;
    seeks = archives.files().counts().seeks;
  }
  std::printf("entries %ld  best %.2f ms  reads %ld  seeks %ld  peak-rss %ld kB\n", entries, best,
              reads, seeks, peakResidentKb());
  return 0;
}
