#pragma once
// The icons of program entries: the icon of the file's type from the
// desktop's theme, or the file's own kind of icon, and none for a path that
// no longer exists.
#include <QIcon>
#include <QString>

#include <string>

namespace rz {

QIcon FileIcon(const QString& path);
// What tells two icons apart: their 16 x 16 size and image, as PNG bytes.
std::string IconBytes(const QIcon& icon);

}  // namespace rz
