/*
 * Builds the note's button column from a table of Button records and paints it itself. The
 * constructor scales each designed rectangle through scale_ and stores its name, place, hint,
 * glyph picture, kind and the signal it emits. Arrange shows a vertical scroll bar only when the
 * visible buttons are taller than the column, and ScrollOffset then shifts painting, hit testing
 * and ButtonCenter by the bar's value. The PaintedButtons overrides answer by index into buttons_,
 * so the order of the AddButton and AddSwitch calls is the index order. The setters for the alarm
 * sign, the calendar switch and the offered colour store state and repaint.
 */
#include "ui/notes/NoteButtonColumn.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>

#include "ui/widgets/ButtonPictures.h"
#include "ui/widgets/ColorValue.h"
#include "ui/widgets/NarrowScrollBars.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/THighButton.h"

namespace rz {
namespace {

constexpr uint32_t kColumnColor = 13434879;      // #FFFFCC
constexpr uint32_t kLineColor = 8421631;         // #FF8080
constexpr uint32_t kAlarmShapeColor = 0xC2D1FC;  // #FCD1C2
// In design units, passed through scale_ like every designed size here.
constexpr int kDesignedScrollBarWidth = 10;
// Designed height of all the buttons together; the lowest, BtnCorreo, ends at 349 + 18 = 367,
// inside it.
constexpr int kDesignedContentHeight = 380;
constexpr int kDesignedButtonWidth = 20;
// In pixels, not scaled: how far the inner fill is inset, leaving a red rim of this width.
constexpr int kAlarmShapeLine = 2;
// Pixels of scrolled content per single step of the bar, which wheelEvent relies on.
constexpr int kWheelStep = 20;

}  // namespace

NoteButtonColumn::NoteButtonColumn(const DesignScale& scale, QWidget* parent)
    : PaintedButtons(parent), scale_(scale) {
  setObjectName(QStringLiteral("Panelbotones"));
  // paintEvent fills the whole rectangle first, so Qt need not clear the background.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves without a pressed button must arrive for the hovered button to be tracked.
  setMouseTracking(true);
  // Hidden until Arrange finds that the buttons do not fit.
  scrollBar_ = new QScrollBar(Qt::Vertical, this);
  scrollBar_->setFocusPolicy(Qt::NoFocus);
  SetScrollBarWidth(*scrollBar_, ScrollBarWidth());
  scrollBar_->hide();
  // Painting is translated by the bar's value, so each change of value needs a repaint.
  connect(scrollBar_, &QScrollBar::valueChanged, this, [this] { update(); });

  const QColor ink(0x20, 0x30, 0x60);
  const QColor red(0xB0, 0x10, 0x10);
  // Rectangles are left, top, width, height in design units.
  AddButton("SpeedButton2", {1, 1, 21, 22}, QStringLiteral("Eliminar Rezur"),
            QStringLiteral("\u2715"), red, &NoteButtonColumn::deleteClicked);
  AddButton("BtnTitulo", {1, 25, 20, 18}, QStringLiteral("T\u00EDtulo Rezur"), QStringLiteral("T"),
            ink, &NoteButtonColumn::titleClicked);
  AddButton("BtnFont", {0, 46, 20, 18}, QStringLiteral("Cambiar el tipo de letra"),
            QStringLiteral("A"), ink, &NoteButtonColumn::fontClicked);
  // Designed larger than the alarm button's own rectangle (0, 84, 21, 22 against 0, 87, 19, 17),
  // so the frame shows around the button.
  alarmShape_ = Scaled({0, 84, 21, 22});
  AddButton("BtnAlarma", {0, 87, 19, 17}, QStringLiteral("Fijar Alarma"), QStringLiteral("\u25D4"),
            red, &NoteButtonColumn::alarmClicked);
  // Switches carry no glyph; PaintSwitch draws them as colour panels.
  AddSwitch("HighButtonColorDefecto", {0, 108, 20, 8},
            QStringLiteral("Bascular entre Color por Defecto y \u00FAltimo usado"),
            Kind::ColorSwitch, &NoteButtonColumn::colorToggleClicked);
  AddButton("Btncolor", {0, 117, 20, 18}, QStringLiteral("Cambiar Color del rezur"),
            QStringLiteral("\u25A0"), QColor(0xC0, 0x20, 0xA0), &NoteButtonColumn::paletteClicked);
  AddButton("BtnFecha", {0, 137, 20, 18}, QStringLiteral("Asignar a una fecha"),
            QStringLiteral("31"), QColor(0x10, 0x70, 0x20), &NoteButtonColumn::dateClicked);
  AddSwitch("BtnOpenOnlyCalen", {0, 156, 20, 6},
            QStringLiteral("Abrir solo desde calendario On/Off"), Kind::CalendarSwitch,
            &NoteButtonColumn::calendarOnlyClicked);
  AddButton("SpeedButton1", {0, 164, 20, 18}, QStringLiteral("Seleccionar Todo"),
            QStringLiteral("\u25A3"), ink, &NoteButtonColumn::selectAllClicked);
  AddButton("BtnCopiar", {0, 183, 20, 18}, QStringLiteral("Copiar Texto"), QStringLiteral("\u2750"),
            ink, &NoteButtonColumn::copyClicked);
  AddButton("BtnPegar", {0, 203, 20, 18}, QStringLiteral("Pegar Texto"), QStringLiteral("\u21E9"),
            ink, &NoteButtonColumn::pasteClicked);
  AddButton("BtnCortar", {0, 224, 20, 18}, QStringLiteral("Cortar"), QStringLiteral("\u2702"), ink,
            &NoteButtonColumn::cutClicked);
  AddButton("BtnUndo", {0, 244, 20, 18}, QStringLiteral("Deshacer"), QStringLiteral("\u21B6"), ink,
            &NoteButtonColumn::undoClicked);
  AddButton("Btnsort", {0, 263, 20, 18},
            QStringLiteral("Ordenar l\u00EDneas de Texto Seleccionado"), QStringLiteral("\u21C5"),
            ink, &NoteButtonColumn::sortClicked);
  AddButton("BtnPrint", {0, 285, 20, 18}, QStringLiteral("Imprimir"), QStringLiteral("\u25A4"), ink,
            &NoteButtonColumn::printClicked);
  AddButton("BtnAbirFichero", {0, 306, 20, 18}, QStringLiteral("Abrir Fichero de texto"),
            QStringLiteral("\u2193"), ink, &NoteButtonColumn::openFileClicked);
  AddButton("BtnGuardarFichero", {0, 326, 20, 18}, QStringLiteral("Guardar en Fichero de texto"),
            QStringLiteral("\u2191"), ink, &NoteButtonColumn::saveFileClicked);
  AddButton("BtnCorreo", {0, 349, 20, 18}, QStringLiteral("Enviar por Correo"),
            QStringLiteral("\u2709"), ink, &NoteButtonColumn::mailClicked);

  // Kept hidden; a click on it forwards its checked state as encryptionClicked(bool).
  BtnEncrip = Named(new QToolButton(this), "BtnEncrip");
  BtnEncrip->setCheckable(true);
  BtnEncrip->hide();
  connect(BtnEncrip, &QToolButton::clicked, this, &NoteButtonColumn::encryptionClicked);
}

// designed: left, top, width, height at 120 pixels per inch.
QRect NoteButtonColumn::Scaled(QRect designed) const {
  // Scaling the width and height on their own makes a button's size depend only on its designed
  // size, whatever its position.
  return {scale_(designed.x()), scale_(designed.y()), scale_(designed.width()),
          scale_(designed.height())};
}

void NoteButtonColumn::AddButton(const char* name, QRect designed, const QString& hint,
                                 const QString& glyph, const QColor& ink,
                                 void (NoteButtonColumn::*clicked)()) {
  const QRect place = Scaled(designed);
  // Leaves one pixel on each side of the glyph; at a scale that keeps values unchanged,
  // BtnTitulo's 20 × 18 gives 16.
  const int size = std::min(place.width(), place.height()) - 2;
  buttons_.push_back({name, place, hint, GlyphPicture(glyph, ink, size), Kind::Flat, clicked});
}

void NoteButtonColumn::AddSwitch(const char* name, QRect designed, const QString& hint, Kind kind,
                                 void (NoteButtonColumn::*clicked)()) {
  // An empty icon, since the switch is painted as a colour panel.
  buttons_.push_back({name, Scaled(designed), hint, QIcon(), kind, clicked});
}

const NoteButtonColumn::Button* NoteButtonColumn::Find(const char* name) const {
  // A linear search by name; the first match wins, and nullptr means no such button.
  const auto it = std::find_if(buttons_.begin(), buttons_.end(),
                               [name](const Button& b) { return std::strcmp(b.name, name) == 0; });
  return it == buttons_.end() ? nullptr : &*it;
}

int NoteButtonColumn::ScrollBarWidth() const { return scale_(kDesignedScrollBarWidth); }

int NoteButtonColumn::ContentHeight() const { return scale_(kDesignedContentHeight); }

int NoteButtonColumn::ScrollOffset() const {
  // Zero while the bar is hidden, so a value left over from an earlier layout is not applied.
  return scrollBar_->isHidden() ? 0 : scrollBar_->value();
}

int NoteButtonColumn::ButtonAreaWidth() const {
  // Subtracts the 1-pixel line at the right edge and the bar when shown, and is clamped at 0 for
  // very narrow columns.
  return std::max(0, width() - 1 - (scrollBar_->isHidden() ? 0 : scrollBar_->width()));
}

int NoteButtonColumn::RuleWidth(int height) const {
  // Judged from the given height, not the current one. At a scale that keeps values unchanged,
  // height 300 gives 20 + 3 + 10 = 33, and height 400 gives 23.
  const bool scrolls = height < ContentHeight();
  return scale_(kDesignedButtonWidth) + 3 + (scrolls ? ScrollBarWidth() : 0);
}

void NoteButtonColumn::Arrange() {
  // Hidden buttons need no bar, whatever the height.
  const bool scrolls = buttonsVisible_ && height() < ContentHeight();
  scrollBar_->setVisible(scrolls);
  if (scrolls) {
    // Placed at the right, just inside the 1-pixel line.
    scrollBar_->setGeometry(width() - 1 - ScrollBarWidth(), 0, ScrollBarWidth(), height());
    // The bar's top value shows the bottom of the content; for example 380 − 300 = 80 at a height
    // of 300.
    scrollBar_->setRange(0, ContentHeight() - height());
    scrollBar_->setPageStep(height());
    scrollBar_->setSingleStep(kWheelStep);
  }
  update();
}

int NoteButtonColumn::ScrollBoxWidth() const { return std::max(0, width() - 1); }

void NoteButtonColumn::SetButtonsVisible(bool visible) {
  buttonsVisible_ = visible;
  // Clears the hover, since the buttons may vanish or reappear under the cursor.
  SetHovered(-1);
  Arrange();
}

void NoteButtonColumn::SetAlarmSign(bool set, const QString& hint) {
  // The alarm button is found by its signal rather than by its name.
  for (Button& button : buttons_)
    if (button.clicked == &NoteButtonColumn::alarmClicked) button.hint = hint;
  alarmSign_ = set;
  update();
}

void NoteButtonColumn::SetEncryptedMark(bool encrypted) { BtnEncrip->setChecked(encrypted); }

void NoteButtonColumn::SetCalendarOnly(bool on) {
  calendarOnly_ = on;
  update();
}

void NoteButtonColumn::SetOfferedColor(TColor color) {
  offeredColor_ = color;
  update();
}

QString NoteButtonColumn::ButtonHint(const char* name) const {
  const Button* button = Find(name);
  return button ? button->hint : QString();
}

QPoint NoteButtonColumn::ButtonCenter(const char* name) {
  const Button* button = Find(name);
  // {-1, -1} for an unknown name.
  if (!button) return {-1, -1};
  if (!scrollBar_->isHidden()) {
    const int offset = scrollBar_->value();
    // Scrolls up so the top shows. Otherwise, if the bottom is below the shown part, scrolls so
    // the bottom sits on the last row. QRect::bottom() is top + height − 1, hence the + 1: for
    // example bottom 366 at height 300 gives value 67.
    if (button->place.top() < offset) scrollBar_->setValue(button->place.top());
    if (button->place.bottom() >= offset + height())
      scrollBar_->setValue(button->place.bottom() - height() + 1);
  }
  // Read after any scrolling above, so the centre matches the new offset.
  return button->place.center() - QPoint(0, ScrollOffset());
}

int NoteButtonColumn::ButtonAt(QPoint point) const {
  // −1 while the buttons are hidden or when the point falls on the scroll bar or the edge line.
  if (!buttonsVisible_ || point.x() >= ButtonAreaWidth()) return -1;
  // Converts to content coordinates, in which the places are stored.
  const QPoint content = point + QPoint(0, ScrollOffset());
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].place.contains(content)) return static_cast<int>(i);
  return -1;
}

