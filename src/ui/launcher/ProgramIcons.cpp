/*
 * Finds icons for program entries and turns each one into a byte key, so that equal pictures can
 * be recognised as one.
 */
#include "ui/launcher/ProgramIcons.h"

#include <QBuffer>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPixmap>

namespace rz {
namespace {

constexpr int kIconSize = 16;

}  // namespace

QIcon FileIcon(const QString& path) {
  const QFileInfo info(path);
  // An empty or missing path gives a null icon, which callers take as no icon.
  if (path.isEmpty() || !info.exists()) return {};
  const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
  // The theme is asked for the type's own icon first, then its generic one, and last the
  // platform's icon for the file.
  QIcon icon = QIcon::fromTheme(type.iconName());
  if (icon.isNull()) icon = QIcon::fromTheme(type.genericIconName());
  if (icon.isNull()) icon = QFileIconProvider().icon(info);
  return icon;
}

std::string IconBytes(const QIcon& icon) {
  const QPixmap picture = icon.pixmap(kIconSize, kIconSize);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  // The key begins with the pixmap's actual size, such as "16x16:", and is followed by the PNG
  // data.
  return std::to_string(picture.width()) + "x" + std::to_string(picture.height()) + ":" +
         bytes.toStdString();
}

}  // namespace rz
