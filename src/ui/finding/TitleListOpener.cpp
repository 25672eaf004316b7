/*
 * Watches BtnMostrarUltimo through an event filter and opens the one title list, either modal or
 * as a hover pop-up, through a HoverPopup that places and shows it. At most one list exists at a
 * time, held in list_. When the list finishes, list_ is cleared, the hover flag is reset, the
 * toolbar is raised and the list is deleted later.
 */
#include "ui/finding/TitleListOpener.h"

#include <QMouseEvent>
#include <QToolButton>

#include "ui/common/AppState.h"
#include "ui/finding/TFormSelectTitulo.h"
#include "ui/widgets/HoverPopup.h"

namespace rz {

TitleListOpener::TitleListOpener(QWidget& toolbar, QToolButton& button, NoteManager& notes,
                                 AppState& state)
    : QObject(&toolbar),
      toolbar_(toolbar),
      button_(button),
      notes_(notes),
      state_(state),
      popup_(new HoverPopup(toolbar, "TimerShowFormTitulos")) {
  button_.setMouseTracking(true);
  button_.installEventFilter(this);
}

bool TitleListOpener::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &button_) return false;
  // The right press is swallowed, so the button never sees it; every other event passes on.
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    BtnMostrarUltimoMouseDown();
    return true;
  }
  if (event->type() == QEvent::MouseMove) {
    const auto* move = static_cast<QMouseEvent*>(event);
    // The titleListByHover_ guard keeps each further movement over the button from reshowing the
    // pop-up.
    if (state_.options.autoMenus && move->buttons() == Qt::NoButton &&
        move->modifiers() == Qt::NoModifier && !titleListByHover_)
      OpenTitleListOnHover();
  }
  return false;
}

void TitleListOpener::BtnMostrarUltimoMouseDown() {
  // Watching stops first, so the hover timer cannot close a list opened modal.
  popup_->StopWatching();
  BringToolbarToFront();
  ShowTitleList(true);
}

void TitleListOpener::OpenTitleListOnHover() {
  titleListByHover_ = true;
  ShowTitleList(false);
}

TFormSelectTitulo* TitleListOpener::FindTitleList() const { return list_.data(); }

// An open list is shown again in the new way; its titles stay as they were.
void TitleListOpener::ShowTitleList(bool modal) {
  TFormSelectTitulo* list = FindTitleList();
  if (list) {
    list->hide();
    list->SetModalList(modal);
  } else {
    list = NewTitleList(modal);
  }
  popup_->Show(*list, modal, button_);
}

TFormSelectTitulo* TitleListOpener::NewTitleList(bool modal) {
  auto* list = new TFormSelectTitulo(notes_, state_, &toolbar_);
  list->SetModalList(modal);
  // The warning about an empty list appears only when automatic menus are off, so hovering never
  // raises it.
  list->FillTitles(!state_.options.autoMenus);
  popup_->Place(*list);
  connect(list, &TFormSelectTitulo::holdOpen, popup_, &HoverPopup::StopWatching);
  connect(list, &QDialog::finished, this, &TitleListOpener::TitleListClosed);
  connect(list, &QDialog::finished, list, &QObject::deleteLater);
  list_ = list;
  return list;
}

void TitleListOpener::TitleListClosed() {
  list_.clear();
  popup_->StopWatching();
  titleListByHover_ = false;
  BringToolbarToFront();
}

void TitleListOpener::BringToolbarToFront() {
  if (!toolbar_.isVisible()) return;
  toolbar_.raise();
  toolbar_.activateWindow();
}

}  // namespace rz
