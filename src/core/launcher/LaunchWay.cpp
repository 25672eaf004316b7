#include "core/launcher/LaunchWay.h"

#include "core/text/Utiles.h"

namespace rz {
namespace {

bool EndsWithNoCase(const std::string& text, std::string_view ending) {
  return text.size() >= ending.size() &&
         SameTextNoCase(std::string_view(text).substr(text.size() - ending.size()), ending);
}

}  // namespace

LaunchWay LaunchWayFor(const std::string& path, bool isExecutableFile) {
#ifdef _WIN32
  (void)isExecutableFile;
  const bool program = EndsWithNoCase(path, ".exe") || EndsWithNoCase(path, ".com");
#else
  // A shortcut may carry the executable bit; it is opened, not run as a script.
  const bool program = isExecutableFile && !EndsWithNoCase(path, ".desktop");
#endif
  return program ? LaunchWay::StartProgram : LaunchWay::OpenWithDesktop;
}

}  // namespace rz
