#include "ui/finding/TitleListOpener.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include "ui/common/AppState.h"
#include "ui/common/Screen.h"
#include "ui/finding/TFormSelectTitulo.h"
#include "ui/widgets/ObjectName.h"

namespace rz {
namespace {

// Both edges included, as the pointer test of the hover pop-up wants.
bool InsideInclusive(const QRect& rect, QPoint p) {
  return p.x() >= rect.left() && p.x() <= rect.left() + rect.width() && p.y() >= rect.top() &&
         p.y() <= rect.top() + rect.height();
}

}  // namespace

TitleListOpener::TitleListOpener(QWidget& toolbar, QToolButton& button, NoteManager& notes,
                                 AppState& state)
    : QObject(&toolbar), toolbar_(toolbar), button_(button), notes_(notes), state_(state) {
  TimerShowFormTitulos = Named(new QTimer(&toolbar), "TimerShowFormTitulos");
  TimerShowFormTitulos->setInterval(500);
  connect(TimerShowFormTitulos, &QTimer::timeout, this,
          &TitleListOpener::TimerShowFormTitulosTimer);
  button_.setMouseTracking(true);
  button_.installEventFilter(this);
}

bool TitleListOpener::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &button_) return false;
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    BtnMostrarUltimoMouseDown();
    return true;
  }
  if (event->type() == QEvent::MouseMove) {
    const auto* move = static_cast<QMouseEvent*>(event);
    if (state_.options.autoMenus && move->buttons() == Qt::NoButton &&
        move->modifiers() == Qt::NoModifier && !titleListByHover_)
      OpenTitleListOnHover();
  }
  return false;
}

void TitleListOpener::BtnMostrarUltimoMouseDown() {
  TimerShowFormTitulos->stop();
  BringToolbarToFront();
  ShowTitleList(true);
}

void TitleListOpener::OpenTitleListOnHover() {
  titleListByHover_ = true;
  ShowTitleList(false);
  TimerShowFormTitulos->start();
}

void TitleListOpener::TimerShowFormTitulosTimer() {
  if (!titleListByHover_) return;
  const QPoint pointer = QCursor::pos();
  if (const TFormSelectTitulo* list = FindTitleList())
    if (InsideInclusive(list->frameGeometry(), pointer)) return;
  if (InsideInclusive(QRect(button_.mapToGlobal(QPoint(0, 0)), button_.size()), pointer)) return;
  CloseHoverTitleList();
}

TFormSelectTitulo* TitleListOpener::FindTitleList() const { return list_.data(); }

void TitleListOpener::CloseHoverTitleList() {
  if (!titleListByHover_) return;
  if (TFormSelectTitulo* list = FindTitleList()) list->reject();
}

// An open list is shown again in the new way; its titles stay as they were.
void TitleListOpener::ShowTitleList(bool modal) {
  TFormSelectTitulo* list = FindTitleList();
  if (list) {
    list->hide();
    list->SetModalList(modal);
  } else {
    list = NewTitleList(modal);
  }
  ShowList(*list, modal);
}

TFormSelectTitulo* TitleListOpener::NewTitleList(bool modal) {
  auto* list = new TFormSelectTitulo(notes_, state_, &toolbar_);
  const QSize screen = ScreenSize();
  QPoint at(toolbar_.x(), toolbar_.y() + toolbar_.height());
  if (at.x() + list->width() > screen.width()) at.setX(screen.width() - list->width() - 5);
  list->SetModalList(modal);
  list->FillTitles(!state_.options.autoMenus);
  if (at.y() + list->height() > screen.height()) at.setY(screen.height() - list->height());
  list->move(at);
  if (QRect(at, list->size()).contains(toolbar_.frameGeometry())) list->move(0, 0);
  connect(list, &TFormSelectTitulo::holdOpen, TimerShowFormTitulos, &QTimer::stop);
  connect(list, &QDialog::finished, this, &TitleListOpener::TitleListClosed);
  connect(list, &QDialog::finished, list, &QObject::deleteLater);
  list_ = list;
  return list;
}

void TitleListOpener::ShowList(TFormSelectTitulo& list, bool modal) {
  list.setWindowFlag(Qt::WindowStaysOnTopHint, !modal);
  list.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  if (!modal) TimerShowFormTitulos->start();
  list.show();
  list.raise();
  list.activateWindow();
}

void TitleListOpener::TitleListClosed() {
  list_.clear();
  TimerShowFormTitulos->stop();
  titleListByHover_ = false;
  BringToolbarToFront();
}

void TitleListOpener::BringToolbarToFront() {
  if (!toolbar_.isVisible()) return;
  toolbar_.raise();
  toolbar_.activateWindow();
}

}  // namespace rz
