#include "ui/launcher/LauncherButtons.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/launcher/TFormFolders.h"
#include "ui/launcher/TFormOpenFolder.h"
#include "ui/widgets/ObjectName.h"

namespace rz {
namespace {

// Both edges included, as the pointer test of the hover pop-up wants.
bool InsideInclusive(const QRect& rect, QPoint p) {
  return p.x() >= rect.left() && p.x() <= rect.left() + rect.width() && p.y() >= rect.top() &&
         p.y() <= rect.top() + rect.height();
}

QRect ScreenRect(const QWidget& widget) {
  return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

}  // namespace

LauncherButtons::LauncherButtons(QWidget& toolbar, QToolButton& programs, QToolButton& folders,
                                 AppState& state)
    : QObject(&toolbar), toolbar_(toolbar), programs_(programs), folders_(folders), state_(state) {
  TimerShowFormOpenFolder = Named(new QTimer(&toolbar), "TimerShowFormOpenFolder");
  TimerShowFormOpenFolder->setInterval(500);
  connect(TimerShowFormOpenFolder, &QTimer::timeout, this,
          &LauncherButtons::TimerShowFormOpenFolderTimer);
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
  TimerShowFormOpenFolder->stop();
  BringToolbarToFront();
  ShowLauncher(true, folders);
}

void LauncherButtons::BtnExplorerMouseDown(bool folders) {
  CloseHoverLauncher();
  hoverLauncherOpen_ = false;
  TimerShowFormOpenFolder->stop();
  EditList(folders);
}

void LauncherButtons::BtnExplorerMouseMove(bool folders) {
  if (state_.options.autoMenus && !hoverLauncherOpen_) ShowHoverLauncher(folders);
}

void LauncherButtons::EditList(bool folders, const QString& droppedPath) {
  CloseHoverLauncher();
  auto* editor = new TFormFolders(state_.store.BasePath(), &toolbar_);
  editor->SetListMode(folders);
  try {
    editor->LoadGrid();
  } catch (const std::exception& error) {
    delete editor;
    ShowMessageBox(ErrorText(error), MessageType::Error, &toolbar_);
    return;
  }
  if (!droppedPath.isEmpty()) editor->SetDroppedPath(droppedPath);
  editor->setWindowFlag(Qt::WindowStaysOnTopHint);
  editor->setWindowModality(Qt::ApplicationModal);
  connect(editor, &QDialog::finished, this, &LauncherButtons::BringToolbarToFront);
  editor->show();
}

void LauncherButtons::TimerShowFormOpenFolderTimer() {
  if (!hoverLauncherOpen_) return;
  const TFormOpenFolder* popup = FindLauncher();
  const QPoint pointer = QCursor::pos();
  const QToolButton& button = hoverFromProgramsButton_ ? programs_ : folders_;
  if ((popup && InsideInclusive(popup->frameGeometry(), pointer)) ||
      InsideInclusive(ScreenRect(button), pointer))
    return;
  CloseHoverLauncher();
}

TFormOpenFolder* LauncherButtons::FindLauncher() const { return launcher_.data(); }

void LauncherButtons::CloseHoverLauncher() {
  if (!hoverLauncherOpen_) return;
  if (TFormOpenFolder* popup = FindLauncher()) popup->reject();
}

void LauncherButtons::ShowHoverLauncher(bool folders) {
  hoverLauncherOpen_ = true;
  hoverFromProgramsButton_ = !folders;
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
    if (!popup) return;
  }
  ShowPopup(*popup, modal);
}

TFormOpenFolder* LauncherButtons::NewLauncher(bool modal, bool folders) {
  auto* popup = new TFormOpenFolder(state_.store.BasePath(), &toolbar_);
  const QSize screen = ScreenSize();
  QPoint at(toolbar_.x(), toolbar_.y() + toolbar_.height());
  if (at.x() + popup->width() > screen.width()) at.setX(screen.width() - popup->width() - 5);
  popup->SetLauncherMode(folders);
  popup->SetLauncherModal(modal);
  try {
    popup->FillList();
    popup->ApplyStoredSortOrder();
  } catch (const std::exception& error) {
    delete popup;
    hoverLauncherOpen_ = false;
    ShowMessageBox(ErrorText(error), MessageType::Error, &toolbar_);
    return nullptr;
  }
  if (at.y() + popup->height() > screen.height()) at.setY(screen.height() - popup->height());
  popup->move(at);
  if (QRect(at, popup->size()).contains(toolbar_.frameGeometry())) popup->move(0, 0);
  connect(popup, &TFormOpenFolder::holdOpen, TimerShowFormOpenFolder, &QTimer::stop);
  connect(popup, &QDialog::finished, this, &LauncherButtons::LauncherClosed);
  launcher_ = popup;
  return popup;
}

void LauncherButtons::ShowPopup(TFormOpenFolder& popup, bool modal) {
  popup.setWindowFlag(Qt::WindowStaysOnTopHint, !modal);
  popup.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  if (!modal) TimerShowFormOpenFolder->start();
  popup.show();
  popup.raise();
  popup.activateWindow();
}

// A closed pop-up waits for its deletion; it is never shown again.
void LauncherButtons::LauncherClosed() {
  launcher_.clear();
  TimerShowFormOpenFolder->stop();
  hoverLauncherOpen_ = false;
  BringToolbarToFront();
}

void LauncherButtons::BringToolbarToFront() {
  if (!toolbar_.isVisible()) return;
  toolbar_.raise();
  toolbar_.activateWindow();
}

}  // namespace rz
