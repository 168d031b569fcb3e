#include "platform/machine/shell/format_image.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos/host_folder/host_entry.h"
#include "platform/host/host_program.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// mtools work on a sparse file; a disk of any size is made in well under a second.
constexpr std::chrono::seconds kToolTimeLimit{30};

std::string hex(std::uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mode a new file gets from the process's umask.
mode_t newFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// ".a.img.format-": what the temporaries of a.img begin with, then the pid of the process
// that made one, "-" and mkostemp's six characters.
std::string temporaryPrefix(const std::string& imagePath) {
  return "." + nameOf(imagePath) + ".format-";
}

// The pid of a temporary of ours by its name (after the prefix), or 0.
pid_t temporaryOwner(std::string_view rest) {
  const std::size_t dash = rest.find('-');
  constexpr std::size_t kMaxPidDigits = 10;
  if (dash == 0 || dash > kMaxPidDigits || rest.size() != dash + 7) return 0;
  long long pid = 0;
  for (const char digit : rest.substr(0, dash)) {
    if (digit < '0' || digit > '9') return 0;
    pid = pid * 10 + (digit - '0');
  }
  return pid <= 0 || pid > 0x7FFFFFFF ? 0 : static_cast<pid_t>(pid);
}

// Removes what runs of processes now gone left beside the image: only regular files of
// ours (our user, one link) whose name says which process made them, and only when that
// process no longer exists.
void removeStaleTemporaries(const std::string& imagePath) {
  DIR* folder = opendir(folderOf(imagePath).c_str());
  if (!folder) return;
  const std::string prefix = temporaryPrefix(imagePath);
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, prefix.size()) != prefix) continue;
    const pid_t owner = temporaryOwner(name.substr(prefix.size()));
    if (owner == 0 || owner == getpid() || kill(owner, 0) == 0 || errno != ESRCH) continue;
    struct stat info;
    if (fstatat(dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode) || info.st_uid != geteuid() || info.st_nlink != 1) {
      continue;
    }
    unlinkat(dirfd(folder), entry->d_name, 0);
  }
  closedir(folder);
}

bool syncFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

}  // namespace

ImageFile inspectImage(const std::string& path) {
  ImageFile image;
  image.path = path;
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    struct stat folder;
    const std::string parent = folderOf(path);
    const bool folderThere = stat(parent.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
    // A dangling link or a vanished folder: nothing to replace safely.
    struct stat link;
    const bool danglingLink = lstat(path.c_str(), &link) == 0;
    image.state = folderThere && !danglingLink ? ImageState::Missing : ImageState::NoFolder;
    return image;
  }
  if (!S_ISREG(info.st_mode)) {
    image.state = ImageState::NotAFile;
    return image;
  }
  std::error_code error;
  const fs::path target = fs::canonical(path, error);
  if (!error) image.path = target.string();
  image.size = info.st_size;
  if (info.st_size > 0 && info.st_size < kSmallestDiskBytes) {
    image.state = ImageState::TooSmall;
    return image;
  }
  // A file without a write bit is write-protected for root too, as its owner meant.
  image.state = !writeProtected(info) && access(image.path.c_str(), W_OK) == 0
                    ? ImageState::RegularFile
                    : ImageState::ReadOnly;
  return image;
}

ImageLock::ImageLock(const ImageFile& image) {
  if (image.state != ImageState::RegularFile) return;
  fd_ = open(image.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd_ < 0) return;
  while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    heldElsewhere_ = errno == EWOULDBLOCK;
    break;
  }
}

ImageLock::~ImageLock() {
  if (fd_ >= 0) close(fd_);  // and the lock with it
}

std::string readBootSector(const std::string& path) {
  std::string sector(kSectorBytes, '\0');
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  const ssize_t got = pread(fd, sector.data(), sector.size(), 0);
  close(fd);
  if (got < 0) return "";
  sector.resize(static_cast<std::size_t>(got));
  return sector;
}

