/*
 * Carries the city list between its file and memory. Reading takes the file line by line through
 * cityOfLine, which refuses what is no city, and gives the built-in list when the file cannot be
 * opened. Saving builds the whole text first, writes it to the temporary file and lets that
 * replace the old list only after a complete write and a good close.
 */
#include "vq9wc/city_list.h"

#include <optional>

#include "console/text_file.h"

namespace vq9wc {
namespace {

// Longer lines are no city list's: their rest is skipped.
constexpr std::size_t kMaxLineLength = 255;

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A byte that no text line holds: what a binary file is made of.
bool holdsControlCharacter(std::string_view line) {
  for (const char ch : line) {
    // Where char is signed, a byte from 128 up is negative and would count as below 32 without
    // this cast.
    const auto byte = static_cast<unsigned char>(ch);
    if ((byte < 32 && byte != '\t') || byte == 127) return true;
  }
  return false;
}

}  // namespace

const CityList& defaultCities() {
  static const CityList cities = {
      {"Honolulu", "Pacific/Honolulu"}, {"Los Angeles", "America/Los_Angeles"},
      {"New York", "America/New_York"}, {"Sao Paulo", "America/Sao_Paulo"},
      {"London", "Europe/London"},      {"Paris", "Europe/Paris"},
      {"Cairo", "Africa/Cairo"},        {"Moscow", "Europe/Moscow"},
      {"Dubai", "Asia/Dubai"},          {"New Delhi", "Asia/Kolkata"},
      {"Tokyo", "Asia/Tokyo"},          {"Sydney", "Australia/Sydney"},
  };
  return cities;
}

bool cityOfLine(std::string_view line, City& city) {
  // Only the first comma divides the line: "A,B,C" gives the name "A" and the zone "B,C".
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return false;
  const std::string_view name = trimmed(line.substr(0, comma));
  const std::string_view zone = trimmed(line.substr(comma + 1));
  if (name.empty() || zone.empty()) return false;
  // The cut at 20 can fall just after a blank inside the name, so the end is trimmed again. The
  // name cannot become empty here, as it starts with a character that is not blank.
  city.name = std::string(trimmed(name.substr(0, kMaxNameLength)));
  city.zone = std::string(zone);
  return true;
}

CityList readCityList(platform::Dos& dos) {
  console::TextFile file(dos, std::string(kCityListFile),
                         {.charset = platform::TextCharset::Cp437});
  // An empty file does open and gives an empty list, so a user who removed every city does not get
  // the defaults back.
  if (!file.ok()) return defaultCities();
  CityList cities;
  // The limit counts the cities kept, not the lines read, so skipped lines use up no place.
  while (cities.size() < kMaxCities) {
    const std::optional<std::string> line = file.readLine(kMaxLineLength);
    if (!line || holdsControlCharacter(*line)) break;
    City city;
    if (cityOfLine(*line, city)) cities.push_back(std::move(city));
  }
  return cities;
}

std::string cityListText(const CityList& cities) {
  std::string text;
  for (const City& city : cities) text += city.name + "," + city.zone + "\r\n";
  return text;
}

platform::DosError saveCityList(platform::Dos& dos, const CityList& cities) {
  const std::string temporary(kCityListTemporary);
  const platform::DosResult<int> handle = dos.create(temporary);
  if (!handle) return handle.error();
  const std::string text = cityListText(cities);
  const platform::DosResult<std::size_t> written = dos.write(*handle, text.data(), text.size());
  // Closed even after a failed write, so that the handle is not left open. The first failure in
  // the order write, short write, close is the one reported.
  const platform::DosError closed = dos.close(*handle);
  platform::DosError error = !written                             ? written.error()
                             : *written != text.size()            ? platform::DosError::WriteFault
                             : closed != platform::DosError::None ? closed
                                                                  : platform::DosError::None;
  if (error == platform::DosError::None) {
    error = dos.replaceFile(temporary, std::string(kCityListFile));
  }
  // The result of the delete is ignored, so the caller gets the error that stopped the save.
  if (error != platform::DosError::None) dos.deleteFile(temporary);
  return error;
}

}  // namespace vq9wc
