/*
 * Builds the configuration window with fixed pixel geometry: a button band on top, and a tab
 * widget with a general page of option check boxes and a mail page of server fields. The
 * constructor fills the controls from the toolbar's options and from the options file. On OK, the
 * margin is checked and the mail settings are written. The chosen options are then emitted through
 * optionsChosen and written along with the run-at-start entry, and the window is accepted. Cancel
 * rejects the window without writing any settings. The two click handlers only show or hide the
 * controls that depend on their check box.
 */
#include "ui/config/TFormCFG.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include "core/errors/Errors.h"
#include "core/text/Convert.h"
#include "core/text/Utiles.h"
#include "platform/RunAtStart.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/config/MakerLink.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/PanelColor.h"

namespace rz {
namespace {

// The window's outer size is 362 x 461; this is what lies inside its frame.
constexpr int kClientWidth = 354;
constexpr int kClientHeight = 434;
constexpr int kButtonBandHeight = 33;
constexpr std::uint32_t kButtonBandColor = 12574687;  // RGB DFDFBF
// Vertical distance between rows on the general page.
constexpr int kRowStep = 26;

QFont Font(const char* family, int pixels, bool bold = false) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QCheckBox* Check(QWidget* page, const char* name, const char* caption, QPoint at) {
  auto* box = Named(new QCheckBox(QString::fromUtf8(caption), page), name);
  box->setFont(Font("Arial", 13));
  box->move(at);
  // Sized after the font is set, so the box is as wide as its caption in that font.
  box->adjustSize();
  return box;
}

QLineEdit* Edit(QWidget* page, const char* name, QRect place) {
  auto* edit = Named(new QLineEdit(page), name);
  edit->setFrame(false);
  edit->setGeometry(place);
  return edit;
}

QLabel* Caption(QWidget* page, const char* text, QPoint at) {
  auto* label = new QLabel(QString::fromUtf8(text), page);
  label->setFont(Font("Arial", 13, true));
  label->move(at);
  label->adjustSize();
  return label;
}

}  // namespace

TFormCFG::TFormCFG(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("FormCFG"));
  setWindowTitle(QStringLiteral("Configurar"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFont(Font("MS Sans Serif", 13));
  setFixedSize(kClientWidth, kClientHeight);
  // A fixed position on the screen rather than a centred one.
  move(413, 166);
  BuildButtonBand();
  PageControl1 = Named(new QTabWidget(this), "PageControl1");
  PageControl1->setGeometry(0, kButtonBandHeight, kClientWidth, kClientHeight - kButtonBandHeight);
  PageControl1->addTab(BuildGeneralPage(), QStringLiteral("General"));
  PageControl1->addTab(BuildMailPage(), QStringLiteral("Correo"));
  PageControl1->setCurrentIndex(0);
  FillControls();
}

void TFormCFG::BuildButtonBand() {
  PanelBotones = new QWidget(this);
  PanelBotones->setGeometry(0, 0, kClientWidth, kButtonBandHeight);
  SetPanelColor(*PanelBotones, kButtonBandColor);
  BitBtn1 = Named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                                  QStringLiteral("OK"), PanelBotones),
                  "BitBtn1");
  BitBtn1->setGeometry(8, 4, 75, 25);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &TFormCFG::BitBtn1Click);
  BitBtn2 = Named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                  QStringLiteral("Cancelar"), PanelBotones),
                  "BitBtn2");
  BitBtn2->setGeometry(159, 4, 91, 25);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// Made inside the window, so that each label is sized in the window's font
