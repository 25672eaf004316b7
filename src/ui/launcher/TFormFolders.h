#pragma once
// The favourites editor: a grid of alias and path rows for the favourite
// folders or the favourite programs, saved only by "OK". Used in this order:
// create, SetListMode, LoadGrid, optionally SetDroppedPath, show.
#include <QDialog>
#include <QString>

#include <string>

#include "core/launcher/FavouritesList.h"

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace rz {

class TFormFolders : public QDialog {
  Q_OBJECT

 public:
  // basePath: `AppDir` + `AppBaseName`, which names the list files.
  explicit TFormFolders(std::string basePath, QWidget* parent = nullptr);

  void SetListMode(bool folders);
  // Throws EReadError when the list file exists but cannot be read.
  void LoadGrid();
  // Added as a new row when the window is shown.
  void SetDroppedPath(const QString& path);
  // Throws EWriteError, leaving the file as it was.
  void SaveGrid();
  // Rows of the grid, the header row included.
  int RowCount() const;

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QFrame* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QToolButton* BtnDown = nullptr;
  QToolButton* BtnUp = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QTableWidget* StringGrid1 = nullptr;

  void BitBtn1Click();
  void BitBtn2Click();
  void BtnUpClick();
  void BtnDownClick();
  void SpeedButton1Click();
  void StringGrid1DblClick();
  void ChooseFolder(int row);
  void ChooseProgram(int row);

  FavouritesKind Kind() const;
  void SetRowCount(int rows);
  void NumberRows();
  void FitPathColumn();
  FavouriteEntry RowEntry(int row) const;
  void SetRowEntry(int row, const FavouriteEntry& entry);
  void MoveCurrentRow(int step);
  void DeleteRow(int row);
  void AddDroppedPath();

  std::string basePath_;
  bool foldersMode_ = true;   // `FoldersMode`
  bool closePending_ = true;  // `ClosePending`
  int entries_ = 0;           // entries read by LoadGrid
  QString droppedPath_;       // `DroppedPath`
};

}  // namespace rz
