/*
 * Opens the address only when QUrl::fromUserInput makes a valid URL from it.
 */
#include "platform/WebLink.h"

#include <QDesktopServices>
#include <QUrl>

namespace rz {

bool OpenWebAddress(const QString& address) {
  const QUrl url = QUrl::fromUserInput(address);
  return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace rz
