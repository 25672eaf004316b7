#pragma once
// The toolbar's key button and its menu. Pressing the button asks for the
// password and keeps it down while access is granted; releasing it locks the
// encrypted notes again. The menu's "Password" item grants access too, and its
// second item sets, changes or removes the password. Every change of access
// or password is shown at once by every note window.
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace rz {

struct AppState;
struct PasswordAnswer;
class NoteManager;
class TFormAskPassword;

class AccessCommands : public QObject {
  Q_OBJECT

 public:
  AccessCommands(QWidget& toolbar, QToolButton& keyButton, NoteManager& notes, AppState& state);

  // `AskAccess`: the dialog; done(true) when the password was typed correctly.
  void AskAccess(std::function<void(bool granted)> done);
  // `ChangePassword`: the dialog, again after a text that is not a number.
  void ChangePassword(bool change);

 private:
  void BtnKeyClick();
  void PasswordEncriptado1Click();
  void PopupMenuPassPopup();
  void ShowPasswordMenu(const QPoint& at);
  void PasswordChosen(const PasswordAnswer& answer);
  bool StorePassword(int password);
  void RefreshNoteWindows();
  TFormAskPassword* OpenDialog(const QString& caption, bool change);

  QWidget& toolbar_;
  QToolButton& BtnKey;
  NoteManager& notes_;
  AppState& state_;
  QMenu* PopupMenuPass;
  QAction* PasswordEncriptado1;
  QAction* CambiarPassword1;
  QPointer<TFormAskPassword> dialog_;  // the one open password dialog
};

}  // namespace rz
