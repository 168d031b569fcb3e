#pragma once
// WILDMATCH: DOS 8.3 name matching of an entry name against a pattern such as "*.*".

#include <string>

namespace vq9av {

// Each text is split at its first "." into an 8-character name part and a 3-character
// extension; characters past 8 (or 3) are skipped; "*" fills the rest of its part with
// "*"; an empty name part is all "*"; unused positions are NUL. In the pattern "*" matches
// anything and "?" anything but NUL; every other character must be equal.
bool WILDMATCH(const std::string& pattern, const std::string& name);

// The 12-byte form (8, ".", 3) that WILDMATCH compares.
std::string wildForm(const std::string& text);

}  // namespace vq9av
