/*
 * Builds a note text's font dialog by embedding a QFontDialog without buttons as a plain widget,
 * above a colour combo box and an Aceptar/Cancelar button box. The chooser's finished signal is
 * tied to this dialog's done, so Esc inside the chooser ends the whole dialog with the same
 * result. An event filter keeps Enter presses sent to the chooser from its own handling, which
 * lets them reach this dialog's default button. SelectedFont and SelectedColor read the controls'
 * current state after the dialog has run.
 */
#include "ui/common/FontAndColorDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

#include "ui/common/Dialogs.h"

namespace rz {
namespace {

// A colour paired with the name the list shows for it; name points at a static UTF-16 literal.
struct NamedColor {
  const char16_t* name;
  QColor color;
};

// The sixteen colours every font dialog of the desktop's past offered.
const std::array<NamedColor, 16>& NamedColors() {
  // Built once on first use; the order here is the order of the entries in the combo box.
  static const std::array<NamedColor, 16> colors{{
      {u"Negro", QColor(0, 0, 0)},
      {u"Granate", QColor(128, 0, 0)},
      {u"Verde", QColor(0, 128, 0)},
      {u"Verde oliva", QColor(128, 128, 0)},
      {u"Azul marino", QColor(0, 0, 128)},
      {u"P\u00FArpura", QColor(128, 0, 128)},
      {u"Verde azulado", QColor(0, 128, 128)},
      {u"Gris", QColor(128, 128, 128)},
      {u"Plateado", QColor(192, 192, 192)},
      {u"Rojo", QColor(255, 0, 0)},
      {u"Verde lima", QColor(0, 255, 0)},
      {u"Amarillo", QColor(255, 255, 0)},
      {u"Azul", QColor(0, 0, 255)},
      {u"Fucsia", QColor(255, 0, 255)},
      {u"Aguamarina", QColor(0, 255, 255)},
      {u"Blanco", QColor(255, 255, 255)},
  }};
  return colors;
}

QIcon Swatch(const QColor& color) {
  // A 16 x 16 square in the colour with a grey border, so white and silver still show an edge in
  // the list.
  QPixmap swatch(16, 16);
  swatch.fill(color);
  QPainter painter(&swatch);
  painter.setPen(Qt::gray);
  // Shrunk by one pixel on the right and bottom, because a one-pixel pen's outline reaches one
  // pixel past the rectangle it draws.
  painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  return QIcon(swatch);
}

bool IsEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  // Both the main Return key and the keypad Enter count.
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

FontAndColorDialog::FontAndColorDialog(const ColoredFont& initial, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FontDialog"));
  setWindowTitle(QStringLiteral("Fuente"));
  FontChooser = new QFontDialog(initial.font, this);
  FontChooser->setObjectName(QStringLiteral("FontChooser"));
  // NoButtons drops the chooser's own OK and Cancel, which this dialog supplies.
  // DontUseNativeDialog keeps it a Qt widget that can be embedded.
  FontChooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  // Qt::Widget turns the chooser into a child laid out inside this dialog rather than a window of
  // its own.
  FontChooser->setWindowFlags(Qt::Widget);
  // The chooser is a dialog of its own: Esc anywhere in it and Enter in its
  // lists would close just the chooser inside this dialog, and it swallows
  // Enter in its fields. Its answer is this dialog's answer, and Enter goes
  // on to this dialog's default button.
  connect(FontChooser, &QDialog::finished, this, &QDialog::done);
  // Filters only events sent to the chooser itself; eventFilter below handles them.
  FontChooser->installEventFilter(this);

  LabelColor = new QLabel(QStringLiteral("&Color:"), this);
  LabelColor->setObjectName(QStringLiteral("LabelColor"));
  ComboBoxColor = new QComboBox(this);
  ComboBoxColor->setObjectName(QStringLiteral("ComboBoxColor"));
  // The buddy makes the label's Alt+C mnemonic move focus to the combo box.
  LabelColor->setBuddy(ComboBoxColor);
  // Needs ComboBoxColor to exist already.
  BuildColorList(initial.color);

  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->setObjectName(QStringLiteral("Buttons"));
  Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
  Buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BtnAceptar"));
  // Else the chooser's own hidden button would be the default one.
  Buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  Buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BtnCancelar"));
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(LabelColor);
  colorRow->addWidget(ComboBoxColor);
  colorRow->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FontChooser);
  layout->addLayout(colorRow);
  layout->addWidget(Buttons);
}

void FontAndColorDialog::BuildColorList(const QColor& initial) {
  for (const NamedColor& named : NamedColors())
    ComboBoxColor->addItem(Swatch(named.color), QString::fromUtf16(named.name), named.color);
  // findData compares stored QColors: QColor(255, 0, 0) selects Rojo, for example.
  int shown = ComboBoxColor->findData(initial);
  if (shown < 0) {
    // A colour outside the table, such as QColor(10, 20, 30), gets one extra entry at the end, so
    // it is kept unless the user picks another.
    ComboBoxColor->addItem(Swatch(initial), QStringLiteral("Personalizado"), initial);
    shown = ComboBoxColor->count() - 1;
  }
  ComboBoxColor->setCurrentIndex(shown);
}

QFont FontAndColorDialog::SelectedFont() const { return FontChooser->currentFont(); }

QColor FontAndColorDialog::SelectedColor() const {
  // The colour is the item's data, so the custom entry returns the initial colour unchanged.
  return ComboBoxColor->currentData().value<QColor>();
}

bool FontAndColorDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FontChooser && IsEnter(event)) {
    // Returning true keeps the key from the chooser's own handling. ignore() leaves the event
    // unaccepted, so Qt passes the key press on to the chooser's parent, this dialog, whose Enter
    // handling clicks the default button.
    event->ignore();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace rz
