#include "console/text_file.h"

#include "platform/dos/name_characters.h"
#include "platform/pc/cp437.h"

namespace console {

namespace {
constexpr std::size_t kChunk = 4096;
constexpr int kCtrlZ = 0x1A;
constexpr std::size_t kLongestUtf8Character = 4;
// Enough for any text file; a device that never ends is decided on this much.
constexpr std::int64_t kLongestScan = 64 << 20;
constexpr std::size_t kScanChunk = 64 << 10;
constexpr char kNoGlyph = '?';
const std::string kByteOrderMark = "\xEF\xBB\xBF";

bool isContinuation(int byte) {
  return (byte & 0xC0) == 0x80;
}

// How many bytes a sequence with this lead byte takes (1 for a byte that leads none).
std::size_t sequenceLength(int lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}
}  // namespace

TextFile::TextFile(platform::Dos& dos, const std::string& dosPath, TextFileOptions options)
    : dos_(dos), options_(options) {
  auto opened = dos_.open(dosPath, platform::OpenMode::Read);
  if (opened)
    handle_ = *opened;
  else
    error_ = opened.error();
  if (handle_ < 0) return;
  switch (options_.charset) {
    case platform::TextCharset::Utf8:
      utf8_ = true;
      break;
    case platform::TextCharset::Cp437:
      break;
    case platform::TextCharset::Auto:
      utf8_ = holdsUtf8Text();
      break;
  }
}

// The text as far as it goes (to the end of the file, or the Ctrl-Z that ends it), read
// past the buffer; a sequence cut by a chunk's end is judged with the next chunk.
bool TextFile::holdsUtf8Text() {
  bool beyondAscii = false;
  bool valid = true;
  bool ended = false;
  std::string unjudged;
  std::string chunk(kScanChunk, '\0');
  std::int64_t scanned = 0;
  while (valid && !ended && scanned < kLongestScan) {
    auto got = dos_.read(handle_, chunk.data(), chunk.size());
    const std::size_t count = got ? *got : 0;
    ended = count == 0;  // a read error too: reading the lines will tell it
    scanned += static_cast<std::int64_t>(count);
    std::string_view part(chunk.data(), count);
    if (const std::size_t ctrlZ = part.find(static_cast<char>(kCtrlZ));
        options_.ctrlZEnds && ctrlZ != std::string_view::npos) {
      part = part.substr(0, ctrlZ);
      ended = true;
    }
    unjudged.append(part);
    std::size_t at = 0;
    while (at < unjudged.size() && (ended || unjudged.size() - at >= kLongestUtf8Character)) {
      const platform::NameCharacter ch =
          platform::firstCharacter(std::string_view(unjudged).substr(at));
      if (ch.value >= platform::kNotUtf8) {
        valid = false;
        break;
      }
      beyondAscii = beyondAscii || ch.value >= 0x80;
      at += ch.bytes;
    }
    unjudged.erase(0, at);
  }
  if (auto moved = dos_.seek(handle_, 0, platform::SeekOrigin::Start); !moved)
    error_ = moved.error();
  buffer_.clear();
  bufferAt_ = 0;
  bufferStart_ = position_ = 0;
  atEnd_ = false;
  return valid && beyondAscii;
}

TextFile::~TextFile() {
  close();
}

void TextFile::close() {
  if (handle_ >= 0) dos_.close(handle_);
  handle_ = -1;
  buffer_.clear();
  bufferAt_ = 0;
}

// The buffer holds the file's bytes from bufferStart_ on; position_ = bufferStart_ +
// bufferAt_ always, so the position stays exact whatever was read ahead.
bool TextFile::refill() {
  if (bufferAt_ < buffer_.size()) return true;
  if (handle_ < 0 || atEnd_) return false;
  bufferStart_ += static_cast<std::int64_t>(buffer_.size());
  buffer_.resize(kChunk);
  auto got = dos_.read(handle_, buffer_.data(), kChunk);
  const std::size_t count = got ? *got : 0;
  if (!got) error_ = got.error();
  buffer_.resize(count);
  bufferAt_ = 0;
  if (count == 0) atEnd_ = true;
  return count > 0;
}

// A Ctrl-Z that ends the text stays unread, so that it ends it again after a seek back.
int TextFile::peek() {
  if (!refill()) return -1;
  const int byte = static_cast<unsigned char>(buffer_[bufferAt_]);
  return options_.ctrlZEnds && byte == kCtrlZ ? -1 : byte;
}

int TextFile::fill() {
  const int byte = peek();
  if (byte >= 0) {
    ++bufferAt_;
    ++position_;
  }
  return byte;
}

bool TextFile::eof() {
  return peek() < 0;
}

void TextFile::seek(std::int64_t position) {
  if (handle_ < 0) return;
  if (position < 0) position = 0;
  const std::int64_t end = bufferStart_ + static_cast<std::int64_t>(buffer_.size());
  if (position >= bufferStart_ && position < end) {
    bufferAt_ = static_cast<std::size_t>(position - bufferStart_);
    position_ = position;
    return;
  }
  auto moved = dos_.seek(handle_, position, platform::SeekOrigin::Start);
  if (!moved) {
    error_ = moved.error();
    return;
  }
  position_ = bufferStart_ = *moved;
  buffer_.clear();
  bufferAt_ = 0;
  atEnd_ = false;
}

int TextFile::takeCharacter() {
  const int lead = fill();
  if (!utf8_ || lead < 0x80) return lead;
  // Read as UTF-8, a byte outside a valid sequence (a forced choice, a seek into the middle
  // of one) is one character without a glyph.
  const std::size_t length = sequenceLength(lead);
  if (length == 1) return kNoGlyph;
  std::string sequence(1, static_cast<char>(lead));
  while (sequence.size() < length && isContinuation(peek())) sequence += static_cast<char>(fill());
  const platform::NameCharacter ch = platform::firstCharacter(sequence);
  if (ch.value >= platform::kNotUtf8 || ch.bytes != sequence.size()) return kNoGlyph;
  return platform::cp437Byte(ch.value).value_or(kNoGlyph);
}

void TextFile::skipByteOrderMark() {
  if (!utf8_ || position_ != 0 || !refill()) return;
  if (buffer_.compare(bufferAt_, kByteOrderMark.size(), kByteOrderMark) != 0) return;
  for (std::size_t i = 0; i < kByteOrderMark.size(); ++i) fill();
}

std::optional<std::string> TextFile::readLine(std::size_t maxLength, Cut cut) {
  skipByteOrderMark();
  if (eof()) return std::nullopt;
  // Read as bytes, any maxLength characters lie in the first maxLength * 4 bytes; the cut at
  // a character comes when the line is complete. Read as UTF-8, a character is a byte.
  const bool cutAtCharacter = cut == Cut::Characters && !utf8_;
  const std::size_t keptBytes = cutAtCharacter ? maxLength * kLongestUtf8Character : maxLength;
  std::string line;
  // Line ends are bytes of the file: a character decoded as 0x0A or 0x0D (the pictures of
  // those bytes) is part of the line.
  for (int next = peek(); next >= 0; next = peek()) {
    if (next == '\n' || next == '\r') {
      fill();
      if (next == '\r' && peek() == '\n') fill();
      break;
    }
    const int byte = takeCharacter();
    if (maxLength == 0 || line.size() < keptBytes) line += static_cast<char>(byte);
  }
  if (maxLength > 0 && cutAtCharacter)
    line.resize(platform::firstCharacters(line, maxLength).size());
  return line;
}

std::optional<std::string> TextFile::readLinePiece(std::size_t maxLength, bool& lineEnded) {
  lineEnded = false;
  skipByteOrderMark();
  if (eof()) return std::nullopt;
  std::string piece;
  while (piece.size() < maxLength) {
    const int byte = peek();
    if (byte < 0 || byte == '\n' || byte == '\r') break;
    piece += static_cast<char>(takeCharacter());
  }
  const int next = peek();
  if (next < 0) {
    lineEnded = true;
  } else if (next == '\n' || next == '\r') {
    fill();
    if (next == '\r' && peek() == '\n') fill();
    lineEnded = true;
  }
  return piece;
}

}  // namespace console
