/*
 * Connects the key button and its right-click menu to the password state in AppState. Checking the
 * key asks for the password in a non-blocking, application-modal dialog and grants access on a
 * match; unchecking revokes access. The menu asks for access, or sets, changes or removes the
 * password. Only one dialog exists at a time, tracked in dialog_. Results come back through
 * finished-signal callbacks, after which every note window shows or hides its text according to
 * CanShowText.
 */
#include "ui/protection/AccessCommands.h"

#include <QMenu>
#include <QToolButton>

#include "core/errors/Errors.h"
#include "core/password/PasswordChange.h"
#include "core/text/Utiles.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/TextCodec.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/protection/TFormAskPassword.h"
#include "ui/widgets/ObjectName.h"

namespace rz {
namespace {

constexpr int kPasswordDigits = 4;

// Not a number reads as 0, which never matches a set password.
int TypedNumber(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  return ok ? value : 0;
}

}  // namespace

AccessCommands::AccessCommands(QWidget& toolbar, QToolButton& keyButton, NoteManager& notes,
                               AppState& state)
    : QObject(&toolbar), toolbar_(toolbar), BtnKey(keyButton), notes_(notes), state_(state) {
  PopupMenuPass = Named(new QMenu(&toolbar), "PopupMenuPass");
  PasswordEncriptado1 = PopupMenuPass->addAction(QStringLiteral("Password"));
  PasswordEncriptado1->setObjectName(QStringLiteral("PasswordEncriptado1"));
  CambiarPassword1 = PopupMenuPass->addAction(QStringLiteral("Cambiar Password"));
  CambiarPassword1->setObjectName(QStringLiteral("CambiarPassword1"));
  connect(PopupMenuPass, &QMenu::aboutToShow, this, &AccessCommands::PopupMenuPassPopup);
  connect(PasswordEncriptado1, &QAction::triggered, this,
          &AccessCommands::PasswordEncriptado1Click);
  connect(CambiarPassword1, &QAction::triggered, this,
          [this] { ChangePassword(!state_.password.NoPassword()); });
  // Checkable, so the key's down state follows whether access is granted.
  BtnKey.setCheckable(true);
  BtnKey.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&BtnKey, &QToolButton::customContextMenuRequested, this,
          &AccessCommands::ShowPasswordMenu);
  connect(&BtnKey, &QToolButton::clicked, this, &AccessCommands::BtnKeyClick);
}

void AccessCommands::ShowPasswordMenu(const QPoint& at) {
  PopupMenuPass->popup(BtnKey.mapToGlobal(at));
}

TFormAskPassword* AccessCommands::OpenDialog(const QString& caption, bool change) {
  // While a dialog is open, further requests are ignored until dialog_ is cleared.
  if (dialog_) return nullptr;
  dialog_ = new TFormAskPassword(caption, kPasswordDigits, change, &toolbar_);
  dialog_->setWindowFlag(Qt::WindowStaysOnTopHint);
  dialog_->setWindowModality(Qt::ApplicationModal);
  // deleteLater is deferred to the event loop, so the finished handlers connected later can still
  // read dialog->Answer().
  connect(dialog_, &QDialog::finished, dialog_, &QObject::deleteLater);
  return dialog_;
}

void AccessCommands::AskAccess(std::function<void(bool granted)> done) {
  TFormAskPassword* dialog = OpenDialog(QStringLiteral("Password Acceso"), false);
  if (!dialog) return;
  // Runs when the dialog closes. Cancel or a wrong number gives false with no message; done is
  // called in either case.
  connect(dialog, &QDialog::finished, this, [this, dialog, done](int result) {
    bool granted = false;
    if (result == QDialog::Accepted &&
        TypedNumber(dialog->Answer().password) == state_.password.GetPassword()) {
      ShowMessageBox(QStringLiteral("Acceso Concedido"), MessageType::Information, &toolbar_);
      granted = true;
    }
    done(granted);
  });
  dialog->show();
}

