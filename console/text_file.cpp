#include "console/text_file.h"

#include "platform/name_characters.h"

namespace console {

namespace {
constexpr std::size_t kChunk = 4096;
constexpr int kCtrlZ = 0x1A;
constexpr std::size_t kLongestUtf8Character = 4;
}  // namespace

TextFile::TextFile(platform::Dos& dos, const std::string& dosPath, TextFileOptions options)
    : dos_(dos), options_(options) {
  auto opened = dos_.open(dosPath, platform::OpenMode::Read);
  if (opened)
    handle_ = *opened;
  else
    error_ = opened.error();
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

std::optional<std::string> TextFile::readLine(std::size_t maxLength, Cut cut) {
  if (eof()) return std::nullopt;
  // Any maxLength characters lie in the first maxLength * 4 bytes; the cut at a character
  // comes when the line is complete.
  const std::size_t keptBytes = cut == Cut::Bytes ? maxLength : maxLength * kLongestUtf8Character;
  std::string line;
  for (int byte = fill(); byte >= 0; byte = fill()) {
    if (byte == '\n') break;
    if (byte == '\r') {
      if (peek() == '\n') fill();
      break;
    }
    if (maxLength == 0 || line.size() < keptBytes) line += static_cast<char>(byte);
  }
  if (maxLength > 0 && cut == Cut::Characters)
    line.resize(platform::firstCharacters(line, maxLength).size());
  return line;
}

std::optional<std::string> TextFile::readLinePiece(std::size_t maxLength, bool& lineEnded) {
  lineEnded = false;
  if (eof()) return std::nullopt;
  std::string piece;
  while (piece.size() < maxLength) {
    const int byte = peek();
    if (byte < 0 || byte == '\n' || byte == '\r') break;
    piece += static_cast<char>(fill());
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
