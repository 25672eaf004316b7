#pragma once
// The list of the titles of all notes, in the desktop's order without regard
// to case, each with the icon of what the note is; a click shows the note.
// Its opener places it and shows it modal (right click) or as a hover pop-up.
#include <QDialog>
#include <QIcon>

#include <string>

#include "core/finding/TitleOrder.h"

class QToolButton;
class QTreeWidget;

namespace rz {

struct AppState;
class NoteManager;

class TFormSelectTitulo : public QDialog {
  Q_OBJECT

 public:
  TFormSelectTitulo(NoteManager& notes, AppState& state, QWidget* parent = nullptr);

  // Lists every note; false when there is none (after the warning, when asked for).
  bool FillTitles(bool showEmptyWarning);
  void SetModalList(bool modal) { isModalList_ = modal; }
  bool IsModalList() const { return isModalList_; }
  const QString& SelectedTitle() const { return selectedTitle_; }
  int SelectedIndex() const { return selectedIndex_; }

 signals:
  // A title was clicked: the hover timer must not close the list meanwhile.
  void holdOpen();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ListView1Click();
  void FitHeight(int items);

  NoteManager& notes_;
  AppState& state_;
  QToolButton* BtnCancelar;
  QTreeWidget* ListView1;
  TitleSorter titleSorter_;
  QString selectedTitle_;
  int selectedIndex_ = -1;
  bool isModalList_ = false;
};

}  // namespace rz
