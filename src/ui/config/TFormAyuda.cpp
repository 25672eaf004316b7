/*
 * Builds the help window by hand at fixed pixel geometry. A coloured band at the top holds the
 * version, the maker link and an OK button that accepts the dialog. Below it, a tab widget holds
 * three picture pages loaded from resources. The window is frameless, white, deleted on close and
 * centred once its fixed size is set.
 */
#include "ui/config/TFormAyuda.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include "ui/common/Screen.h"
#include "ui/config/MakerLink.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/PanelColor.h"

// The pictures live in the window library's resources, which a static
// library does not register by itself.
static void RegisterHelpPictures() {
  // The static flag makes Q_INIT_RESOURCE run only once, however many help windows are opened.
  static bool registered = false;
  if (registered) return;
  Q_INIT_RESOURCE(resources);
  registered = true;
}

namespace rz {
namespace {

constexpr int kClientWidth = 737;
constexpr int kClientHeight = 584;
constexpr int kTopBandHeight = 33;
constexpr std::uint32_t kTopBandColor = 12574687;  // RGB DFDFBF

// Sizes are in pixels rather than points, so text fits the fixed coordinates whatever the screen's
// resolution.
QFont Font(const char* family, int pixels, bool bold = false) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

TFormAyuda::TFormAyuda(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("FormAyuda"));
  setWindowTitle(QStringLiteral("Ayuda Post Zelvano"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kClientWidth, kClientHeight);
  // Comes after setFixedSize, since CentreOnScreen uses the window's size.
  CentreOnScreen(*this);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  BuildTopBand();
  BuildPages();
}

void TFormAyuda::BuildTopBand() {
  Panel1 = Named(new QWidget(this), "Panel1");
  Panel1->setGeometry(0, 0, kClientWidth, kTopBandHeight);
  SetPanelColor(*Panel1, kTopBandColor);
  LabelVersion = Named(new QLabel(QStringLiteral("Versi\u00F3n:  2.5"), Panel1), "LabelVersion");
  LabelVersion->setFont(Font("Arial", 15));
  LabelVersion->setGeometry(36, 0, 150, kTopBandHeight);
  LabelUrl = Named(new MakerLink(Font("MS Sans Serif", 17, true), Panel1), "LabelUrl");
  // The link keeps the width its own adjustSize gave it; only its place and height are set here.
  LabelUrl->setGeometry(237, 0, LabelUrl->width(), kTopBandHeight);
  BitBtn1 = Named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                                  QStringLiteral("OK"), Panel1),
                  "BitBtn1");
  BitBtn1->setGeometry(667, 4, 55, 24);
  BitBtn1->setToolTip(QStringLiteral("Cerrar"));
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormAyuda::BuildPages() {
  RegisterHelpPictures();
  PageControl1 = Named(new QTabWidget(this), "PageControl1");
  PageControl1->setTabPosition(QTabWidget::South);
  PageControl1->setGeometry(0, kTopBandHeight, kClientWidth, kClientHeight - kTopBandHeight);
  for (int n = 1; n <= 3; ++n) {
    auto* image = new QLabel;
    image->setObjectName(QStringLiteral("Image%1").arg(n));
    image->setAlignment(Qt::AlignCenter);
    // A picture missing from the resources gives a null pixmap and an empty page, not an error.
    image->setPixmap(QPixmap(QStringLiteral(":/help/ayuda%1.png").arg(n)));
    PageControl1->addTab(image, QStringLiteral("P\u00E1g %1").arg(n));
  }
  PageControl1->setCurrentIndex(0);
}

}  // namespace rz
