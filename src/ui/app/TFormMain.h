#pragma once
// The toolbar: a small borderless always-on-top window that lives for the whole
// run, owns the notes and the run's state, and closes in three ways (to the
// notification area, for good from the tray menu, or at the end of the session).
#include <QPoint>
#include <QWidget>

#include <memory>

#include "ui/common/AppState.h"

class QMenu;
class QTimer;

namespace rz {

class NoteManager;
class ToolbarDrag;
class NoteSafetyNet;
class TJCTrayIcon;
class ToolbarLayout;

class TFormMain : public QWidget {
  Q_OBJECT

 public:
  explicit TFormMain(AppState& state, QWidget* parent = nullptr);
  ~TFormMain() override;

  AppState& State() { return state_; }
  NoteManager& Notes() { return *notes_; }
  // Whether the final close saved everything; the program's exit status tells.
  bool SavedAtClose() const { return savedAtClose_; }

  void FitToolbarWidth();
  void SetDateVisible(bool visible);
  // Options chosen in the configuration window, in effect at once.
  void ApplyOptions(const StartOptions& chosen);
  bool DateVisible() const { return dateVisible_; }
  void RefreshDatePanel();
  void LoadToolbarPosition();
  // False, after telling the user, when the options file could not be written.
  bool SaveToolbarPosition();
  // The final close: every note saved and destroyed, the program ends.
  void CloseForGood();
  // The end of the desktop session or a termination signal: the final close
  // with nothing asked and nothing shown that would wait for an answer.
  void EndSession();
  bool Dragging() const;

  // Hints with the number of notes; exceptCalendar picks the hint of a new note.
  void UpdateNoteCountHints(bool exceptCalendar);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Components, named by kind and role; the strips and their buttons are the layout's.
  std::unique_ptr<ToolbarLayout> layout_;
  TJCTrayIcon* JCTrayIcon1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* keepAbove_ = nullptr;

  // Handlers.
  void BtnCerrarClick();
  void Exit1Click();
  void BtnNuevoClick();
  void BtnOcultarClick();
  void BtnMostrarClick();
  void BtnMostrarUltimoClick();
  void JCTrayIcon1LeftClick();
  void JCTrayIcon1RightClick();
  void Timer1Timer();
  void BtnCopirightClick();
  void BtnAyudaClick();

  void ReportUnreadableFiles();
  void TellStartMessages();
  void ConnectButtons();
  void ReadStartOptions();
  void HideToDesktopWithoutTray();
  void TellUnreadableNotes();
  void WindowShown(QWidget& widget);
  void KeepAboveOtherWindows();

  AppState& state_;
  std::unique_ptr<NoteManager> notes_;
  NoteSafetyNet* safetyNet_;  // the recovery journal between saves
  bool reallyClose_ = true;   // `ReallyClose`
  ToolbarDrag* drag_ = nullptr;
  bool dateVisible_ = false;  // `DateVisible`
  bool closingForGood_ = false;
  bool unattended_ = false;
  bool savedAtClose_ = true;
};

}  // namespace rz
