/*
 * A label showing the maker's web address, underlined in blue with a hand cursor. A left click
 * opens the address in the browser, and a failure to open it is reported in an error box over the
 * label's window.
 */
#include "ui/config/MakerLink.h"

#include <QMouseEvent>

#include "core/scramble/Scramble.h"
#include "platform/WebLink.h"
#include "ui/common/Dialogs.h"
#include "ui/common/TextCodec.h"

namespace rz {

MakerLink::MakerLink(const QFont& font, QWidget* parent) : QLabel(parent) {
  QFont underlined = font;
  underlined.setUnderline(true);
  setFont(underlined);
  QPalette blue = palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  setPalette(blue);
  setCursor(Qt::PointingHandCursor);
  setText(ToQ(MakerWebAddress()));
  adjustSize();
}

void MakerLink::mouseReleaseEvent(QMouseEvent* event) {
  // The release must be of the left button and inside the label, so a press dragged off the link
  // opens nothing.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  // The address is deciphered again for each click, as it is for the caption.
  const QString address = ToQ(MakerWebAddress());
  if (!OpenWebAddress(address))
    ShowMessageBox(QStringLiteral("No se pudo abrir el navegador predeterminado con ") + address,
                   MessageType::Error, window());
}

}  // namespace rz
