#include "srcprint/source_file.h"

namespace srcprint {
namespace {

constexpr char kCtrlZ = 0x1A;

// The length of the valid UTF-8 sequence at text[at], or 1 for any other byte.
std::size_t characterLength(std::string_view text, std::size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0xC2   ? 1
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 1;
  if (length == 1 || at + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

}  // namespace

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += characterLength(text, at)) ++count;
  return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t n = 0; n < count && at < text.size(); ++n) at += characterLength(text, at);
  return text.substr(0, at);
}

platform::DosResult<int> SourceFile::OPENSOURCE(platform::Dos& dos, const std::string& name) {
  return dos.open(std::string(firstCharacters(name, kLongestName)), platform::OpenMode::Read);
}

platform::DosError SourceFile::fill() {
  auto got = dos_.read(handle_, buffer_, sizeof buffer_);
  if (!got) return got.error();
  length_ = *got;
  at_ = 0;
  if (length_ == 0) ended_ = true;
  return platform::DosError::None;
}

platform::DosResult<bool> SourceFile::readLine(std::string& line) {
  line.clear();
  // Enough bytes for 126 characters of four bytes each; the rest of a long line is skipped.
  constexpr std::size_t kKeptBytes = kLongestLine * 4;
  bool any = false;
  while (!ended_) {
    if (at_ == length_) {
      if (const platform::DosError error = fill(); error != platform::DosError::None) return error;
      continue;
    }
    const char c = buffer_[at_++];
    if (afterCarriageReturn_) {
      afterCarriageReturn_ = false;
      if (c == '\n') continue;
    }
    if (c == kCtrlZ) {
      ended_ = true;
      break;
    }
    if (c == '\r' || c == '\n') {
      afterCarriageReturn_ = c == '\r';
      line = std::string(firstCharacters(line, kLongestLine));
      return true;
    }
    any = true;
    if (line.size() < kKeptBytes) line += c;
  }
  line = std::string(firstCharacters(line, kLongestLine));
  return any;
}

}  // namespace srcprint
