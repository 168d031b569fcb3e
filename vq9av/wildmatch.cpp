#include "vq9av/wildmatch.h"

namespace vq9av {

namespace {

// One part of the 12-byte form: width positions from text, filled with "*" after a "*".
std::string partForm(const std::string& text, std::size_t width) {
  std::string part(width, '\0');
  for (std::size_t i = 0; i < width && i < text.size(); ++i) {
    if (text[i] == '*') {
      part.replace(i, width - i, width - i, '*');
      break;
    }
    part[i] = text[i];
  }
  return part;
}

}  // namespace

std::string wildForm(const std::string& text) {
  const std::size_t dot = text.find('.');
  const std::string name = text.substr(0, dot);
  const std::string extension = dot == std::string::npos ? std::string() : text.substr(dot + 1);
  const std::string namePart = dot == 0 ? std::string(8, '*') : partForm(name, 8);
  return namePart + "." + partForm(extension, 3);
}

bool WILDMATCH(const std::string& pattern, const std::string& name) {
  const std::string p = wildForm(pattern);
  const std::string n = wildForm(name);
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == '*') continue;
    if (p[i] == '?' ? n[i] == '\0' : p[i] != n[i]) return false;
  }
  return true;
}

}  // namespace vq9av
