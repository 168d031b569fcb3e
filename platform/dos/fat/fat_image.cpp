// The FAT12/FAT16 image reader: boot sector, FAT, folder tree and file data.
#include "platform/dos/fat/fat_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/pc/cp437.h"
#include "platform/pc/little_endian.h"

namespace platform {
namespace {

// Turns a disk image, held in a file or in memory, into an immutable volume that can be shared.
// Opening checks the boot sector, loads the first FAT, counts the free clusters and then walks the
// folders, in that order, because the walk follows chains through the loaded FAT. File data stays
// in the image: opening a file works out its cluster list, and reads map a position through that
// list to an image offset. Files share ownership of the volume, and the volume shares the byte
// source, so an open file outlives whoever opened the volume.
constexpr std::size_t kBootSectorBytes = 512;
constexpr std::size_t kEntryBytes = 32;
// DOS numbers a folder's entries in 16 bits: no folder holds more.
constexpr std::size_t kMaxFolderEntries = 65536;
constexpr std::uint8_t kAttrLongName = 0x0F;
constexpr std::uint8_t kDeleted = 0xE5;

class FileBytes : public ImageBytes {
 public:
  // Takes ownership of fd, which the destructor closes; copying is deleted because two copies
  // would close the same descriptor.
  FileBytes(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  ~FileBytes() override { ::close(fd_); }
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  std::uint64_t size() const override { return size_; }
  bool readAt(std::uint64_t offset, void* buffer, std::size_t count) const override {
    // Subtracting instead of adding offset and count keeps a huge count from wrapping round. With
    // size 1000, offset 900 and count 200, 200 > 100 refuses the read.
    if (offset > size_ || count > size_ - offset) return false;
    auto* bytes = static_cast<char*>(buffer);
    while (count > 0) {
      // pread takes its own offset and leaves the descriptor's position alone, so files open on
      // the same image do not disturb one another. It may return fewer bytes than asked, hence the
      // loop.
      const ssize_t got = ::pread(fd_, bytes, count, static_cast<off_t>(offset));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;  // an error, or the file has shrunk since
      bytes += got;
      offset += static_cast<std::uint64_t>(got);
      count -= static_cast<std::size_t>(got);
    }
    return true;
  }

 private:
  int fd_;
  std::uint64_t size_;
};

class MemoryBytes : public ImageBytes {
 public:
  explicit MemoryBytes(std::string bytes) : bytes_(std::move(bytes)) {}
  std::uint64_t size() const override { return bytes_.size(); }
  bool readAt(std::uint64_t offset, void* buffer, std::size_t count) const override {
    if (offset > bytes_.size() || count > bytes_.size() - offset) return false;
    std::memcpy(buffer, bytes_.data() + offset, count);
    return true;
  }

 private:
  std::string bytes_;
};

// Bytes that DOS never allowed in a name; a path or a pattern could not name them.
bool isNameByte(std::uint8_t byte) {
  // Must come before strchr, which matches the terminator when asked for a zero byte. Bytes from
  // 0x80 up pass, as does the blank that pads names.
  if (byte < 0x20 || byte == 0x7F) return false;
  return std::strchr("\"*+,./:;<=>?[\\]|", byte) == nullptr;
}

// Code page 437 as UTF-8; 0xFF, a blank that DOS allowed in names, as a no-break space.
std::string nameText(const std::uint8_t* bytes, std::size_t count) {
  while (count > 0 && bytes[count - 1] == ' ') --count;
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    appendUtf8(text, bytes[i] == 0xFF ? char32_t{0xA0} : cp437Glyph(bytes[i]));
  }
  return text;
}

}  // namespace

DosResult<std::shared_ptr<const ImageBytes>> imageFileBytes(const std::string& imagePath) {
  // Non-blocking, so that a FIFO or a device put in the image's place never blocks.
  const int fd = ::open(imagePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == EACCES || errno == EPERM) return DosError::AccessDenied;
    return DosError::DriveNotReady;
  }
  struct stat info;
  // Examines the open descriptor rather than the path, so the file that is checked is the one that
  // will be read.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return DosError::DriveNotReady;
  }
  // From here FileBytes owns the descriptor. The size is fixed now; readAt measures its bounds
  // against it.
  return std::shared_ptr<const ImageBytes>(
      std::make_shared<FileBytes>(fd, static_cast<std::uint64_t>(info.st_size)));
}

std::shared_ptr<const ImageBytes> imageMemoryBytes(std::string bytes) {
  return std::make_shared<MemoryBytes>(std::move(bytes));
}

