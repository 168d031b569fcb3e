#pragma once
// Which DOS paths the viewer tries for the name on its command line.

#include <optional>
#include <string>

#include "platform/dos/drive_map.h"

namespace peruso {

// The viewer opens the name as DOS sees it, from the current drive and directory. A name
// that starts with "/" and does not open that way is a host path: this gives it on the drive
// whose folder holds it (the host root, Z:, unless a drive maps a folder closer to it), so
// "peruso /etc/hostname" works from any current drive. nullopt for any other name.
std::optional<std::string> hostPathForm(const platform::DriveMap& drives,
                                        const std::string& fileName);

}  // namespace peruso
