#include "ui/mail/TFormEspere.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/Screen.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/PanelColor.h"

namespace rz {
namespace {

constexpr int kClientWidth = 353;
constexpr int kClientHeight = 37;
constexpr unsigned kPanelColor = 15790320;  // RGB F0F0F0
constexpr unsigned kBorderColor = 8421504;  // RGB 808080
constexpr int kBorder = 1;
constexpr int kCaptionHeight = 18;

}  // namespace

// A tool window without border icons: window managers draw a close box on
// every title bar they make (openbox a minimise and a maximise box as well),
// so the window asks for none and shows its caption in a strip of its own.
// It goes when the send it waits for ends.
TFormEspere::TFormEspere(QWidget* over) : QWidget(over, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("FormEspere"));
  setWindowTitle(QStringLiteral("Enviando Correo..."));
  setWindowModality(Qt::WindowModal);
  SetPanelColor(*this, kBorderColor);
  Caption = Named(new QLabel(windowTitle(), this), "Caption");
  Caption->setFixedHeight(kCaptionHeight);
  Caption->setContentsMargins(4, 0, 0, 0);
  QFont captionFont(QStringLiteral("Arial"));
  captionFont.setPixelSize(12);
  captionFont.setBold(true);
  Caption->setFont(captionFont);
  QPalette captionColors = Caption->palette();
  captionColors.setColor(QPalette::Window, captionColors.color(QPalette::Highlight));
  captionColors.setColor(QPalette::WindowText, captionColors.color(QPalette::HighlightedText));
  Caption->setPalette(captionColors);
  Caption->setAutoFillBackground(true);
  Panel1 = Named(new QLabel(QStringLiteral("Por favor Espere........"), this), "Panel1");
  Panel1->setAlignment(Qt::AlignCenter);
  Panel1->setFixedSize(kClientWidth, kClientHeight);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(17);
  font.setBold(true);
  Panel1->setFont(font);
  SetPanelColor(*Panel1, kPanelColor);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kBorder, kBorder, kBorder, kBorder);
  layout->setSpacing(0);
  layout->addWidget(Caption);
  layout->addWidget(Panel1);
  setFixedSize(kClientWidth + 2 * kBorder, kCaptionHeight + kClientHeight + 2 * kBorder);
  CentreOnScreen(*this);
}

}  // namespace rz