DosResult<std::shared_ptr<const FatVolume>> FatVolume::open(
    std::shared_ptr<const ImageBytes> bytes) {
  std::uint8_t boot[kBootSectorBytes];
  if (bytes->size() < kBootSectorBytes) return DosError::GeneralFailure;  // empty or cut short
  if (!bytes->readAt(0, boot, sizeof boot)) return DosError::ReadFault;
  auto geometry = parseBootSector(boot, sizeof boot, bytes->size());
  if (!geometry) return geometry.error();
  // The constructor is private, so make_shared cannot be used. The volume must live in a
  // shared_ptr for shared_from_this in openFile to work.
  std::shared_ptr<FatVolume> volume(new FatVolume);
  volume->bytes_ = std::move(bytes);
  volume->geometry_ = *geometry;
  const FatGeometry& g = volume->geometry_;
  // FAT12 packs two entries into three bytes, and the extra byte covers an odd count. With 2847
  // clusters there are 2849 entries: 8547 / 2 + 1 = 4274 bytes, and the last entry, 2848, uses
  // bytes 4272 and 4273.
  volume->fat_.resize(g.fatBits == 12 ? (std::size_t{g.clusterCount} + 2) * 3 / 2 + 1
                                      : (std::size_t{g.clusterCount} + 2) * 2);
  if (!volume->bytes_->readAt(std::uint64_t{g.reservedSectors} * g.bytesPerSector,
                              volume->fat_.data(), volume->fat_.size())) {
    return DosError::ReadFault;
  }
  // Entries 0 and 1 stand for no cluster, so data clusters run from 2 to clusterCount + 1. A zero
  // entry marks a free one.
  for (std::uint32_t c = 2; c < g.clusterCount + 2; ++c) {
    if (volume->fatEntry(c) == 0) ++volume->freeClusters_;
  }
  volume->readFolders();
  return std::shared_ptr<const FatVolume>(std::move(volume));
}

std::uint32_t FatVolume::fatEntry(std::uint32_t cluster) const {
  const auto* fat = reinterpret_cast<const std::uint8_t*>(fat_.data());
  if (geometry_.fatBits == 12) {
    // Each 12-bit entry starts one and a half bytes after the one before. Cluster 4 starts at byte
    // 6 and takes the low 12 bits of the pair; cluster 5 starts at byte 7 and takes the high 12
    // bits.
    const std::size_t at = cluster + cluster / 2;
    // Zero is not a data cluster, so a lookup outside the table ends a chain.
    if (at + 1 >= fat_.size()) return 0;
    const std::uint32_t pair = le16(fat + at);
    return cluster % 2 != 0 ? pair >> 4 : pair & 0xFFF;
  }
  const std::size_t at = std::size_t{cluster} * 2;
  if (at + 1 >= fat_.size()) return 0;
  return le16(fat + at);
}

bool FatVolume::isDataCluster(std::uint32_t cluster) const {
  return cluster >= 2 && cluster < geometry_.clusterCount + 2;
}

bool FatVolume::isEndOfChain(std::uint32_t value) const {
  return value >= (geometry_.fatBits == 12 ? 0xFF8u : 0xFFF8u);
}

std::vector<std::uint32_t> FatVolume::chain(std::uint32_t first, std::size_t limit,
                                            std::vector<bool>* claimed) const {
  std::vector<bool> own;
  // With claimed, the marks outlast this call, so chains of different folders cannot share a
  // cluster. Without it, the marks are local and only stop this chain from looping.
  std::vector<bool>& seen = claimed ? *claimed : own;
  if (seen.empty()) seen.assign(std::size_t{geometry_.clusterCount} + 2, false);
  std::vector<std::uint32_t> clusters;
  std::uint32_t cluster = first;
  // A free, bad or reserved value, one past the FAT, or a cluster met before ends it.
  while (clusters.size() < limit && isDataCluster(cluster) && !seen[cluster]) {
    seen[cluster] = true;
    clusters.push_back(cluster);
    const std::uint32_t next = fatEntry(cluster);
    // The cluster holding the end mark is already in the list, so it is part of the result.
    if (isEndOfChain(next)) break;
    cluster = next;
  }
  return clusters;
}

