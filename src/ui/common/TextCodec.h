#pragma once
// The one place where the Windows-1252 bytes of core meet the user interface's text.
#include <QString>

#include <exception>
#include <string>
#include <string_view>

namespace rz {

QString ToQ(std::string_view cp1252);
std::string FromQ(const QString& text);
// The text of an error for the user.
QString ErrorText(const std::exception& error);

}  // namespace rz
