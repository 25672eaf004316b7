#pragma once
// The help window: a borderless white window with the version, the maker's
// web address and three pages of annotated pictures of the program's windows.
// It opens on the first page and is destroyed when it closes.
#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;

namespace rz {

class MakerLink;

class TFormAyuda : public QDialog {
  Q_OBJECT

 public:
  explicit TFormAyuda(QWidget* parent);

 private:
  QWidget* Panel1 = nullptr;
  QLabel* LabelVersion = nullptr;
  MakerLink* LabelUrl = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QTabWidget* PageControl1 = nullptr;

  void BuildTopBand();
  void BuildPages();
};

}  // namespace rz
