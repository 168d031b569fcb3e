#pragma once
// The little-endian fields of disk structures, as the PC stores them (header-only).

#include <cstdint>

namespace platform {

inline std::uint32_t le16(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0] | p[1] << 8);
}
inline std::uint32_t le32(const std::uint8_t* p) {
  return le16(p) | le16(p + 2) << 16;
}

}  // namespace platform
