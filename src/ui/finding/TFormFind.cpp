/*
 * Builds the fixed-size search prompt and keeps its text in upper case as it is typed, with
 * "Buscar Siguiente" enabled only while there is text. Both buttons end the dialog through done(),
 * so the opener learns Next or Close from finished(). Prepare sets the caption, label and text
 * before each showing, and Text reads the result back.
 */
#include "ui/finding/TFormFind.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

#include "ui/common/Screen.h"
#include "ui/widgets/ButtonPictures.h"
#include "ui/widgets/ObjectName.h"

namespace rz {
namespace {

// Heights are set in pixels rather than points, so the text matches the pixel geometry used below.
QFont Arial(int pixelHeight, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

// Window and Base both take the colours, so labels and input fields alike use them;
// autoFillBackground makes the widget paint the Window colour itself.
void SetColors(QWidget& widget, const QColor& background, const QColor& text) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

// Each letter becomes its own upper case only where that is one letter: "ß"
// would become "SS", leaving the cursor behind what was typed and a text that
// is no longer the one the notes hold.
QString UpperLetterForLetter(const QString& text) {
  // Working on whole code points, a letter outside the basic plane is uppercased as one letter
  // rather than as two halves.
  std::u32string letters = text.toStdU32String();
  for (char32_t& letter : letters) letter = QChar::toUpper(letter);
  return QString::fromStdU32String(letters);
}

}  // namespace

TFormFind::TFormFind(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("FormFind"));
  setFixedSize(380, 78);
  CentreOnScreen(*this);
  setFont(Arial(16, false));
  SetColors(*this, QColor(216, 216, 175), Qt::black);

  Label1 = Named(new QLabel(this), "Label1");
  Label1->move(14, 8);
  Label1->setFont(Arial(15, true));
  SetColors(*Label1, QColor(216, 216, 175), Qt::darkBlue);

  Edit1 = Named(new QLineEdit(this), "Edit1");
  Edit1->setGeometry(14, 7, 352, 26);
  Edit1->setFrame(false);
  Edit1->setFont(Arial(15, true));
  SetColors(*Edit1, Qt::white, Qt::black);
  connect(Edit1, &QLineEdit::textChanged, this, &TFormFind::Edit1Change);

  BitBtnSiguiente = Named(new QPushButton(GlyphPicture(QStringLiteral("\u261E"), Qt::darkBlue),
                                          QStringLiteral("&Buscar Siguiente"), this),
                          "BitBtnSiguiente");
  BitBtnSiguiente->setGeometry(16, 40, 140, 26);
  BitBtnSiguiente->setFont(Arial(13, false));
  BitBtnSiguiente->setDefault(true);
  // Next equals Accepted and Close equals Rejected, so either done() reaches finished() as an
  // ordinary accept or reject would.
  connect(BitBtnSiguiente, &QPushButton::clicked, this, [this] { done(Next); });

  BitBtnCerrar = Named(new QPushButton(GlyphPicture(QStringLiteral("\u00D7"), Qt::darkRed),
                                       QStringLiteral("&Cerrar"), this),
                       "BitBtnCerrar");
  BitBtnCerrar->setGeometry(266, 41, 100, 26);
  BitBtnCerrar->setFont(Arial(13, false));
  connect(BitBtnCerrar, &QPushButton::clicked, this, [this] { done(Close); });
  Edit1->setFocus();
}

void TFormFind::Prepare(const QString& caption, const QString& label, const QString& text) {
  setWindowTitle(caption);
  Label1->setText(label);
  Label1->adjustSize();
  Edit1->setText(text);
  // Called directly because setText emits no textChanged when the given text equals what the field
  // already holds; this still uppercases it and sets the button's state.
  Edit1Change();
  Edit1->setFocus();
}

QString TFormFind::Text() const { return Edit1->text(); }

// Every letter typed shows in upper case, the cursor staying where it was.
void TFormFind::Edit1Change() {
  const QString upper = UpperLetterForLetter(Edit1->text());
  if (upper != Edit1->text()) {
    const int cursor = Edit1->cursorPosition();
    // Without the blocker, setText would emit textChanged and run this method again from inside
    // itself.
    const QSignalBlocker blocker(Edit1);
    Edit1->setText(upper);
    // Clamped to the new length. For example, typing "a" after "HOL" gives "HOLa", which becomes
    // "HOLA", and the cursor goes back to 4.
    Edit1->setCursorPosition(std::min(cursor, static_cast<int>(upper.size())));
  }
  BitBtnSiguiente->setEnabled(!Edit1->text().isEmpty());
}

}  // namespace rz
