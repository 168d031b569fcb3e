/*
 * Changes the clock's city list from the menu. Adding leads from a search text through
 * zonesMatching and, with several matches, a pick list to addZoneAsCity, which asks for the name.
 * Removing and moving both start with pickCity. Each of these edits a copy of clock.cities and
 * hands it to changeList, so an item given up or refused on the way leaves the list as it was.
 */
#include "vq9wc/city_menu.h"

#include <algorithm>
#include <cctype>

#include "console/colours.h"
#include "toolkit/boxes.h"
#include "toolkit/screen_text.h"
#include "vq9wc/notice_box.h"

namespace vq9wc {
namespace {

constexpr std::string_view kTitle = " Add A City ";
constexpr std::string_view kListFull = "The list is full (18 cities): remove one first.";
constexpr int kSearchWidth = 40;

std::string lowered(std::string text) {
  // tolower is defined only for EOF and the values of an unsigned char, so a negative char must be
  // converted first.
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

std::vector<std::string> cityNames(const CityList& cities) {
  std::vector<std::string> names;
  for (const City& city : cities) names.push_back(city.name);
  return names;
}

// The city the user picks, as an index of the list; nullopt when the list is empty or Esc
// gave up.
std::optional<std::size_t> pickCity(WorldClock& clock, std::string_view title) {
  if (clock.cities.empty()) {
    showNotice(clock.con, "There is no city in the list.");
    return std::nullopt;
  }
  const int chosen = pickFromList(clock.con, cityNames(clock.cities), title);
  if (chosen == 0) return std::nullopt;
  // The pick list counts from 1 and keeps 0 for Esc, while the vector counts from 0.
  return static_cast<std::size_t>(chosen - 1);
}

}  // namespace

std::vector<std::string> zonesMatching(platform::TimeZones& zones, const std::string& text) {
  std::string wanted = lowered(text);
  // Zone names have "_" where a user types a blank: "NEW YORK" becomes "new_york", which is found
  // in "america/new_york".
  std::replace(wanted.begin(), wanted.end(), ' ', '_');
  std::vector<std::string> found;
  for (const auto* names : {&zones.zoneNames(), &zones.linkNames()}) {
    for (const std::string& name : *names) {
      if (lowered(name).find(wanted) != std::string::npos) found.push_back(name);
    }
  }
  std::sort(found.begin(), found.end());
  // unique drops only equal neighbours, so the sort must come first. A name that is both a zone
  // and a link is then offered once.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::string cityNameOfZone(const std::string& zone) {
  // Without a "/" rfind gives npos, and npos + 1 wraps to 0, so a name such as "UTC" is taken
  // whole. "America/New_York" gives "New_York".
  std::string name = zone.substr(zone.rfind('/') + 1);
  std::replace(name.begin(), name.end(), '_', ' ');
  return name.substr(0, kMaxNameLength);
}

void addZoneAsCity(WorldClock& clock, const std::string& zone) {
  // Checked here as well as in addACity, because this function can be called without it.
  if (clock.cities.size() >= kMaxCities) {
    showNotice(clock.con, kListFull);
    return;
  }
  toolkit::WIPE(clock.con, 2, 25, 0, 81, console::kBlue);
  std::string name = askInBox(clock.con, kTitle, "City name:", static_cast<int>(kMaxNameLength),
                              cityNameOfZone(zone));
  // A comma would end the name in the list's file.
  std::replace(name.begin(), name.end(), ',', ' ');
  City city;
  // Esc or an erased name gives "" and so a line that starts with the comma. cityOfLine refuses it
  // and nothing is added. It also trims the name and cuts it just as it will when the file is read
  // back.
  if (!cityOfLine(name + "," + zone, city)) return;
  CityList changed = clock.cities;
  changed.push_back(std::move(city));
  clock.changeList(std::move(changed));
}

void addACity(WorldClock& clock) {
  console::Console& con = clock.con;
  if (!clock.zones.installed()) {
    showNotice(con, kNoDatabase);
    return;
  }
  if (clock.cities.size() >= kMaxCities) {
    showNotice(con, kListFull);
    return;
  }
  const std::string text = askInBox(con, kTitle, "Time zone or city:", kSearchWidth);
  // An empty text would be found in every name, so it ends the item instead of listing them all.
  if (text.empty()) return;
  const std::vector<std::string> found = zonesMatching(clock.zones, text);
  if (found.empty()) {
    showNotice(con, "No time zone matches " + text + ".", true);
    return;
  }
  // A single match is taken without a pick list.
  int chosen = 1;
  if (found.size() > 1) {
    toolkit::WIPE(con, 2, 25, 0, 81, console::kBlue);
    chosen = pickFromList(con, found, " Time Zones ");
    if (chosen == 0) return;
  }
  addZoneAsCity(clock, found[static_cast<std::size_t>(chosen - 1)]);
}

void removeACity(WorldClock& clock) {
  const auto index = pickCity(clock, " Remove A City ");
  if (!index) return;
  CityList changed = clock.cities;
  changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(*index));
  clock.changeList(std::move(changed));
}

void moveACity(WorldClock& clock, int step) {
  const auto index = pickCity(clock, step < 0 ? " Move City Up " : " Move City Down ");
  if (!index) return;
  // The step -1 becomes the largest size_t, and the sum wraps: index 2 gives 1, but index 0 gives
  // that largest value, which the next test refuses just like a place past the end.
  const std::size_t other = *index + static_cast<std::size_t>(step);
  if (other >= clock.cities.size()) return;  // the first up or the last down: no move
  CityList changed = clock.cities;
  std::swap(changed[*index], changed[other]);
  clock.changeList(std::move(changed));
}

void restoreDefaultList(WorldClock& clock) {
  if (askYesOrNo(clock.con, "Replace the list with the default cities (Y/N)?")) {
    clock.changeList(defaultCities());
  }
}

}  // namespace vq9wc
