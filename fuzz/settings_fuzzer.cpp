// libFuzzer target for the settings reader: the input's lines are the values of the
// settings, in the order below (an empty line leaves that one unset); the working folder
// is a scratch folder. Either settings or an error come back, never both or neither.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "fuzz/scratch_folder.h"
#include "platform/host/settings.h"

namespace {

const char* const kNames[] = {
    "VELLICOR_DRIVES",        "VELLICOR_HOME",         "VELLICOR_LPT1", "VELLICOR_LPT1_CHARSET",
    "VELLICOR_SOUND",         "VELLICOR_VIDTYPE",      "COMSPEC",       "VELLICOR_SCRIPT",
    "VELLICOR_SCRIPT_OUT",    "VELLICOR_CLOCK",        "HOME",          "XDG_DATA_HOME",
    "VELLICOR_KEYBOARD_HOST", "VELLICOR_TEXT_CHARSET", "DISPLAY",       "WAYLAND_DISPLAY"};
constexpr std::size_t kCount = sizeof kNames / sizeof kNames[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::map<std::string, std::string> values;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t at = 0;
  for (std::size_t i = 0; i < kCount && at <= text.size(); ++i) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (end > at) values[kNames[i]] = text.substr(at, end - at);
    at = end + 1;
  }
  const platform::Environment environment =
      [&values](const std::string& name) -> std::optional<std::string> {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
  const platform::SettingsOrError read =
      platform::readSettings(environment, vellicor::fuzzing::scratchFolder());
  if (read.settings.has_value() == !read.error.empty()) std::abort();
  return 0;
}