QRect NoteButtonColumn::ShownPlace(int index) const {
  // The index is not bounds-checked here or in At; it must come from ButtonAt.
  return At(index).place.translated(0, -ScrollOffset());
}

QString NoteButtonColumn::Hint(int index) const { return At(index).hint; }

// Emits through the member-function pointer stored with the button.
void NoteButtonColumn::Click(int index) { emit(this->*At(index).clicked)(); }

void NoteButtonColumn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(kColumnColor));
  painter.fillRect(QRect(width() - 1, 0, 1, height()), ToQColor(kLineColor));
  // Hidden buttons leave only the background and the edge line.
  if (!buttonsVisible_) return;
  // Clipping keeps buttons from being drawn over the scroll bar or the edge line.
  painter.setClipRect(0, 0, ButtonAreaWidth(), height());
  painter.translate(0, -ScrollOffset());
  if (alarmSign_) {
    // A red rectangle with an inset fill leaves a red frame. It is drawn before the buttons, so
    // the alarm button covers its middle.
    painter.fillRect(alarmShape_, ToQColor(clRed));
    painter.fillRect(
        alarmShape_.adjusted(kAlarmShapeLine, kAlarmShapeLine, -kAlarmShapeLine, -kAlarmShapeLine),
        ToQColor(kAlarmShapeColor));
  }
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i].kind == Kind::Flat)
      PaintFlat(painter, static_cast<int>(i));
    else
      PaintSwitch(painter, static_cast<int>(i));
  }
}

