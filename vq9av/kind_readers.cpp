#include "vq9av/kind_readers.h"

#include <array>

namespace vq9av {

namespace {

struct KindEnding {
  const char* ending;
  ArchiveKind kind;
};

constexpr std::array<KindEnding, 6> kEndings{{
    {"ARC", ArchiveKind::Arc},
    {"PAK", ArchiveKind::Arc},
    {"LZH", ArchiveKind::Lzh},
    {"ZIP", ArchiveKind::Zip},
    {"ZOO", ArchiveKind::Zoo},
    {"ARJ", ArchiveKind::Arj},
}};

// ARC family methods 0 to 11; 0 marks the end and has no text.
constexpr std::array<const char*, 12> kArcMethods{"        ", "Stored  ", "Stored  ", "Packed  ",
                                                  "Squeezed", "crunched", "crunched", "Crunched",
                                                  "Crunched", "Squashed", "Crushed ", "Distill "};

constexpr std::array<const char*, 7> kZipMethods{"Stored  ", "Shrunk  ", "Reduce-1", "Reduce-2",
                                                 "Reduce-3", "Reduce-4", "Imploded"};

}  // namespace

ArchiveKind kindOfName(const std::string& upperName) {
  if (upperName.size() < 3) return ArchiveKind::None;
  const std::string last = upperName.substr(upperName.size() - 3);
  for (const KindEnding& e : kEndings) {
    if (last == e.ending) return e.kind;
  }
  return ArchiveKind::None;
}

const KindReader& readerOf(ArchiveKind kind) {
  static const std::array<const KindReader*, 6> readers{&kArcReader, &kArcReader, &kLzhReader,
                                                        &kZipReader, &kZooReader, &kArjReader};
  const auto index = static_cast<std::size_t>(kind);
  return *readers[index < readers.size() ? index : 0];
}

std::string arcMethodText(int method) {
  if (method < 0 || method >= static_cast<int>(kArcMethods.size())) return std::string(8, ' ');
  return kArcMethods[static_cast<std::size_t>(method)];
}

std::string zipMethodText(int method) {
  if (method < 0 || method >= static_cast<int>(kZipMethods.size())) return std::string(8, ' ');
  return kZipMethods[static_cast<std::size_t>(method)];
}

}  // namespace vq9av