// The button has already changed its state when this runs.
void AccessCommands::BtnKeyClick() {
  // Without a password, the key cannot stay down.
  if (state_.password.NoPassword()) {
    BtnKey.setChecked(false);
    return;
  }
  // Unchecking revokes access without asking for anything.
  if (!BtnKey.isChecked()) {
    state_.password.SetAccessGranted(false);
    RefreshNoteWindows();
    return;
  }
  AskAccess([this](bool granted) {
    state_.password.SetAccessGranted(granted);
    // On a refused or cancelled request, the key pops back up.
    if (!state_.password.HasAccess()) BtnKey.setChecked(false);
    RefreshNoteWindows();
  });
}

void AccessCommands::PasswordEncriptado1Click() {
  // Does nothing while access is on or no password exists.
  if (BtnKey.isChecked() || state_.password.NoPassword()) return;
  AskAccess([this](bool granted) {
    state_.password.SetAccessGranted(granted);
    BtnKey.setChecked(state_.password.HasAccess());
    RefreshNoteWindows();
  });
}

void AccessCommands::PopupMenuPassPopup() {
  const bool noPassword = state_.password.NoPassword();
  // Enabled only when a password exists and access is not yet granted.
  PasswordEncriptado1->setEnabled(!noPassword && !state_.password.AccessGranted());
  CambiarPassword1->setText(noPassword ? QStringLiteral("Activar Password")
                                       : QStringLiteral("Cambiar/Anular Password"));
}

// The current password is not asked for: whoever sits at the unlocked
// desktop may set, change or remove it.
void AccessCommands::ChangePassword(bool change) {
  TFormAskPassword* dialog = OpenDialog(QStringLiteral("Modificar Password (0:anular)"), change);
  if (!dialog) return;
  connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
    if (result == QDialog::Accepted) PasswordChosen(dialog->Answer());
  });
  dialog->show();
}

void AccessCommands::PasswordChosen(const PasswordAnswer& answer) {
  const QString candidate = answer.change ? answer.newPassword : answer.password;
  // Worked: "12a" or an empty entry is rejected and the same dialog reopens.
  if (candidate.isEmpty() || !IsAllDigits(FromQ(candidate))) {
    ShowMessageBox(QStringLiteral("Solo se adminten n\u00FAmeros"), MessageType::Error, &toolbar_);
    // Frees the single-dialog slot so OpenDialog accepts the reopened dialog.
    dialog_.clear();  // the dialog that just finished is on its way out
    ChangePassword(answer.change);
    return;
  }
  // Zero removes the password.
  const int password = candidate.toInt();
  // On a failed store the error has already been shown; nothing is refreshed and no success
  // message appears.
  if (!StorePassword(password)) return;
  PasswordEncriptado1->setEnabled(password != 0);
  ShowMessageBox(
      password == 0 ? QStringLiteral("password Anulada") : QStringLiteral("password Cambiada"),
      MessageType::Information, &toolbar_);
  RefreshNoteWindows();
}

// The encrypted notes are written under the new password at once, so that
// the stored password always opens them, whatever moment a kill lands.
bool AccessCommands::StorePassword(int password) {
  try {
    // The callback re-encrypts the encrypted notes with the new key. EWriteError thrown from
    // either step lands in the catch below.
    rz::ChangePassword(state_.password, static_cast<std::uint16_t>(password),
                       [this](std::uint16_t key) { notes_.RescrambleEncryptedNotes(key); });
  } catch (const EWriteError& error) {
    ShowMessageBox(ErrorText(error) + QStringLiteral("\nLa password no ha cambiado."),
                   MessageType::Error, &toolbar_);
    return false;
  }
  return true;
}

void AccessCommands::RefreshNoteWindows() {
  // Each window shows or hides its text according to the new access state.
  for (TFormNewRezur* note : notes_.Windows()) note->ShowText(note->CanShowText());
}

}  // namespace rz
