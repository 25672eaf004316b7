/*
 * Builds the password dialog in code: a strip with the accept and cancel buttons, the masked
 * "Password" box, the "Modificar Password" check box, and a group holding the new password typed
 * twice, which shows only while the box is ticked. Accepting goes through SpeedButton1Click, which
 * keeps the dialog open while the two new boxes differ; cancelling rejects at once. Enter in any
 * box is caught by eventFilter, which either moves focus on or runs the accept check. Once the
 * dialog has been accepted, Answer() reads the trimmed texts back into a PasswordAnswer.
 */
#include "ui/protection/TFormAskPassword.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/options/ColorText.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Screen.h"
#include "ui/widgets/ButtonPictures.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/PanelColor.h"

namespace rz {
namespace {

constexpr TColor kButtonStripColor = 11579568;  // RGB B0B0B0

// All three boxes hide what is typed and take at most maxLength characters, so the current and the
// new password share one limit.
QLineEdit* MaskedEdit(QWidget* parent, QRect place, int maxLength) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(place);
  edit->setEchoMode(QLineEdit::Password);
  edit->setMaxLength(maxLength);
  return edit;
}

// Leading and trailing spaces never count, neither in the checks nor in the answer.
QString Trimmed(const QLineEdit* edit) { return edit->text().trimmed(); }

// Return on the main keyboard and Enter on the keypad both count.
bool IsEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

TFormAskPassword::TFormAskPassword(const QString& caption, int maxLength, bool change,
                                   QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FormAskPassword"));
  setWindowTitle(caption.isEmpty() ? QStringLiteral("Introducir Password ") : caption);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  setFont(font);
  // The height is the four stacked rows: the button strip (41), the password row (41), the
  // check-box row (21) and the new-password group (72), which makes 175. The size is fixed before
  // the rows are built because they take width() and height() from it.
  setFixedSize(303, 41 + 41 + 21 + 72);
  CentreOnScreen(*this);
  BuildButtons();
  BuildFields(maxLength);
  CheckBox1->setChecked(change);
  // With change false the box cannot be ticked, so the dialog only asks for the current password.
  CheckBox1->setEnabled(change);
  // The toggled connection exists by now, but setChecked(false) on an unticked box emits nothing,
  // so the group is hidden by calling this directly.
  CheckBox1Click();
  MaskEdit1->setFocus();
}

void TFormAskPassword::BuildButtons() {
  auto* panel1 = Named(new QFrame(this), "Panel1");
  panel1->setGeometry(0, 0, width(), 41);
  SetPanelColor(*panel1, kButtonStripColor);
  SpeedButton1 = Named(new QToolButton(panel1), "SpeedButton1");
  SpeedButton1->setGeometry(5, 2, 101, 29);
  SpeedButton2 = Named(new QToolButton(panel1), "SpeedButton2");
  SpeedButton2->setGeometry(135, 2, 103, 30);
  const auto dress = [](QToolButton* button, const char* text, const char* glyph, QColor ink) {
    button->setText(QString::fromUtf8(text));
    button->setIcon(GlyphPicture(QString::fromUtf8(glyph), ink));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
  };
  dress(SpeedButton1, "Aceptar", "\u2714", Qt::darkGreen);
  dress(SpeedButton2, "Cancelar", "\u2716", Qt::darkRed);
  connect(SpeedButton1, &QToolButton::clicked, this, &TFormAskPassword::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &QDialog::reject);
}

void TFormAskPassword::BuildFields(int maxLength) {
  auto* panel3 = Named(new QFrame(this), "Panel3");
  panel3->setGeometry(0, 41, width(), 41);
  (new QLabel(QStringLiteral("Password"), panel3))->move(4, 12);
  MaskEdit1 = Named(MaskedEdit(panel3, QRect(72, 8, 205, 22), maxLength), "MaskEdit1");

  auto* panel2 = Named(new QFrame(this), "Panel2");
  panel2->setGeometry(0, 82, width(), 21);
  CheckBox1 = Named(new QCheckBox(QStringLiteral("Modificar Password"), panel2), "CheckBox1");
  CheckBox1->move(5, 3);
  connect(CheckBox1, &QCheckBox::toggled, this, &TFormAskPassword::CheckBox1Click);

  GroupBox1 = Named(new QGroupBox(this), "GroupBox1");
  // At height 175 the group starts at 103, right under the check-box row.
  GroupBox1->setGeometry(0, height() - 72, width(), 72);
  (new QLabel(QStringLiteral("Nueva Password"), GroupBox1))->move(5, 17);
  MaskEdit3 = Named(MaskedEdit(GroupBox1, QRect(115, 14, 180, 22), maxLength), "MaskEdit3");
  (new QLabel(QStringLiteral("Repetir"), GroupBox1))->move(51, 42);
  MaskEdit2 = Named(MaskedEdit(GroupBox1, QRect(115, 42, 181, 22), maxLength), "MaskEdit2");
  // MaskEdit3 is the new password and MaskEdit2 its repetition, so Tab moves from the first to the
  // second.
  setTabOrder(MaskEdit3, MaskEdit2);
  for (QLineEdit* edit : {MaskEdit1, MaskEdit2, MaskEdit3}) edit->installEventFilter(this);
}

// Enter never closes the dialog by itself: each box says what it does.
bool TFormAskPassword::eventFilter(QObject* watched, QEvent* event) {
  if (!IsEnter(event)) return QDialog::eventFilter(watched, event);
  // Enter in the password box accepts only when the box holds text. In the new-password box it
  // moves to the repetition. In the repetition it accepts only once both new boxes hold text.
  // Every Enter is swallowed by returning true, so no default button sees it.
  if (watched == MaskEdit1 && !Trimmed(MaskEdit1).isEmpty()) SpeedButton1Click();
  if (watched == MaskEdit3) MaskEdit2->setFocus();
  if (watched == MaskEdit2 && !Trimmed(MaskEdit2).isEmpty() && !Trimmed(MaskEdit3).isEmpty())
    SpeedButton1Click();
  return true;
}

void TFormAskPassword::CheckBox1Click() { GroupBox1->setVisible(CheckBox1->isChecked()); }

bool TFormAskPassword::NewPasswordsDiffer() const {
  return Trimmed(MaskEdit2).compare(Trimmed(MaskEdit3), Qt::CaseInsensitive) != 0;
}

void TFormAskPassword::SpeedButton1Click() {
  // With the box ticked, differing new passwords bring up a warning and leave the dialog open for
  // retyping; with it unticked, the new boxes are ignored.
  if (CheckBox1->isChecked() && NewPasswordsDiffer()) {
    ShowMessageBox(QStringLiteral("Nueva password, y repetici\u00F3n no concuerdan"),
                   MessageType::Warning, this);
    return;
  }
  accept();
}

// The new password counts only when both boxes hold exactly the same text.
PasswordAnswer TFormAskPassword::Answer() const {
  PasswordAnswer answer;
  answer.password = Trimmed(MaskEdit1);
  answer.change = CheckBox1->isChecked();
  // When the box is unticked or the two texts are not identical, change ends false and newPassword
  // stays empty. Two empty new boxes still give change true with an empty newPassword.
  if (answer.change && Trimmed(MaskEdit2) == Trimmed(MaskEdit3))
    answer.newPassword = Trimmed(MaskEdit2);
  else
    answer.change = false;
  return answer;
}

}  // namespace rz
