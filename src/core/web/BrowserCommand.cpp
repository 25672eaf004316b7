/*
 * Builds the browser command line. Without any "%1", the whole registered command is kept and the
 * address is still appended after one blank.
 */
#include "core/web/BrowserCommand.h"

namespace rz {

std::string BrowserCommandLine(std::string_view registeredCommand, std::string_view address) {
  std::size_t cut = registeredCommand.find("\"%1\"");
  if (cut == std::string_view::npos) cut = registeredCommand.find("%1");
  std::string line(registeredCommand.substr(0, cut));
  line += ' ';
  line += address;
  return line;
}

}  // namespace rz
