#pragma once
// Disk images for the tests of image drives, made by mtools and dosfstools as a user would
// make them: mformat or mkfs.fat, then mmd and mcopy.

#include <sys/time.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/host_program.h"

namespace fattest {

// mtools refuses images whose geometry is not a floppy's without this.
inline void allowAnyGeometry() {
  setenv("MTOOLS_SKIP_CHECK", "1", 1);
}

inline bool haveMtools() {
  return platform::hostProgramExists("mformat") && platform::hostProgramExists("mcopy") &&
         platform::hostProgramExists("mmd") && platform::hostProgramExists("mdir") &&
         platform::hostProgramExists("mtype");
}

inline bool haveMkfsFat() {
  return platform::hostProgramExists("mkfs.fat") || std::ifstream("/usr/sbin/mkfs.fat").good() ||
         std::ifstream("/sbin/mkfs.fat").good();
}
inline std::string mkfsFat() {
  if (platform::hostProgramExists("mkfs.fat")) return "mkfs.fat";
  return std::ifstream("/usr/sbin/mkfs.fat").good() ? "/usr/sbin/mkfs.fat" : "/sbin/mkfs.fat";
}

// Runs a tool; its output (standard output and error) when it succeeded, else "\x01failed".
inline std::string tool(const std::vector<std::string>& argv) {
  allowAnyGeometry();
  const platform::HostProgramResult result =
      platform::runHostProgram(argv, std::chrono::seconds(30), true);
  return result.succeeded() ? result.output
                            : "\x01"
                              "failed: " +
                                  result.output;
}
inline bool ran(const std::vector<std::string>& argv) {
  return tool(argv).rfind("\x01", 0) != 0;
}

inline std::string contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}
inline void write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Bytes that differ from cluster to cluster, so that a cluster read out of order shows.
inline std::string manyClusters(std::size_t size = 100000) {
  std::string bytes(size, '\0');
  std::uint32_t state = 12345;
  for (char& c : bytes) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 24);
  }
  return bytes;
}

// The local time that mcopy keeps for HELLO.TXT: 15 June 1995, 12:34:56.
inline time_t helloTime() {
  tm local{};
  local.tm_year = 95;
  local.tm_mon = 5;
  local.tm_mday = 15;
  local.tm_hour = 12;
  local.tm_min = 34;
  local.tm_sec = 56;
  local.tm_isdst = -1;
  return mktime(&local);
}

// Fills a formatted image: a folder in a folder, a long name, an empty file, a file of many
// clusters. Host files are made in scratch (a folder).
inline bool fill(const std::string& image, const std::string& scratch) {
  write(scratch + "/hello.txt", "Hello from the image.\r\nSecond line.\r\n");
  write(scratch + "/big.bin", manyClusters());
  const timeval times[2] = {{helloTime(), 0}, {helloTime(), 0}};
  utimes((scratch + "/hello.txt").c_str(), times);
  write(scratch + "/empty.dat", "");
  write(scratch + "/A long name.text", "long\r\n");
  write(scratch + "/deep.txt", "at the bottom\r\n");
  return ran({"mmd", "-i", image, "::/SUB", "::/SUB/DEEP"}) &&
         ran({"mcopy", "-m", "-i", image, scratch + "/hello.txt", scratch + "/big.bin",
              scratch + "/empty.dat", "::/"}) &&
         ran({"mcopy", "-i", image, scratch + "/A long name.text", "::/SUB/"}) &&
         ran({"mcopy", "-i", image, scratch + "/deep.txt", "::/SUB/DEEP/"});
}

// A filled 1.44M floppy image labelled TESTDISK.
inline bool makeFloppy(const std::string& image, const std::string& scratch) {
  return ran({"mformat", "-C", "-f", "1440", "-v", "TESTDISK", "-i", image, "::"}) &&
         fill(image, scratch);
}

// Writes a 32-byte folder entry: an 8.3 name padded with blanks, attributes, first cluster.
inline void putEntry(std::string& bytes, std::size_t at, const char* name11,
                     std::uint8_t attributes, std::uint16_t cluster) {
  bytes.replace(at, 11, name11, 11);
  bytes[at + 11] = static_cast<char>(attributes);
  bytes[at + 26] = static_cast<char>(cluster & 0xFF);
  bytes[at + 27] = static_cast<char>(cluster >> 8);
}

// A FAT16 image (one sector a cluster) holding a chain of `depth` folders, each named D and
// holding an empty HERE.TXT and the next D: \D\D\...\D, one cluster a folder, written
// straight into the image (mmd would take minutes for a deep chain). depth < 64000.
inline bool makeFolderChain(const std::string& image, int depth) {
  std::remove(image.c_str());
  if (!ran({"mformat", "-C", "-i", image, "-T", "65000", "-h", "16", "-s", "63", "-c", "1", "::"}))
    return false;
  std::fstream disk(image, std::ios::in | std::ios::out | std::ios::binary);
  std::string boot(512, '\0');
  disk.read(boot.data(), 512);
  auto le16 = [&](int at) {
    return static_cast<std::uint8_t>(boot[at]) | static_cast<std::uint8_t>(boot[at + 1]) << 8;
  };
  const std::size_t sector = le16(11), reserved = le16(14),
                    fats = static_cast<std::uint8_t>(boot[16]);
  const std::size_t rootEntries = le16(17), fatSectors = le16(22);
  if (boot[13] != 1 || sector != 512) return false;
  const std::size_t rootAt = (reserved + fats * fatSectors) * sector;
  const std::size_t dataAt = rootAt + rootEntries * 32;
  // Folder k (1 to depth) is cluster k + 1; each chain is one cluster long.
  std::string fat(fatSectors * sector, '\0');
  disk.seekg(static_cast<std::streamoff>(reserved * sector));
  disk.read(fat.data(), static_cast<std::streamsize>(fat.size()));
  for (int k = 1; k <= depth; ++k) fat[2 * (k + 1)] = fat[2 * (k + 1) + 1] = '\xFF';
  for (std::size_t copy = 0; copy < fats; ++copy) {
    disk.seekp(static_cast<std::streamoff>((reserved + copy * fatSectors) * sector));
    disk.write(fat.data(), static_cast<std::streamsize>(fat.size()));
  }
  std::string root(rootEntries * 32, '\0');
  putEntry(root, 0, "HERE    TXT", 0x20, 0);
  putEntry(root, 32, "D          ", 0x10, 2);
  disk.seekp(static_cast<std::streamoff>(rootAt));
  disk.write(root.data(), static_cast<std::streamsize>(root.size()));
  std::string folders(static_cast<std::size_t>(depth) * sector, '\0');
  for (int k = 1; k <= depth; ++k) {
    const std::size_t at = static_cast<std::size_t>(k - 1) * sector;
    putEntry(folders, at, ".          ", 0x10, static_cast<std::uint16_t>(k + 1));
    putEntry(folders, at + 32, "..         ", 0x10, static_cast<std::uint16_t>(k == 1 ? 0 : k));
    putEntry(folders, at + 64, "HERE    TXT", 0x20, 0);
    if (k < depth)
      putEntry(folders, at + 96, "D          ", 0x10, static_cast<std::uint16_t>(k + 2));
  }
  disk.seekp(static_cast<std::streamoff>(dataAt));
  disk.write(folders.data(), static_cast<std::streamsize>(folders.size()));
  return static_cast<bool>(disk);
}

}  // namespace fattest
