#pragma once
// How a favourite program entry is started: a program file directly, with its
// own folder as working directory; anything else (document, shortcut, folder)
// by the desktop's handler for its type.
#include <string>

namespace rz {

enum class LaunchWay { StartProgram, OpenWithDesktop };

// isExecutableFile: a regular file the user may execute. On Windows only
// ".exe" and ".com" files are started directly.
LaunchWay LaunchWayFor(const std::string& path, bool isExecutableFile);

}  // namespace rz
