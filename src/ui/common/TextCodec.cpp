#include "ui/common/TextCodec.h"

#include "core/errors/Errors.h"
#include "core/text/Cp1252.h"

namespace rz {

QString ToQ(std::string_view cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

std::string FromQ(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

QString ErrorText(const std::exception& error) {
  if (dynamic_cast<const EWriteError*>(&error) || dynamic_cast<const EReadError*>(&error))
    return QString::fromStdString(error.what());
  return ToQ(error.what());
}

}  // namespace rz
