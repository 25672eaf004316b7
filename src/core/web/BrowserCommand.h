#pragma once
// The command line that opens an address on Windows, built from the browser's
// registered command for web pages: the registered line is cut just before
// its placeholder for the document ("%1", quoted or not) and the address is
// appended after one blank. Kept as a pure rule so it is checked everywhere.
#include <string>
#include <string_view>

namespace rz {

std::string BrowserCommandLine(std::string_view registeredCommand, std::string_view address);

}  // namespace rz