PendingImage::PendingImage(const ImageFile& image, HostProgramWait wait)
    : image_(image), wait_(std::move(wait)) {}

PendingImage::~PendingImage() {
  if (!tempPath_.empty() && !committed_) unlink(tempPath_.c_str());
}

bool PendingImage::runTool(const std::vector<std::string>& argv) {
  return runHostProgram(argv, kToolTimeLimit, false, wait_).succeeded();
}

bool PendingImage::create() {
  removeStaleTemporaries(image_.path);
  // A hidden name beside the image: the rename that replaces it stays on one file system.
  std::string pattern = folderOf(image_.path) + "/" + temporaryPrefix(image_.path) +
                        std::to_string(getpid()) + "-XXXXXX";
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return false;
  tempPath_ = pattern;
  struct stat info;
  const mode_t mode =
      stat(image_.path.c_str(), &info) == 0 ? (info.st_mode & 07777) : newFileMode();
  fchmod(fd, mode);
  close(fd);
  return true;
}

bool PendingImage::formatFull(const DiskLayout& layout, std::uint32_t serial) {
  if (!create()) return false;
  std::vector<std::string> argv = {"mformat", "-C", "-i", tempPath_};
  if (layout.floppy) {
    argv.insert(argv.end(), {"-f", std::to_string(layout.floppy->kilobytes)});
  } else {
    argv.insert(argv.end(), {"-T", std::to_string(layout.hardDiskSectors), "-h", "16", "-s", "63"});
    if (const int cluster = hardDiskClusterSectors(layout.hardDiskSectors); cluster > 0) {
      argv.insert(argv.end(), {"-c", std::to_string(cluster)});
    }
  }
  argv.insert(argv.end(), {"-N", hex(serial, 8), "::"});
  return runTool(argv);
}

bool PendingImage::formatQuick(const FatGeometry& boot, std::uint32_t serial) {
  if (!create()) return false;
  std::error_code error;
  fs::copy_file(image_.path, tempPath_, fs::copy_options::overwrite_existing, error);
  if (error) return false;
  // Boot sector, FATs and root folder written afresh in the old layout; the data area
  // stays as it is.
  const std::pair<const char*, std::uint32_t> layout[] = {
      {"-T", boot.totalSectors},      {"-h", boot.heads},
      {"-s", boot.sectorsPerTrack},   {"-H", boot.hiddenSectors},
      {"-c", boot.sectorsPerCluster}, {"-r", boot.rootSectors()},
      {"-d", boot.fatCount},          {"-R", boot.reservedSectors},
      {"-L", boot.sectorsPerFat}};
  std::vector<std::string> argv = {"mformat", "-i", tempPath_};
  for (const auto& [option, value] : layout)
    argv.insert(argv.end(), {option, std::to_string(value)});
  argv.insert(argv.end(), {"-m", "0x" + hex(boot.media, 2)});
  if (boot.bytesPerSector != kSectorBytes) {
    argv.insert(argv.end(), {"-M", std::to_string(boot.bytesPerSector)});
  }
  argv.insert(argv.end(), {"-N", hex(serial, 8), "::"});
  return runTool(argv);
}

bool PendingImage::label(const std::string& label) {
  if (tempPath_.empty() || label.empty()) return false;
  return runTool({"mlabel", "-i", tempPath_, "::" + label});
}

std::optional<FatGeometry> PendingImage::bootSector() const {
  if (tempPath_.empty()) return std::nullopt;
  std::error_code error;
  const auto size = fs::file_size(tempPath_, error);
  if (error) return std::nullopt;
  return validFatFormat(readBootSector(tempPath_), static_cast<std::int64_t>(size));
}

bool PendingImage::commit() {
  if (tempPath_.empty() || committed_) return false;
  if (!syncFile(tempPath_)) return false;
  if (rename(tempPath_.c_str(), image_.path.c_str()) != 0) return false;
  committed_ = true;
  return true;
}

bool formatToolAvailable() {
  return hostProgramExists("mformat");
}

}  // namespace platform
