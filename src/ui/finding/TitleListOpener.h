#pragma once
// Opens the title list from the toolbar's BtnMostrarUltimo: modal on a right
// click, or as a pop-up while the pointer rests on the button when automatic
// menus are on; a 500 ms timer closes the pop-up once the pointer has left
// both the pop-up and the button. The button's left click is not ours.
#include <QObject>
#include <QPointer>

class QToolButton;
class QWidget;

namespace rz {

struct AppState;
class HoverPopup;
class NoteManager;
class TFormSelectTitulo;

class TitleListOpener : public QObject {
  Q_OBJECT

 public:
  TitleListOpener(QWidget& toolbar, QToolButton& button, NoteManager& notes, AppState& state);

  void ShowTitleList(bool modal);
  TFormSelectTitulo* FindTitleList() const;
  bool TitleListByHover() const { return titleListByHover_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BtnMostrarUltimoMouseDown();
  void OpenTitleListOnHover();
  TFormSelectTitulo* NewTitleList(bool modal);
  void TitleListClosed();
  void BringToolbarToFront();

  QWidget& toolbar_;
  QToolButton& button_;  // `BtnMostrarUltimo`
  NoteManager& notes_;
  AppState& state_;
  HoverPopup* popup_;  // its timer is `TimerShowFormTitulos`
  QPointer<TFormSelectTitulo> list_;
  bool titleListByHover_ = false;  // `TitleListByHover`
};

}  // namespace rz
