#pragma once
// Opens a web address in the user's default browser through the desktop's
// own opener (never a shell), so the address is never read as a command.
#include <QString>

namespace rz {

// An address without a scheme ("www.example.com") is taken as http. False
// when the desktop has no opener for it or the opener failed.
bool OpenWebAddress(const QString& address);

}  // namespace rz