std::vector<FatEntry> FatVolume::readFolder(const std::string& bytes, bool root) {
  std::vector<FatEntry> entries;
  // Steps through whole 32-byte entries; a shorter tail is ignored.
  for (std::size_t at = 0; at + kEntryBytes <= bytes.size(); at += kEntryBytes) {
    const auto* e = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
    if (e[0] == 0) break;  // the end of the folder
    if (e[0] == kDeleted) continue;
    const std::uint8_t attributes = e[11];
    // Tested before the volume bit below, because a long-name piece has that bit set too and could
    // otherwise be taken for the label.
    if ((attributes & 0x3F) == kAttrLongName) continue;  // a piece of a long name
    std::uint8_t raw[11];
    std::memcpy(raw, e, sizeof raw);
    if (raw[0] == 0x05) raw[0] = kDeleted;  // a name that begins with the byte E5h
    const bool dots =
        std::memcmp(raw, ".          ", 11) == 0 || std::memcmp(raw, "..         ", 11) == 0;
    // The dot entries need their own exemption, since isNameByte refuses a dot. One bad byte drops
    // the whole entry.
    if (!dots && !std::all_of(raw, raw + 11, [](std::uint8_t b) { return isNameByte(b); }))
      continue;
    if (attributes & kAttrVolume) {
      // The volume label: only in the root, never listed as a file.
      if (root && !label_ && !(attributes & kAttrDirectory) && !dots) {
        // The label is one run of 11 characters with no dot put in. The first that is not blank
        // wins; a blank one is reset so that a later entry may still supply it.
        label_ = nameText(raw, 11);
        if (label_->empty()) label_.reset();
      }
      continue;
    }
    if (dots && root) continue;  // the root has no "." or ".."
    FatEntry entry;
    if (dots) {
      entry.name = raw[1] == '.' ? ".." : ".";
    } else {
      // Name and extension are padded separately: "README  TXT" becomes "README.TXT", and
      // "MAKEFILE   " stays "MAKEFILE" without a dot.
      entry.name = nameText(raw, 8);
      if (entry.name.empty()) continue;
      const std::string extension = nameText(raw + 8, 3);
      if (!extension.empty()) entry.name += "." + extension;
    }
    entry.attributes =
        attributes & (kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrDirectory | kAttrArchive);
    entry.dosTime = static_cast<std::uint16_t>(le16(e + 22));
    entry.dosDate = static_cast<std::uint16_t>(le16(e + 24));
    entry.firstCluster = le16(e + 26);
    // A folder's size is given as 0 whatever the entry holds; its real extent comes from its
    // chain.
    entry.size = entry.attributes & kAttrDirectory ? 0 : le32(e + 28);
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Reads every folder once, from the root down. Each cluster may belong to one folder only,
// so a folder that loops, or is reached again from elsewhere, ends there: the tree is a
// tree and reading it never takes more than the image.
void FatVolume::readFolders() {
  const FatGeometry& g = geometry_;
  std::string rootBytes(std::size_t{g.rootEntries} * kEntryBytes, '\0');
  // An unreadable root leaves an empty folder 0 rather than failing the open.
  if (!bytes_->readAt(g.rootOffset, rootBytes.data(), rootBytes.size())) rootBytes.clear();
  folders_.push_back(readFolder(rootBytes, true));
  std::vector<bool> claimed(std::size_t{g.clusterCount} + 2, false);
  // The most clusters a folder can fill, rounded up: 65536 * 32 = 2097152 bytes, which is 512
  // clusters of 4096 bytes.
  const std::size_t clusterLimit = static_cast<std::size_t>(
      (kMaxFolderEntries * kEntryBytes + g.clusterBytes() - 1) / g.clusterBytes());
  // Indices, not references: adding a folder moves the others.
  for (std::size_t f = 0; f < folders_.size(); ++f) {
    for (std::size_t i = 0; i < folders_[f].size();) {
      const FatEntry& entry = folders_[f][i];
      const bool isFolder = entry.attributes & kAttrDirectory;
      // The dot entries stay in the listing but keep folder -1; following them would lead back up
      // the tree.
      if (!isFolder || entry.name == "." || entry.name == "..") {
        ++i;
        continue;
      }
      if (!isDataCluster(entry.firstCluster) || claimed[entry.firstCluster]) {
        // Cannot be entered: out of the FAT, or a folder met before.
        folders_[f].erase(folders_[f].begin() + static_cast<std::ptrdiff_t>(i));
        // i stays put, because the erase has moved the next entry into this place.
        continue;
      }
      const std::vector<std::uint32_t> clusters = chain(entry.firstCluster, clusterLimit, &claimed);
      std::string bytes(clusters.size() * g.clusterBytes(), '\0');
      std::size_t read = 0;
      for (std::uint32_t cluster : clusters) {
        // Data clusters are numbered from 2, so cluster 2 lies at dataOffset itself. A failed read
        // keeps the clusters read before it, and the resize below cuts off the rest.
        if (!bytes_->readAt(g.dataOffset + (cluster - 2) * g.clusterBytes(), bytes.data() + read,
                            g.clusterBytes())) {
          break;
        }
        read += g.clusterBytes();
      }
      bytes.resize(read);
      std::vector<FatEntry> inner = readFolder(bytes, false);
      // The index is taken before push_back, when the size equals the place the new folder will
      // get. The entry reference above must not be used after that push.
      folders_[f][i].folder = static_cast<int>(folders_.size());
      folders_.push_back(std::move(inner));
      ++i;
    }
  }
}

DiskSpace FatVolume::space() const {
  DiskSpace space;
  space.sectorsPerCluster = static_cast<std::uint16_t>(geometry_.sectorsPerCluster);
  space.bytesPerSector = static_cast<std::uint16_t>(geometry_.bytesPerSector);
  space.totalClusters = static_cast<std::uint16_t>(geometry_.clusterCount);
  space.freeClusters = static_cast<std::uint16_t>(freeClusters_);
  return space;
}

FatFile FatVolume::openFile(const FatEntry& entry) const {
  FatFile file;
  file.volume_ = shared_from_this();
  file.size_ = entry.size;
  // Rounds up to whole clusters: 5000 bytes in 2048-byte clusters need (5000 + 2047) / 2048 = 3.
  // An empty file needs none, so its first cluster is never looked at.
  const std::uint64_t needed =
      (std::uint64_t{entry.size} + geometry_.clusterBytes() - 1) / geometry_.clusterBytes();
  if (needed > 0) {
    file.clusters_ = chain(
        entry.firstCluster,
        static_cast<std::size_t>(std::min<std::uint64_t>(needed, geometry_.clusterCount)), nullptr);
  }
  return file;
}

DosResult<std::size_t> FatFile::read(void* buffer, std::size_t count) {
  // Also covers a position that seek left past the end: it reads as end of file, not as an error.
  if (position_ >= std::int64_t{size_}) return std::size_t{0};
  const FatGeometry& g = volume_->geometry_;
  const std::uint64_t clusterBytes = g.clusterBytes();
  const std::size_t wanted =
      static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - position_));
  auto* bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < wanted) {
    const auto at = static_cast<std::uint64_t>(position_);
    // With 2048-byte clusters, position 5000 is byte 904 of the third cluster in the list, and at
    // most 1144 bytes can be taken before moving to the next.
    const std::uint64_t index = at / clusterBytes;
    const std::uint64_t within = at % clusterBytes;
    const std::size_t piece =
        static_cast<std::size_t>(std::min<std::uint64_t>(wanted - done, clusterBytes - within));
    // The chain ends before the size says: what came before is given, then the fault.
    if (index >= clusters_.size() ||
        !volume_->bytes_->readAt(g.dataOffset + (clusters_[index] - 2) * clusterBytes + within,
                                 bytes + done, piece)) {
      // position_ stands just after the bytes handed over, so the next read meets the fault at
      // once with nothing done and reports it.
      if (done > 0) return done;
      return DosError::ReadFault;
    }
    done += piece;
    position_ += static_cast<std::int64_t>(piece);
  }
  return done;
}

DosResult<std::int64_t> FatFile::seek(std::int64_t offset, SeekOrigin origin) {
  const std::int64_t base = origin == SeekOrigin::Start     ? 0
                            : origin == SeekOrigin::Current ? position_
                                                            : std::int64_t{size_};
  std::int64_t target = 0;
  // A sum that overflows is refused like one before the start, and position_ keeps its old value.
  if (__builtin_add_overflow(base, offset, &target) || target < 0) {
    return DosError::InvalidFunction;
  }
  position_ = target;
  return target;
}

bool hasValidFatFormat(const std::string& imagePath) {
  auto bytes = imageFileBytes(imagePath);
  // A full open, so the FAT must be readable as well as the boot sector acceptable.
  return bytes && FatVolume::open(*bytes).ok();
}

std::optional<std::string> volumeLabel(const std::string& imagePath) {
  auto bytes = imageFileBytes(imagePath);
  if (!bytes) return std::nullopt;
  auto volume = FatVolume::open(*bytes);
  if (!volume) return std::nullopt;
  return (*volume)->label();
}

}  // namespace platform
