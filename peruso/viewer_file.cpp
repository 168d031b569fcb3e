#include "peruso/viewer_file.h"

namespace peruso {

std::optional<std::string> hostPathForm(const platform::DriveMap& drives,
                                        const std::string& fileName) {
  if (fileName.empty() || fileName[0] != '/') return std::nullopt;
  std::string rest;
  const std::optional<int> drive = drives.driveOfHostPath(fileName, &rest);
  if (!drive) return std::nullopt;
  std::string dosPath = std::string(1, static_cast<char>('A' + *drive)) + ":\\";
  for (char ch : rest) dosPath += ch == '/' ? '\\' : ch;
  return dosPath;
}

}  // namespace peruso
