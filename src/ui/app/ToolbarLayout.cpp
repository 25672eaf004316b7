/*
 * Builds the toolbar's children at fixed pixel places: a top strip with the caption and a right
 * panel of four buttons, a date strip hidden at first, and a row of eight buttons. ShowDateStrip
 * grows the window by the date strip and pushes the button row below it. FitWidth, called after
 * the launcher buttons are shown or hidden, cuts every strip to end 3 pixels after the last
 * visible button and keeps the right panel at the right edge.
 */
#include "ui/app/ToolbarLayout.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include "ui/widgets/ButtonPictures.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/PanelColor.h"

namespace rz {
namespace {

constexpr int kTopStripHeight = 16;
constexpr int kDateStripHeight = 12;
constexpr int kButtonRowHeight = 20;
constexpr int kResourceWidth = 170;
constexpr int kPanel2Width = 83;

// Colour values of the strips (0x00BBGGRR).
constexpr TColor kButtonRowColor = 4194304;  // RGB 000040

QFrame* StripPanel(QWidget* parent, TColor color) {
  auto* panel = new QFrame(parent);
  SetPanelColor(*panel, color);
  return panel;
}

}  // namespace

ToolbarLayout::ToolbarLayout(QWidget& toolbar) : toolbar_(toolbar) {
  // The toolbar starts 16 pixels for the top strip plus 20 for the button row, so it is 36 high.
  toolbar_.resize(kResourceWidth, kTopStripHeight + kButtonRowHeight);
  BuildTopStrip();
  BuildButtonRow();
}

void ToolbarLayout::BuildTopStrip() {
  const int width = toolbar_.width();
  PanelSuperior = Named(StripPanel(&toolbar_, kToolbarStripGreen), "PanelSuperior");
  PanelSuperior->setGeometry(0, 0, width, kTopStripHeight);
  LabelCaption = Named(new QLabel(PanelSuperior), "LabelCaption");
  // The caption takes what the right panel leaves: 170 - 83 = 87 pixels at first.
  LabelCaption->setGeometry(0, 0, width - kPanel2Width, kTopStripHeight);
  LabelCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Presses on the caption fall through to the top strip, where the drag filter watches.
  LabelCaption->setAttribute(Qt::WA_TransparentForMouseEvents);

  Panel2 = Named(StripPanel(PanelSuperior, kToolbarStripGreen), "Panel2");
  Panel2->setGeometry(width - kPanel2Width, 0, kPanel2Width, kTopStripHeight);
  BtnKey = Named(GlyphButton(Panel2, QRect(6, 0, 19, 16), QStringLiteral("Clave de Acceso"),
                             QStringLiteral("C"), QColor(0x80, 0x60, 0)),
                 "BtnKey");
  BtnKey->setCheckable(true);
  BtnCopiright = Named(GlyphButton(Panel2, QRect(25, 0, 17, 16), QStringLiteral("Configurar"),
                                   QStringLiteral("\u2699"), Qt::darkGray),
                       "BtnCopiright");
  BtnAyuda = Named(GlyphButton(Panel2, QRect(44, 0, 17, 16), QStringLiteral("Ayuda"),
                               QStringLiteral("?"), Qt::darkBlue),
                   "BtnAyuda");
  BtnCerrar = Named(GlyphButton(Panel2, QRect(61, 0, 17, 16), QStringLiteral("Cerrar"),
                                QStringLiteral("\u00D7"), Qt::darkRed),
                    "BtnCerrar");

  PanelFecha = Named(new QLabel(&toolbar_), "PanelFecha");
  PanelFecha->setAutoFillBackground(true);
  QPalette palette = PanelFecha->palette();
  palette.setColor(QPalette::Window, QColor(0xA8, 0xFF, 0xA8));
  palette.setColor(QPalette::WindowText, Qt::black);
  PanelFecha->setPalette(palette);
  PanelFecha->setAlignment(Qt::AlignCenter);
  // The date strip takes the place the button row holds at y 16; it shows only through
  // ShowDateStrip, which moves the row down.
  PanelFecha->setGeometry(0, kTopStripHeight, width, kDateStripHeight);
  PanelFecha->hide();
}

void ToolbarLayout::BuildButtonRow() {
  PanelBotones = Named(StripPanel(&toolbar_, kButtonRowColor), "PanelBotones");
  PanelBotones->setGeometry(0, kTopStripHeight, toolbar_.width(), kButtonRowHeight);
  const QColor ink(0xFF, 0xFF, 0xC0);
  // Buttons are 18 pixels square, 1 pixel down in the 20-pixel row, at the given left edge.
  const auto button = [&](const char* hint, const char* glyph, int left) {
    return GlyphButton(PanelBotones, QRect(left, 1, 18, 18), QString::fromUtf8(hint),
                       QString::fromUtf8(glyph), ink);
  };
  BtnNuevo = Named(button("Nuevo Rezur", "+", 0), "BtnNuevo");
  BtnMostrarUltimo = Named(
      button("Clic Btn izq: Abrir el \u00DAltimo Usado \nClic Btn Der: Seleccionar por T\u00EDtulo",
             "\u21BA", 19),
      "BtnMostrarUltimo");
  BtnMostrar = Named(button("Mostrar Todos, excepto calendario", "\u25A3", 36), "BtnMostrar");
  BtnOcultar = Named(button("Ocultar Todos", "\u25A1", 54), "BtnOcultar");
  BtnFecha = Named(button("Crear o Abrir Rezur por Fecha", "31", 74), "BtnFecha");
  BtnBuscar = Named(button("Buscar texto", "\u2315", 95), "BtnBuscar");
  BtnExec =
      Named(button("Clic Ejecutar o Abrir \nclic btn derecho define", "\u25B6", 118), "BtnExec");
  BtnExplorer =
      Named(button("Clic Abrir Carpetas \nclic btn derecho define", "\u25A4", 139), "BtnExplorer");
}

QWidget& ToolbarLayout::TopStrip() const { return *PanelSuperior; }

QWidget& ToolbarLayout::DateStrip() const { return *PanelFecha; }

void ToolbarLayout::ShowCaption(const QString& caption) { LabelCaption->setText(caption); }

void ToolbarLayout::SetStripColor(TColor color) { SetPanelColor(*PanelSuperior, color); }

void ToolbarLayout::ShowDateStrip(bool show) {
  if (show) {
    // Each show adds 12 pixels and each hide removes them, so calls must alternate: 36 high
    // becomes 48, with the row at y 28.
    toolbar_.resize(toolbar_.width(), toolbar_.height() + kDateStripHeight);
    PanelFecha->show();
  } else {
    PanelFecha->hide();
    toolbar_.resize(toolbar_.width(), toolbar_.height() - kDateStripHeight);
  }
  PanelBotones->move(0, kTopStripHeight + (show ? kDateStripHeight : 0));
}

void ToolbarLayout::ShowDate(const QString& text) {
  if (PanelFecha->text() != text) PanelFecha->setText(text);
}

void ToolbarLayout::ShowNoteCount(int count, bool exceptCalendar) {
  const QString number = QString::number(count);
  BtnMostrar->setToolTip((exceptCalendar ? QStringLiteral("Mostrar Todos, excepto calendario (")
                                         : QStringLiteral("Mostrar Todos (")) +
                         number + QLatin1Char(')'));
  BtnOcultar->setToolTip(QStringLiteral("Ocultar Todos (") + number + QLatin1Char(')'));
}

void ToolbarLayout::ShowLauncherButtons(bool programs, bool folders) {
  BtnExec->setVisible(programs);
  BtnExplorer->setVisible(folders);
}

void ToolbarLayout::FitWidth() {
  // isHidden, unlike isVisible, reports the buttons' own state even before the toolbar itself is
  // shown.
  const bool exec = !BtnExec->isHidden();
  const bool explorer = !BtnExplorer->isHidden();
  int newWidth = 0;
  if (!exec && !explorer) {
    // Without launcher buttons the width ends 3 pixels after the search button: 95 + 18 + 3 = 116.
    newWidth = BtnBuscar->x() + BtnBuscar->width() + 3;
  } else if (exec && explorer) {
    // With both buttons, the folders button goes 1 pixel after the programs one, 118 + 18 + 1 =
    // 137, for a width of 137 + 18 + 3 = 158.
    BtnExplorer->move(BtnExec->x() + BtnExec->width() + 1, BtnExplorer->y());
    newWidth = BtnExplorer->x() + BtnExplorer->width() + 3;
  } else {
    // With only one, the folders button takes the programs button's place at 118, so either way
    // the width is 118 + 18 + 3 = 139.
    if (explorer) BtnExplorer->move(BtnExec->x(), BtnExplorer->y());
    newWidth = BtnExec->x() + BtnExec->width() + 3;
  }
  toolbar_.resize(newWidth, toolbar_.height());
  PanelSuperior->resize(newWidth, kTopStripHeight);
  LabelCaption->resize(newWidth - kPanel2Width, kTopStripHeight);
  // The right panel follows the new right edge; at a width of 158 it starts at 75.
  Panel2->move(newWidth - kPanel2Width, 0);
  PanelFecha->resize(newWidth, kDateStripHeight);
  PanelBotones->resize(newWidth, kButtonRowHeight);
}

}  // namespace rz