void NoteButtonColumn::PaintFlat(QPainter& painter, int index) const {
  const Button& button = buttons_[static_cast<std::size_t>(index)];
  // The column's colour is given as the background, with the hover and pressed states.
  PaintFlatButton(painter, button.place, button.picture, ToQColor(kColumnColor), index == Hovered(),
                  index == Pressed());
}

// As the raised colour panels they are: lowered while held down, the
// calendar switch also while it is on.
void NoteButtonColumn::PaintSwitch(QPainter& painter, int index) const {
  const Button& button = buttons_[static_cast<std::size_t>(index)];
  const bool down = index == Pressed();
  const bool calendar = button.kind == Kind::CalendarSwitch;
  QRect rect = button.place;
  const bool lowered = down || (calendar && calendarOnly_);
  THighButton::DrawBevel(painter, rect,
                         lowered ? THighButton::Bevel::Lowered : THighButton::Bevel::Raised, 1,
                         palette());
  // The colour switch gets a lowered bevel as well, drawn after the first.
  if (!calendar) THighButton::DrawBevel(painter, rect, THighButton::Bevel::Lowered, 1, palette());
  TColor color = offeredColor_;
  // The colour switch shows offeredColor_, the colour a click would give. The calendar switch
  // shows aqua while held, red while on and navy while off.
  if (calendar) color = down ? clAqua : (calendarOnly_ ? clRed : clNavy);
  painter.fillRect(rect, ToQColor(color));
}

void NoteButtonColumn::wheelEvent(QWheelEvent* event) {
  // The default handling ignores the event, so it travels on to the parent.
  if (scrollBar_->isHidden()) return QWidget::wheelEvent(event);
  // The bar scrolls by its own single step, kWheelStep.
  QCoreApplication::sendEvent(scrollBar_, event);
}

}  // namespace rz
