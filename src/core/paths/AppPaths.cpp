/*
 * Derives the data folder and base name from the program file's path, and picks a writable folder
 * for the data files.
 */
#include "core/paths/AppPaths.h"

#include <unistd.h>

#include <filesystem>

namespace rz {

// For "/opt/rz/notas.bin" this gives appDir "/opt/rz/" and appBaseName "notas".
AppPaths AppPathsFromProgramFile(std::string_view programFile) {
  const std::filesystem::path path(programFile);
  AppPaths paths;
  paths.appDir = path.parent_path().string();
  if (paths.appDir.empty() || paths.appDir.back() != '/') paths.appDir += '/';
  paths.appBaseName = path.stem().string();
  return paths;
}

std::string ChooseDataDir(const std::string& programDir, const std::string& fallbackDir) {
  if (::access(programDir.c_str(), W_OK | X_OK) == 0) return programDir;
  // Errors from creating the fallback folder or restricting it to its owner go into ec and are not
  // checked; the path is returned either way.
  std::error_code ec;
  std::filesystem::create_directories(fallbackDir, ec);
  std::filesystem::permissions(fallbackDir, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace, ec);
  return fallbackDir.empty() || fallbackDir.back() == '/' ? fallbackDir : fallbackDir + "/";
}

}  // namespace rz