// it will be shown in.
QWidget* TFormCFG::BuildGeneralPage() {
  auto* page = new QWidget(this);
  int top = 10;
  // Returns the current top, then moves it one step down: the first call gives 10, the next 36,
  // then 62.
  const auto row = [&] { return (top += kRowStep) - kRowStep; };
  CheckBoxAbrirRezur =
      Check(page, "CheckBoxAbrirRezur", "Abrir Ruzadu al Iniciar aplicación", {12, row()});
  CheckBoxDelDia = Check(page, "CheckBoxDelDia", "Abrir solo los del dia", {36, row()});
  CheckBoxIman = Check(page, "CheckBoxIman", "Atracción a los extremos de pantalla", {12, row()});
  const int marginTop = row();
  Label1 = Named(new QLabel(QStringLiteral("Margen en Pixels"), page), "Label1");
  // The label sits 3 pixels lower than its row so it lines up with the edit beside it.
  Label1->move(36, marginTop + 3);
  Label1->adjustSize();
  EditMargenPixels = Edit(page, "EditMargenPixels", {160, marginTop, 60, 20});
  // At most four characters, so the typed margin can be at most 9999.
  EditMargenPixels->setMaxLength(4);
  CheckBoxBtnVisibles =
      Check(page, "CheckBoxBtnVisibles", "Botones en rezur siempre visibles", {12, row()});
  CheckBoxFechaVisible = Check(page, "CheckBoxFechaVisible", "Fecha y hora Visibles", {12, row()});
  CheckBoxAyuda = Check(page, "CheckBoxAyuda", "Mostrar Hints (Ayudas en miniatura)", {12, row()});
  CheckBoxExec = Check(page, "CheckBoxExec", "Activar Ejecutables más utilizados", {12, row()});
  CheckBoxFolders = Check(page, "CheckBoxFolders", "Activar Carpetas más utilizadas", {12, row()});
  CheckBoxMenuAuto =
      Check(page, "CheckBoxMenuAuto", "Activar menú automático de títulos", {12, row()});
  CheckBoxRun = Check(page, "CheckBoxRun", "Ejecutar aplicación al iniciar la sesión", {12, row()});
  // Set in bold and sized again; the only check box set apart from the others.
  CheckBoxRun->setFont(Font("Arial", 13, true));
  CheckBoxRun->adjustSize();
  LabelUrl = Named(new MakerLink(Font("Arial", 17), page), "LabelUrl");
  // One step below the last check box plus 16 pixels: the eleventh row() call returns 296, so the
  // link goes at y 312.
  LabelUrl->move(12, row() + 16);
  // Wired after all the controls exist, since the handlers touch CheckBoxDelDia, Label1 and
  // EditMargenPixels.
  connect(CheckBoxAbrirRezur, &QCheckBox::toggled, this, &TFormCFG::CheckBoxAbrirRezurClick);
  connect(CheckBoxIman, &QCheckBox::toggled, this, &TFormCFG::CheckBoxImanClick);
  return page;
}

QWidget* TFormCFG::BuildMailPage() {
  auto* page = new QWidget(this);
  Caption(page, "Servidor de correo SMTP", {8, 12});
  EditMailOutHost = Edit(page, "EditMailOutHost", {8, 30, 331, 21});
  Caption(page, "Puerto  (dejar en blanco para selección automática)", {8, 64});
  EditPort = Edit(page, "EditPort", {8, 82, 52, 21});
  Caption(page, "Nuestro E-Mail para remite", {8, 116});
  EditEMail = Edit(page, "EditEMail", {8, 134, 332, 21});
  // The sender's name is kept and written back but not offered.
  EditName = Edit(page, "EditName", {8, 186, 331, 21});
  EditName->hide();
  return page;
}

// The toolbar's options as they stand, except those the toolbar does not keep
// apart from the file: the launcher and menu switches, and the margin, which
// is read again so that a hand-edited value is what the window shows.
void TFormCFG::FillControls() {
  const QSize screen = ScreenSize();
  const StartOptions stored =
      state_.store.Options().ReadStartOptions(screen.width(), screen.height());
  // o aliases state_.options, so the margin assigned on the next line is also what the margin edit
  // shows.
  const StartOptions& o = state_.options;
  state_.options.edgeMargin = stored.edgeMargin;
  CheckBoxAbrirRezur->setChecked(o.openAtStart);
  // Called directly because setChecked emits toggled only when the state changes, and the
  // dependent controls would otherwise keep their initial visibility.
  CheckBoxAbrirRezurClick();
  CheckBoxDelDia->setChecked(o.openTodayOnly);
  CheckBoxIman->setChecked(o.edgeAttraction);
  CheckBoxImanClick();
  EditMargenPixels->setText(QString::number(o.edgeMargin));
  CheckBoxAyuda->setChecked(o.showHints);
  // The session-start entry is read from the platform, not from the options.
  CheckBoxRun->setChecked(IsRunAtStart(QString::fromLatin1(kRunAtStartName)));
  CheckBoxBtnVisibles->setChecked(o.noteButtonsVisible);
  CheckBoxFechaVisible->setChecked(o.dateVisible);
  CheckBoxExec->setChecked(stored.execButtonVisible);
  CheckBoxFolders->setChecked(stored.foldersButtonVisible);
  CheckBoxMenuAuto->setChecked(stored.autoMenus);

  // The mail fields come from the file, not from state_.mail.
  const MailSettings mail = state_.store.Options().ReadMailSettings();
  EditMailOutHost->setText(ToQ(mail.host));
  EditEMail->setText(ToQ(mail.address));
  EditPort->setText(ToQ(mail.port));
  EditName->setText(ToQ(mail.name));
}

