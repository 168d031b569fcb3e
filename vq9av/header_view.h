#pragma once
// Bounded little-endian reads of the bytes read at a header offset. A field that lies
// beyond those bytes reads as 0, so a decoder can never look past what was read; the
// readers test has() first wherever a missing field must change the outcome.

#include <cstddef>
#include <cstdint>
#include <string>

namespace vq9av {

class HeaderView {
 public:
  HeaderView(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t size() const { return size_; }
  bool has(std::size_t offset, std::size_t width) const {
    return offset <= size_ && width <= size_ - offset;
  }
  std::uint8_t byte(std::size_t offset) const { return offset < size_ ? data_[offset] : 0; }
  std::uint16_t u16(std::size_t offset) const {
    return static_cast<std::uint16_t>(byte(offset) | byte(offset + 1) << 8);
  }
  std::uint32_t u32(std::size_t offset) const {
    return static_cast<std::uint32_t>(u16(offset)) | static_cast<std::uint32_t>(u16(offset + 2))
                                                         << 16;
  }
  std::int32_t s32(std::size_t offset) const { return static_cast<std::int32_t>(u32(offset)); }
  // The bytes [offset, offset + width), cut at the end of what was read.
  std::string bytes(std::size_t offset, std::size_t width) const;
  // The bytes from offset up to the first NUL, looking at most width bytes (and never past
  // what was read); terminated tells whether a NUL was found.
  std::string cString(std::size_t offset, std::size_t width, bool* terminated = nullptr) const;

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

inline std::string HeaderView::bytes(std::size_t offset, std::size_t width) const {
  if (offset >= size_) return {};
  const std::size_t count = width < size_ - offset ? width : size_ - offset;
  return std::string(reinterpret_cast<const char*>(data_ + offset), count);
}

inline std::string HeaderView::cString(std::size_t offset, std::size_t width,
                                       bool* terminated) const {
  std::string text;
  for (std::size_t i = 0; i < width && offset + i < size_; ++i) {
    const std::uint8_t c = data_[offset + i];
    if (c == 0) {
      if (terminated) *terminated = true;
      return text;
    }
    text.push_back(static_cast<char>(c));
  }
  if (terminated) *terminated = false;
  return text;
}

}  // namespace vq9av
