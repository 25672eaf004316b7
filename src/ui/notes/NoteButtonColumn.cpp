#include "ui/notes/NoteButtonColumn.h"

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

#include "core/options/ColorText.h"
#include "ui/widgets/ButtonPictures.h"
#include "ui/widgets/NarrowScrollBars.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/PanelColor.h"
#include "ui/widgets/THighButton.h"

namespace rz {
namespace {

constexpr uint32_t kColumnColor = 13434879;      // #FFFFCC
constexpr uint32_t kLineColor = 8421631;         // #FF8080
constexpr uint32_t kAlarmShapeColor = 0xC2D1FC;  // #FCD1C2
constexpr int kDesignedScrollBarWidth = 10;
constexpr int kDesignedContentHeight = 380;
constexpr int kDesignedContentWidth = 22;

}  // namespace

NoteButtonColumn::NoteButtonColumn(const DesignScale& scale, QWidget* parent)
    : QWidget(parent), scale_(scale) {
  setObjectName(QStringLiteral("Panelbotones"));
  SetPanelColor(*this, kColumnColor);

  ScrollBox1 = Named(new QScrollArea(this), "ScrollBox1");
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ScrollBox1->verticalScrollBar()->setTracking(true);
  SetScrollBarWidth(*ScrollBox1->verticalScrollBar(), ScrollBarWidth());
  ScrollBox1->viewport()->setAutoFillBackground(false);
  content_ = new QWidget;
  content_->resize(scale_(kDesignedContentWidth), ContentHeight());
  ScrollBox1->setWidget(content_);

  Shape1 = Named(new QWidget(this), "Shape1");
  SetPanelColor(*Shape1, kLineColor);

  BuildButtons();
}

// Each button goes straight to the column's signal for it; the order is the
// column's order from top to bottom.
void NoteButtonColumn::BuildButtons() {
  const QColor ink(0x20, 0x30, 0x60);
  const QColor red(0xB0, 0x10, 0x10);
  const auto clicks = [this](QToolButton* button, void (NoteButtonColumn::*signal)()) {
    connect(button, &QToolButton::clicked, this, signal);
  };
  clicks(AddButton("SpeedButton2", {1, 1, 21, 22}, QStringLiteral("Eliminar Rezur"),
                   QStringLiteral("\u2715"), red),
         &NoteButtonColumn::deleteClicked);
  BtnTitulo = AddButton("BtnTitulo", {1, 25, 20, 18}, QStringLiteral("T\u00EDtulo Rezur"),
                        QStringLiteral("T"), ink);
  clicks(BtnTitulo, &NoteButtonColumn::titleClicked);
  clicks(AddButton("BtnFont", {0, 46, 20, 18}, QStringLiteral("Cambiar el tipo de letra"),
                   QStringLiteral("A"), ink),
         &NoteButtonColumn::fontClicked);
  BtnEncrip = AddButton("BtnEncrip", {0, 64, 20, 18}, QStringLiteral("Encriptar"),
                        QStringLiteral("E"), ink);
  BtnEncrip->setCheckable(true);
  BtnEncrip->hide();
  connect(BtnEncrip, &QToolButton::clicked, this, &NoteButtonColumn::encryptionClicked);
  ShapeAlarma = AddAlarmShape({0, 84, 21, 22});
  BtnAlarma = AddButton("BtnAlarma", {0, 87, 19, 17}, QStringLiteral("Fijar Alarma"),
                        QStringLiteral("\u25D4"), red);
  clicks(BtnAlarma, &NoteButtonColumn::alarmClicked);
  HighButtonColorDefecto =
      AddSwitch("HighButtonColorDefecto", {0, 108, 20, 8},
                QStringLiteral("Bascular entre Color por Defecto y \u00FAltimo usado"), kNoteYellow,
                kNoteYellow);
  HighButtonColorDefecto->SetBevelInner(THighButton::Bevel::Lowered);
  connect(HighButtonColorDefecto, &THighButton::OnClick, this,
          &NoteButtonColumn::colorToggleClicked);
  clicks(AddButton("Btncolor", {0, 117, 20, 18}, QStringLiteral("Cambiar Color del rezur"),
                   QStringLiteral("\u25A0"), QColor(0xC0, 0x20, 0xA0)),
         &NoteButtonColumn::paletteClicked);
  clicks(AddButton("BtnFecha", {0, 137, 20, 18}, QStringLiteral("Asignar a una fecha"),
                   QStringLiteral("31"), QColor(0x10, 0x70, 0x20)),
         &NoteButtonColumn::dateClicked);
  BtnOpenOnlyCalen =
      AddSwitch("BtnOpenOnlyCalen", {0, 156, 20, 6},
                QStringLiteral("Abrir solo desde calendario On/Off"), clNavy, clAqua);
  connect(BtnOpenOnlyCalen, &THighButton::OnClick, this, &NoteButtonColumn::calendarOnlyClicked);
  clicks(AddButton("SpeedButton1", {0, 164, 20, 18}, QStringLiteral("Seleccionar Todo"),
                   QStringLiteral("\u25A3"), ink),
         &NoteButtonColumn::selectAllClicked);
  clicks(AddButton("BtnCopiar", {0, 183, 20, 18}, QStringLiteral("Copiar Texto"),
                   QStringLiteral("\u2750"), ink),
         &NoteButtonColumn::copyClicked);
  clicks(AddButton("BtnPegar", {0, 203, 20, 18}, QStringLiteral("Pegar Texto"),
                   QStringLiteral("\u21E9"), ink),
         &NoteButtonColumn::pasteClicked);
  clicks(AddButton("BtnCortar", {0, 224, 20, 18}, QStringLiteral("Cortar"),
                   QStringLiteral("\u2702"), ink),
         &NoteButtonColumn::cutClicked);
  clicks(AddButton("BtnUndo", {0, 244, 20, 18}, QStringLiteral("Deshacer"),
                   QStringLiteral("\u21B6"), ink),
         &NoteButtonColumn::undoClicked);
  clicks(AddButton("Btnsort", {0, 263, 20, 18},
                   QStringLiteral("Ordenar l\u00EDneas de Texto Seleccionado"),
                   QStringLiteral("\u21C5"), ink),
         &NoteButtonColumn::sortClicked);
  clicks(AddButton("BtnPrint", {0, 285, 20, 18}, QStringLiteral("Imprimir"),
                   QStringLiteral("\u25A4"), ink),
         &NoteButtonColumn::printClicked);
  clicks(AddButton("BtnAbirFichero", {0, 306, 20, 18}, QStringLiteral("Abrir Fichero de texto"),
                   QStringLiteral("\u2193"), ink),
         &NoteButtonColumn::openFileClicked);
  clicks(AddButton("BtnGuardarFichero", {0, 326, 20, 18},
                   QStringLiteral("Guardar en Fichero de texto"), QStringLiteral("\u2191"), ink),
         &NoteButtonColumn::saveFileClicked);
  clicks(AddButton("BtnCorreo", {0, 349, 20, 18}, QStringLiteral("Enviar por Correo"),
                   QStringLiteral("\u2709"), ink),
         &NoteButtonColumn::mailClicked);
}

// designed: left, top, width, height at 120 pixels per inch.
QToolButton* NoteButtonColumn::AddButton(const char* name, QRect designed, const QString& hint,
                                         const QString& glyph, const QColor& ink) {
  return Named(GlyphButton(content_,
                           QRect(scale_(designed.x()), scale_(designed.y()),
                                 scale_(designed.width()), scale_(designed.height())),
                           hint, glyph, ink),
               name);
}

THighButton* NoteButtonColumn::AddSwitch(const char* name, QRect designed, const QString& hint,
                                         uint32_t upColor, uint32_t downColor) {
  auto* button = Named(new THighButton(content_), name);
  button->setGeometry(scale_(designed.x()), scale_(designed.y()), scale_(designed.width()),
                      scale_(designed.height()));
  button->setCursor(Qt::PointingHandCursor);
  button->setToolTip(hint);
  button->SetUpColor(upColor);
  button->SetDownColor(downColor);
  return button;
}

QFrame* NoteButtonColumn::AddAlarmShape(QRect designed) {
  auto* shape = Named(new QFrame(content_), "ShapeAlarma");
  shape->setGeometry(scale_(designed.x()), scale_(designed.y()), scale_(designed.width()),
                     scale_(designed.height()));
  // Pale red with a red border: palette colours, not a style sheet, which
  // would give every note's column a style of its own.
  SetPanelColor(*shape, kAlarmShapeColor);
  SetTextColor(*shape, clRed);
  shape->setFrameStyle(QFrame::Box | QFrame::Plain);
  shape->setLineWidth(2);
  shape->hide();
  return shape;
}

int NoteButtonColumn::ScrollBarWidth() const { return scale_(kDesignedScrollBarWidth); }

int NoteButtonColumn::ContentHeight() const { return scale_(kDesignedContentHeight); }

int NoteButtonColumn::RuleWidth(int height) const {
  const bool scrolls = height < ContentHeight();
  return BtnTitulo->width() + 3 + (scrolls ? ScrollBarWidth() : 0);
}

void NoteButtonColumn::Arrange() {
  ScrollBox1->setGeometry(0, 0, width() - 1, height());
  Shape1->setGeometry(width() - 1, 0, 1, height());
}

int NoteButtonColumn::ScrollBoxWidth() const { return ScrollBox1->width(); }

void NoteButtonColumn::SetButtonsVisible(bool visible) { ScrollBox1->setVisible(visible); }

void NoteButtonColumn::SetAlarmSign(bool set, const QString& hint) {
  BtnAlarma->setToolTip(hint);
  ShapeAlarma->setVisible(set);
}

void NoteButtonColumn::SetEncryptedMark(bool encrypted) { BtnEncrip->setChecked(encrypted); }

bool NoteButtonColumn::CalendarOnly() const {
  return BtnOpenOnlyCalen->BevelOuter() == THighButton::Bevel::Lowered;
}

void NoteButtonColumn::SetCalendarOnly(bool on) {
  BtnOpenOnlyCalen->SetBevelOuter(on ? THighButton::Bevel::Lowered : THighButton::Bevel::Raised);
  BtnOpenOnlyCalen->SetUpColor(on ? clRed : clNavy);
}

TColor NoteButtonColumn::OfferedColor() const { return HighButtonColorDefecto->UpColor(); }

void NoteButtonColumn::SetOfferedColor(TColor color) { HighButtonColorDefecto->SetUpColor(color); }

}  // namespace rz
