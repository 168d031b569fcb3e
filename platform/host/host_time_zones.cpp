#include "platform/host/host_time_zones.h"

#include <date/tz.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <map>

namespace platform {
namespace {

using Seconds = std::chrono::seconds;

// Past this the database has no further change (the library's end of time is year 32767).
constexpr UnixSeconds kEndOfChanges = 253'402'300'800;  // 10000-01-01

ZoneState stateOf(const date::sys_info& info) {
  return {static_cast<int>(info.offset.count()), info.abbrev, info.save.count() != 0};
}

std::string trimmed(std::string text) {
  const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.pop_back();
  std::size_t first = 0;
  while (first < text.size() && blank(static_cast<unsigned char>(text[first]))) ++first;
  return text.substr(first);
}

// The second word of a line of tzdata.zi ("Z Asia/Tokyo 9:18:59 - LMT ...") and the third
// ("L Asia/Tokyo Japan").
std::string word(const std::string& line, int index) {
  std::size_t at = 0;
  for (int i = 0;; ++i) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string::npos) return "";
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (i == index) return line.substr(at, end - at);
    at = end;
  }
}

class HostTimeZones : public TimeZones {
 public:
  explicit HostTimeZones(HostZoneSources sources) : sources_(std::move(sources)) {}

  bool installed() override {
    load();
    return installed_;
  }
  std::string version() override {
    load();
    return version_;
  }
  const std::vector<std::string>& zoneNames() override {
    load();
    return zones_;
  }
  const std::vector<std::string>& linkNames() override {
    load();
    return links_;
  }
  bool knows(const std::string& name) override {
    load();
    return std::binary_search(zones_.begin(), zones_.end(), name) ||
           std::binary_search(links_.begin(), links_.end(), name);
  }

  std::optional<ZoneState> stateAt(const std::string& zone, UnixSeconds at) override {
    const date::sys_info* info = infoAt(zone, at);
    if (info == nullptr) return std::nullopt;
    return stateOf(*info);
  }

  std::optional<ZoneChange> nextChange(const std::string& zone, UnixSeconds after) override {
    const date::sys_info* info = infoAt(zone, after);
    if (info == nullptr) return std::nullopt;
    const ZoneState now = stateOf(*info);
    UnixSeconds at = info->end.time_since_epoch().count();
    // A stretch may end without a change anyone sees; the next one that differs counts.
    for (int stretches = 0; stretches < 64 && at < kEndOfChanges; ++stretches) {
      const date::sys_info* next = infoAt(zone, at);
      if (next == nullptr) return std::nullopt;
      if (stateOf(*next) != now) return ZoneChange{at, stateOf(*next)};
      at = next->end.time_since_epoch().count();
    }
    return std::nullopt;
  }

  UnixSeconds instantOfLocal(const std::string& zone, LocalSeconds local) override {
    const date::time_zone* found = locate(zone);
    if (found == nullptr) return local;
    try {
      const date::local_info info = found->get_info(date::local_seconds(Seconds(local)));
      // Unique, the earlier of two, or moved on by the gap: in each case the offset of the
      // stretch that the time begins in (or that the gap ends) reads it.
      return local - info.first.offset.count();
    } catch (const std::exception&) {
      return local;
    }
  }

  LocalZone localZone() override {
    load();
    if (!local_) local_ = findLocalZone();
    return *local_;
  }

 private:
  struct Zone {
    const date::time_zone* zone = nullptr;
    std::optional<date::sys_info> last;  // the stretch asked about last
  };

  // The list of zones and links and the version, from tzdata.zi; the library's database
  // must open too.
  void load() {
    if (loaded_) return;
    loaded_ = true;
    std::ifstream list(sources_.zoneInfo + "/tzdata.zi");
    if (!list) return;
    std::string line;
    while (std::getline(list, line)) {
      if (line.rfind("# version ", 0) == 0) version_ = trimmed(line.substr(10));
      if (line.rfind("Z ", 0) == 0) zones_.push_back(word(line, 1));
      if (line.rfind("L ", 0) == 0) links_.push_back(word(line, 2));
    }
    std::sort(zones_.begin(), zones_.end());
    std::sort(links_.begin(), links_.end());
    try {
      installed_ = !date::get_tzdb().zones.empty() && !zones_.empty();
    } catch (const std::exception&) {
      installed_ = false;
    }
    if (!installed_) zones_.clear(), links_.clear(), version_.clear();
  }

  const date::time_zone* locate(const std::string& name) {
    if (!knows(name) || !installed_) return nullptr;
    Zone& entry = cache_[name];
    if (entry.zone == nullptr) {
      try {
        entry.zone = date::locate_zone(name);
      } catch (const std::exception&) {
        return nullptr;
      }
    }
    return entry.zone;
  }

  // The stretch of the zone that holds the instant: the one asked about last when it still
  // does, so that asking again within it reads nothing.
  const date::sys_info* infoAt(const std::string& name, UnixSeconds at) {
    const date::time_zone* zone = locate(name);
    if (zone == nullptr) return nullptr;
    Zone& entry = cache_[name];
    const date::sys_seconds instant{Seconds(at)};
    if (!entry.last || instant < entry.last->begin || instant >= entry.last->end) {
      try {
        entry.last = zone->get_info(instant);
      } catch (const std::exception&) {
        return nullptr;
      }
    }
    return &*entry.last;
  }

  std::string linkedZone() const {
    char target[PATH_MAX];
    const ssize_t length = readlink(sources_.localtimeLink.c_str(), target, sizeof target - 1);
    if (length <= 0) return "";
    const std::string path(target, static_cast<std::size_t>(length));
    const std::size_t at = path.find("zoneinfo/");
    return at == std::string::npos ? "" : path.substr(at + 9);
  }

  std::string namedZone() const {
    std::ifstream file(sources_.timezoneFile);
    std::string line;
    std::getline(file, line);
    return trimmed(line);
  }

  LocalZone findLocalZone() {
    if (sources_.tz) {
      std::string name = *sources_.tz;
      if (!name.empty() && name[0] == ':') name.erase(0, 1);
      if (knows(name)) return {name, true};
    }
    if (const std::string name = linkedZone(); knows(name)) return {name, true};
    if (const std::string name = namedZone(); knows(name)) return {name, true};
    return {"UTC", false};
  }

  HostZoneSources sources_;
  bool loaded_ = false;
  bool installed_ = false;
  std::string version_;
  std::vector<std::string> zones_;
  std::vector<std::string> links_;
  std::map<std::string, Zone, std::less<>> cache_;
  std::optional<LocalZone> local_;
};

}  // namespace

std::unique_ptr<TimeZones> makeHostTimeZones(HostZoneSources sources) {
  return std::make_unique<HostTimeZones>(std::move(sources));
}

}  // namespace platform