void TFormCFG::CheckBoxAbrirRezurClick() {
  CheckBoxDelDia->setVisible(CheckBoxAbrirRezur->isChecked());
}

void TFormCFG::CheckBoxImanClick() {
  Label1->setVisible(CheckBoxIman->isChecked());
  EditMargenPixels->setVisible(CheckBoxIman->isChecked());
}

void TFormCFG::BitBtn1Click() {
  // The margin is checked only while edge attraction is on, since its edit is hidden otherwise; on
  // error the window stays open.
  if (CheckBoxIman->isChecked() && !MarginIsValid()) {
    ShowMessageBox(QStringLiteral("El valor de Margen en Pixels no es correcto"),
                   MessageType::Error, this);
    return;
  }
  // Nothing is emitted or written when the mail write fails.
  if (!StoreMailSettings()) return;
  const StartOptions chosen = ChosenOptions();
  // Emitted before the file is written, so receivers get the choices even if the write below
  // fails.
  emit optionsChosen(chosen);
  StoreOptions(chosen);
  accept();
}

bool TFormCFG::MarginIsValid() const {
  const std::string text = FromQ(EditMargenPixels->text());
  // Not empty and digits only: "" and "12a" fail, while "0" passes.
  return !text.empty() && IsAllDigits(text);
}

StartOptions TFormCFG::ChosenOptions() const {
  // Starts from the toolbar's options, so fields without a control here keep their values.
  StartOptions o = state_.options;
  o.openAtStart = CheckBoxAbrirRezur->isChecked();
  o.openTodayOnly = CheckBoxDelDia->isChecked();
  o.edgeAttraction = CheckBoxIman->isChecked();
  o.showHints = CheckBoxAyuda->isChecked();
  if (o.edgeAttraction) {
    const int margin = StrToIntDef(FromQ(EditMargenPixels->text()), 0);
    // A typed "0" becomes 100 and "25" stays 25. With attraction off, the margin is left as it
    // was.
    o.edgeMargin = margin == 0 ? 100 : margin;
  }
  o.noteButtonsVisible = CheckBoxBtnVisibles->isChecked();
  o.dateVisible = CheckBoxFechaVisible->isChecked();
  o.autoMenus = CheckBoxMenuAuto->isChecked();
  o.foldersButtonVisible = CheckBoxFolders->isChecked();
  o.execButtonVisible = CheckBoxExec->isChecked();
  return o;
}

// Nothing has taken effect yet when the mail settings cannot be written: the
// window stays open with the user's choices and the cause is shown.
bool TFormCFG::StoreMailSettings() {
  // Aggregate order: host, address, name, port.
  const MailSettings mail{FromQ(EditMailOutHost->text()), FromQ(EditEMail->text()),
                          FromQ(EditName->text()), FromQ(EditPort->text())};
  try {
    // Only EWriteError is caught here; any other exception leaves this method.
    state_.store.Options().WriteMailSettings(mail);
  } catch (const EWriteError& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
    return false;
  }
  // state_.mail changes only after the file has taken the new settings.
  state_.mail = mail;
  return true;
}

// The options are in effect by now: a write that fails is told, and the window
// closes all the same, since going back could not undo what the user sees.
void TFormCFG::StoreOptions(const StartOptions& options) {
  try {
    state_.store.Options().WriteStartOptions(options);
  } catch (const EWriteError& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
  }
  const QString program =
      CheckBoxRun->isChecked() ? QCoreApplication::applicationFilePath() : QString();
  try {
    // Tried even after the options write has failed; each failure is shown in its own box.
    SetRunAtStart(QString::fromLatin1(kRunAtStartName), program);
  } catch (const EWriteError& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
  }
}

}  // namespace rz
