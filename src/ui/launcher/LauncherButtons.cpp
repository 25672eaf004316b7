/*
 * Drives the toolbar's programs and folders buttons. Both share one launcher pop-up
 * (TFormOpenFolder) and one HoverPopup, and the folders flag, taken from the button used, sets the
 * launcher's mode. A left click shows the launcher modal; resting the pointer on a button shows it
 * as a pop-up when automatic menus are on. A right press closes any hover pop-up and opens the
 * list editor (TFormFolders) instead.
 */
#include "ui/launcher/LauncherButtons.h"

#include <QMouseEvent>
#include <QToolButton>

#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/TextCodec.h"
#include "ui/launcher/TFormFolders.h"
#include "ui/launcher/TFormOpenFolder.h"
#include "ui/widgets/HoverPopup.h"

namespace rz {

LauncherButtons::LauncherButtons(QWidget& toolbar, QToolButton& programs, QToolButton& folders,
                                 AppState& state)
    : QObject(&toolbar),
      toolbar_(toolbar),
      programs_(programs),
      folders_(folders),
      state_(state),
      popup_(new HoverPopup(toolbar, "TimerShowFormOpenFolder")) {
  for (QToolButton* button : {&programs_, &folders_}) {
    button->setMouseTracking(true);
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this,
            [this, button] { BtnExplorerClick(IsFoldersButton(button)); });
  }
}

bool LauncherButtons::IsFoldersButton(const QObject* button) const { return button == &folders_; }

bool LauncherButtons::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &programs_ && watched != &folders_) return false;
  const bool folders = IsFoldersButton(watched);
  // The right press is consumed, so the button is not pressed and no click follows.
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    BtnExplorerMouseDown(folders);
    return true;
  }
  if (event->type() == QEvent::MouseMove) {
    const auto* move = static_cast<QMouseEvent*>(event);
    if (move->buttons() == Qt::NoButton && move->modifiers() == Qt::NoModifier)
      BtnExplorerMouseMove(folders);
  }
  return false;
}

void LauncherButtons::BtnExplorerClick(bool folders) {
  popup_->StopWatching();
  BringToolbarToFront();
  ShowLauncher(true, folders);
}

void LauncherButtons::BtnExplorerMouseDown(bool folders) {
  CloseHoverLauncher();
  // Reset even when CloseHoverLauncher had nothing to reject, so the next hover can open the
  // pop-up again.
  hoverLauncherOpen_ = false;
  popup_->StopWatching();
  EditList(folders);
}

void LauncherButtons::BtnExplorerMouseMove(bool folders) {
  // The flag keeps each further movement from reshowing a pop-up already opened by hovering.
  if (state_.options.autoMenus && !hoverLauncherOpen_) ShowHoverLauncher(folders);
}

void LauncherButtons::EditList(bool folders, const QString& droppedPath) {
  CloseHoverLauncher();
  auto* editor = new TFormFolders(state_.store.BasePath(), &toolbar_);
  editor->SetListMode(folders);
  try {
    // If loading throws, the editor is deleted before it is ever shown and the error is reported
    // instead.
    editor->LoadGrid();
  } catch (const std::exception& error) {
    delete editor;
    ShowMessageBox(ErrorText(error), MessageType::Error, &toolbar_);
    return;
  }
  if (!droppedPath.isEmpty()) editor->SetDroppedPath(droppedPath);
  editor->setWindowFlag(Qt::WindowStaysOnTopHint);
  // It is application-modal and stays on top, so the toolbar waits until it closes; finishing it
  // then raises the toolbar again.
  editor->setWindowModality(Qt::ApplicationModal);
  connect(editor, &QDialog::finished, this, &LauncherButtons::BringToolbarToFront);
  editor->show();
}

TFormOpenFolder* LauncherButtons::FindLauncher() const { return launcher_.data(); }

void LauncherButtons::CloseHoverLauncher() {
  if (!hoverLauncherOpen_) return;
  // Only a pop-up opened by hovering is closed; reject emits finished, so LauncherClosed runs
  // before this returns.
  if (TFormOpenFolder* popup = FindLauncher()) popup->reject();
}

void LauncherButtons::ShowHoverLauncher(bool folders) {
  hoverLauncherOpen_ = true;
  ShowLauncher(false, folders);
}

// An open pop-up is shown again in the new way and mode; its items stay.
void LauncherButtons::ShowLauncher(bool modal, bool folders) {
  TFormOpenFolder* popup = FindLauncher();
  if (popup) {
    BringToolbarToFront();
    popup->hide();
    popup->SetLauncherModal(modal);
    popup->SetLauncherMode(folders);
  } else {
    popup = NewLauncher(modal, folders);
    // A failed build has already reported its error, so nothing is shown.
    if (!popup) return;
  }
  popup_->Show(*popup, modal, folders ? folders_ : programs_);
}

TFormOpenFolder* LauncherButtons::NewLauncher(bool modal, bool folders) {
  auto* popup = new TFormOpenFolder(state_.store.BasePath(), &toolbar_);
  popup->SetLauncherMode(folders);
  popup->SetLauncherModal(modal);
  try {
    popup->FillList();
    popup->ApplyStoredSortOrder();
  } catch (const std::exception& error) {
    delete popup;
    // Cleared so that a later hover tries again instead of treating a pop-up as open.
    hoverLauncherOpen_ = false;
    ShowMessageBox(ErrorText(error), MessageType::Error, &toolbar_);
    return nullptr;
  }
  popup_->Place(*popup);
  connect(popup, &TFormOpenFolder::holdOpen, popup_, &HoverPopup::StopWatching);
  connect(popup, &QDialog::finished, this, &LauncherButtons::LauncherClosed);
  launcher_ = popup;
  return popup;
}

// A closed pop-up waits for its deletion; it is never shown again.
void LauncherButtons::LauncherClosed() {
  launcher_.clear();
  popup_->StopWatching();
  hoverLauncherOpen_ = false;
  BringToolbarToFront();
}

void LauncherButtons::BringToolbarToFront() {
  if (!toolbar_.isVisible()) return;
  toolbar_.raise();
  toolbar_.activateWindow();
}

}  // namespace rz
