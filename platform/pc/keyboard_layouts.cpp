/*
 * Answers lookups of keyboard codes and code pages from two constant tables. Both searches are
 * linear, and the results are spans or pointers into the tables themselves, so they stay valid for
 * the whole run and callers must not free them.
 */
#include "platform/pc/keyboard_layouts.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

constexpr KnownLayout kLayouts[] = {
    {"be", "be", "", "be-latin1"},       // Belgium
    {"cf", "ca", "", "cf"},              // French Canadian
    {"dk", "dk", "", "dk-latin1"},       // Denmark
    {"su", "se", "", "se-latin1"},       // Finland/Sweden
    {"fr", "fr", "", "fr-latin1"},       // France
    {"gr", "de", "", "de-latin1"},       // Germany
    {"it", "it", "", "it"},              // Italy
    {"la", "latam", "", "la-latin1"},    // Latin America
    {"nl", "nl", "", "nl"},              // Netherlands
    {"no", "no", "", "no-latin1"},       // Norway
    {"po", "pt", "", "pt-latin1"},       // Portugal
    {"sp", "es", "", "es"},              // Spain
    {"sf", "ch", "fr", "fr_CH-latin1"},  // Switzerland, French
    {"uk", "gb", "", "uk"},              // United Kingdom
    {"us", "us", "", "us"},              // United States
};

constexpr int kCodePages[] = {437, 850, 860, 863, 865};

bool sameCode(std::string_view a, std::string_view b) {
  // With both ends given, std::equal also compares lengths: "GR" matches "gr", but "g" and an
  // empty code do not.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // tolower is undefined for negative values other than EOF, which a plain char above 7Fh can
    // be, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::span<const KnownLayout> knownLayouts() {
  return kLayouts;
}

const KnownLayout* findLayout(std::string_view code) {
  for (const KnownLayout& layout : kLayouts) {
    if (sameCode(layout.code, code)) return &layout;
  }
  return nullptr;
}

std::span<const int> knownCodePages() {
  return kCodePages;
}

bool isKnownCodePage(int codePage) {
  return std::find(std::begin(kCodePages), std::end(kCodePages), codePage) != std::end(kCodePages);
}

}  // namespace platform
