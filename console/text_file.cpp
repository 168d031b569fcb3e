#include "console/text_file.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/dos/name_characters.h"
#include "platform/pc/cp437.h"

namespace console {

namespace {
constexpr std::size_t kChunk = 4096;
constexpr int kCtrlZ = 0x1A;
constexpr std::size_t kLongestUtf8Character = 4;
// The text from its first byte beyond ASCII on that decides how it is read; the first screen
// never waits for more.
constexpr std::size_t kJudgedWindow = 256 << 10;
// A look for that first byte (needed only where the reading jumps ahead of the bytes read so
// far) stops after this much ASCII: a device that never ends is read as it is.
constexpr std::int64_t kLongestAsciiScan = 64 << 20;
constexpr std::size_t kScanChunk = 64 << 10;
constexpr char kNoGlyph = '?';
const std::string kByteOrderMark = "\xEF\xBB\xBF";

bool isContinuation(int byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the ASCII start of bytes (up to a Ctrl-Z too, when one ends the text), eight
// bytes at a time while no byte has its top bit.
std::size_t asciiPrefix(std::string_view bytes, bool stopAtCtrlZ) {
  constexpr std::uint64_t kTopBits = 0x8080808080808080ULL;
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    if (word & kTopBits) break;
    const std::uint64_t ctrlZs = word ^ (kOnes * kCtrlZ);  // a zero byte where a Ctrl-Z is
    if (stopAtCtrlZ && ((ctrlZs - kOnes) & ~ctrlZs & kTopBits)) break;
  }
  for (; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte >= 0x80 || (stopAtCtrlZ && byte == kCtrlZ)) break;
  }
  return at;
}

// Whether the text is valid UTF-8 in the sequences that start before `judged`; one cut by
// the text's end is not.
bool validUtf8(std::string_view text, std::size_t judged) {
  std::size_t at = 0;
  while (at < judged && at < text.size()) {
    at += asciiPrefix(text.substr(at, judged - at), false);
    if (at >= judged || at >= text.size()) break;
    const platform::NameCharacter ch = platform::firstCharacter(text.substr(at));
    if (ch.value >= platform::kNotUtf8) return false;
    at += ch.bytes;
  }
  return true;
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
  utf8_ = options_.charset == platform::TextCharset::Utf8;
  decided_ = options_.charset != platform::TextCharset::Auto;
}

// Auto: the bytes [0, asciiThrough_) of the text are ASCII, which reads the same either
// way. The choice is made when the first byte beyond ASCII is about to be read, from the
// text's next 256 KiB: UTF-8 when they are valid UTF-8 (a sequence cut by the window's end
// is judged whole), code page 437 otherwise. The handle is left where it was.
void TextFile::decideAt(std::int64_t firstBeyondAscii) {
  decided_ = true;
  const auto at = dos_.seek(handle_, 0, platform::SeekOrigin::Current);
  std::string window(kJudgedWindow + kLongestUtf8Character - 1, '\0');
  std::size_t count = 0;
  if (at && dos_.seek(handle_, firstBeyondAscii, platform::SeekOrigin::Start)) {
    auto got = dos_.read(handle_, window.data(), window.size());
    count = got ? *got : 0;
  }
  window.resize(count);
  std::size_t judged = count < kJudgedWindow + kLongestUtf8Character - 1 ? count : kJudgedWindow;
  if (const std::size_t ctrlZ = window.find(static_cast<char>(kCtrlZ));
      options_.ctrlZEnds && ctrlZ != std::string::npos) {
    window.resize(ctrlZ);
    judged = std::min(judged, ctrlZ);
  }
  utf8_ = count > 0 && validUtf8(window, judged);
  if (!at) return;
  if (auto back = dos_.seek(handle_, *at, platform::SeekOrigin::Start); !back)
    error_ = back.error();
}

// Looks for the text's first byte beyond ASCII from asciiThrough_ on, reading past the
// buffer, and decides there; the end of the text without one decides code page 437.
void TextFile::decideFromAsciiEnd() {
  const auto at = dos_.seek(handle_, 0, platform::SeekOrigin::Current);
  if (!at || !dos_.seek(handle_, asciiThrough_, platform::SeekOrigin::Start)) return;
  std::string chunk(kScanChunk, '\0');
  std::int64_t found = -1;
  bool ended = false;
  for (std::int64_t scanned = 0; found < 0 && !ended && scanned < kLongestAsciiScan;) {
    auto got = dos_.read(handle_, chunk.data(), chunk.size());
    const std::size_t count = got ? *got : 0;
    ended = count == 0;  // a read error too: reading the lines will tell it
    const std::string_view part(chunk.data(), count);
    const std::size_t stop = asciiPrefix(part, options_.ctrlZEnds);
    if (stop < count && static_cast<unsigned char>(part[stop]) == kCtrlZ) ended = true;
    if (stop < count && !ended) found = asciiThrough_ + static_cast<std::int64_t>(stop);
    if (!ended && found < 0) asciiThrough_ += static_cast<std::int64_t>(count);
    scanned += static_cast<std::int64_t>(count);
  }
  if (auto back = dos_.seek(handle_, *at, platform::SeekOrigin::Start); !back)
    error_ = back.error();
  if (found >= 0) {
    decideAt(found);
  } else if (ended) {
    decided_ = true;  // all ASCII: read as it is
  }
}

// A chunk just read, while undecided: the ASCII known so far grows, or its first byte
// beyond ASCII decides.
void TextFile::noteChunk() {
  if (bufferStart_ > asciiThrough_) {  // a seek went past what was read: look in between
    decideFromAsciiEnd();
    return;
  }
  const auto from = static_cast<std::size_t>(asciiThrough_ - bufferStart_);
  if (from >= buffer_.size()) return;  // a chunk read again
  const std::size_t stop =
      from + asciiPrefix(std::string_view(buffer_).substr(from), options_.ctrlZEnds);
  if (stop == buffer_.size()) {
    asciiThrough_ = bufferStart_ + static_cast<std::int64_t>(stop);
  } else if (static_cast<unsigned char>(buffer_[stop]) == kCtrlZ) {
    decided_ = true;  // the text ends in ASCII
  } else {
    decideAt(bufferStart_ + static_cast<std::int64_t>(stop));
  }
}

bool TextFile::readsUtf8() {
  if (!decided_ && handle_ >= 0) decideFromAsciiEnd();
  return utf8_;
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
  if (count > 0 && !decided_) noteChunk();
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
  if (position_ != 0 || !refill() || !utf8_) return;
  if (buffer_.compare(bufferAt_, kByteOrderMark.size(), kByteOrderMark) != 0) return;
  for (std::size_t i = 0; i < kByteOrderMark.size(); ++i) fill();
}

// Read as bytes, the buffered bytes of the line as they are, up to `kept` bytes of the line;
// the bytes after those are taken too (and dropped) unless the line stops there.
void TextFile::takeBytesToLineEnd(std::string& line, std::size_t kept, bool stopAtKept) {
  const char* bytes = buffer_.data() + bufferAt_;
  std::size_t available = buffer_.size() - bufferAt_;
  if (stopAtKept) available = std::min(available, kept - std::min(kept, line.size()));
  std::size_t length = 0;
  while (length < available) {
    const char c = bytes[length];
    if (c == '\n' || c == '\r' || (options_.ctrlZEnds && c == static_cast<char>(kCtrlZ))) break;
    ++length;
  }
  if (line.size() < kept) line.append(bytes, std::min(length, kept - line.size()));
  bufferAt_ += length;
  position_ += static_cast<std::int64_t>(length);
}

std::optional<std::string> TextFile::readLine(std::size_t maxLength, Cut cut) {
  skipByteOrderMark();
  if (eof()) return std::nullopt;
  // Read as bytes, any maxLength characters lie in the first maxLength * 4 bytes; the cut at
  // a character comes when the line is complete. Read as UTF-8, a character is a byte.
  const bool cutAtCharacter = cut == Cut::Characters && !utf8_;
  const std::size_t keptBytes = cutAtCharacter ? maxLength * kLongestUtf8Character : maxLength;
  const std::size_t kept = maxLength == 0 ? std::string::npos : keptBytes;
  std::string line;
  // Line ends are bytes of the file: a character decoded as 0x0A or 0x0D (the pictures of
  // those bytes) is part of the line.
  int next = peek();
  for (; next >= 0 && next != '\n' && next != '\r'; next = peek()) {
    if (!utf8_) {
      takeBytesToLineEnd(line, kept, false);
      continue;
    }
    const int byte = takeCharacter();
    if (line.size() < kept) line += static_cast<char>(byte);
  }
  if (next == '\n' || next == '\r') {
    fill();
    if (next == '\r' && peek() == '\n') fill();
  }
  // Decided for UTF-8 within the line: its ASCII start and what followed are a byte a
  // character, as a line read as UTF-8 from its start.
  if (maxLength > 0 && cutAtCharacter && utf8_) {
    line.resize(std::min(line.size(), maxLength));
  } else if (maxLength > 0 && cutAtCharacter && line.size() > maxLength) {
    line.resize(platform::firstCharacters(line, maxLength).size());
  }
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
    if (utf8_)
      piece += static_cast<char>(takeCharacter());
    else
      takeBytesToLineEnd(piece, maxLength, true);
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
