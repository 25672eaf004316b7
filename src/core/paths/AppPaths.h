#pragma once
// Where the program's data files live: beside the program file, named after it.
#include <string>
#include <string_view>

namespace rz {

struct AppPaths {
  std::string appDir;       // `AppDir`: always ends in "/"
  std::string appBaseName;  // `AppBaseName`: file name without folder and last extension

  std::string BasePath() const { return appDir + appBaseName; }
};

AppPaths AppPathsFromProgramFile(std::string_view programFile);

// The program's own folder when the user can write there, else the fallback
// folder (created when missing).
std::string ChooseDataDir(const std::string& programDir, const std::string& fallbackDir);

}  // namespace rz
