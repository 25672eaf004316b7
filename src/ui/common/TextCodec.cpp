#include "ui/common/TextCodec.h"

#include "core/errors/Errors.h"
#include "core/text/Cp1252.h"

namespace rz {

QString ToQ(std::string_view cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

std::string FromQ(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// Every error text of the program is UTF-8 (see Error).
QString ErrorText(const std::exception& error) { return QString::fromStdString(error.what()); }

}  // namespace rz
