#include "ui/mail/TFormEspere.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "ui/common/Screen.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/PanelColor.h"

namespace rz {
namespace {

constexpr int kClientWidth = 353;
constexpr int kClientHeight = 37;
constexpr unsigned kPanelColor = 15790320;  // RGB F0F0F0

QPointer<TFormEspere>& Current() {
  static QPointer<TFormEspere> current;
  return current;
}

}  // namespace

// A tool window without a close box: it goes when the send it waits for ends.
TFormEspere::TFormEspere(QWidget* over)
    : QWidget(over, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("FormEspere"));
  setWindowTitle(QStringLiteral("Enviando Correo..."));
  setWindowModality(Qt::WindowModal);
  setFixedSize(kClientWidth, kClientHeight);
  Panel1 = Named(new QLabel(QStringLiteral("Por favor Espere........"), this), "Panel1");
  Panel1->setAlignment(Qt::AlignCenter);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(17);
  font.setBold(true);
  Panel1->setFont(font);
  SetPanelColor(*Panel1, kPanelColor);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Panel1);
  CentreOnScreen(*this);
}

void ShowWaitWindow(QWidget* over) {
  if (!Current()) Current() = new TFormEspere(over);
  Current()->show();
}

void CloseWaitWindow() { delete Current().data(); }

TFormEspere* WaitWindow() { return Current().data(); }

}  // namespace rz
