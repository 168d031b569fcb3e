#pragma once
// The city list: up to 18 cities, each a name and a zone of the database, kept in
// c:\vq9wc.cfg one a line ("Tokyo,Asia/Tokyo").

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"

namespace vq9wc {

inline constexpr std::size_t kMaxCities = 18;
inline constexpr std::size_t kMaxNameLength = 20;
inline constexpr std::string_view kCityListFile = "c:\\vq9wc.cfg";
inline constexpr std::string_view kCityListTemporary = "c:\\vq9wc.tmp";

struct City {
  std::string name;
  std::string zone;
  bool operator==(const City&) const = default;
};
using CityList = std::vector<City>;

const CityList& defaultCities();

// One line of the file as a city: the name before the first comma (cut at 20 characters),
// the zone after it, both without blanks around them. False for a line without a comma or
// with nothing on one side of it.
bool cityOfLine(std::string_view line, City& city);

// The list as the file holds it: read as far as it makes sense. Blank lines and lines
// without a comma are skipped; a line with a control character (a binary file) ends the
// list there; past 18 cities the rest is ignored. A missing file gives the default list.
CityList readCityList(platform::Dos& dos);

// The file written whole to a temporary file that is then renamed over the old one, so a
// crash leaves one or the other. The error of the step that failed, or None.
platform::DosError saveCityList(platform::Dos& dos, const CityList& cities);

// The file's text: one "name,zone" line each, CR LF after each.
std::string cityListText(const CityList& cities);

}  // namespace vq9wc
