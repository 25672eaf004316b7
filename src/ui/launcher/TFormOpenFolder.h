#pragma once
// The launcher pop-up: the entries of the favourite folders or programs, each
// opened by a click or by its key "0" to "9" or "A" to "Z", also while sorted
// by type. The toolbar places it, shows it (modal after a click, topmost and
// watched by a timer after hovering) and reuses an open one.
#include <QDialog>
#include <QIcon>

#include <string>
#include <vector>

#include "core/launcher/FavouritesList.h"

class QCheckBox;
class QFrame;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace rz {

class TFormOpenFolder : public QDialog {
  Q_OBJECT

 public:
  // basePath: `AppDir` + `AppBaseName`, which names the list files and the options file.
  explicit TFormOpenFolder(std::string basePath, QWidget* parent = nullptr);

  void SetLauncherMode(bool folders);
  bool FoldersMode() const { return foldersMode_; }
  void SetLauncherModal(bool modal) { launcherModal_ = modal; }
  bool LauncherModal() const { return launcherModal_; }
  // Reads the mode's list and shows it in list order, sized to fit the screen.
  // Throws EReadError when the list file exists but cannot be read.
  void FillList();
  // Ticks "Ordenar por Tipo" as stored and sorts when it is ticked.
  void ApplyStoredSortOrder();
  void OpenItem(int entry);
  void DeleteItem(int entry);
  void RenameItem(int entry);
  void SortByType();
  void ApplySortOrder();

 signals:
  // An entry is being opened and the pop-up must not close by itself meanwhile.
  void holdOpen();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QFrame* Panel1 = nullptr;
  QFrame* Panel2 = nullptr;
  QPushButton* BtnCancelar = nullptr;
  QFrame* PanelSortbyType = nullptr;
  QCheckBox* CheckBoxSortByType = nullptr;
  QTreeWidget* ListView1 = nullptr;
  QMenu* PopupMenu1 = nullptr;

  void ListView1Click(QTreeWidgetItem* item);
  void ListView1ColumnClick();
  void CheckBoxSortByTypeClick();
  void Eliminar1Click();
  void Cambiarnombre1Click();
  bool HandleKey(QKeyEvent* event);

  FavouritesKind Kind() const;
  void ShowItems(const std::vector<int>& order);
  void LoadProgramIcons();
  void FitToItems();
  int SelectedEntry() const;
  bool OpenFolder(const QString& folder);
  void SaveAndRefill();

  std::string basePath_;
  bool foldersMode_ = false;      // `FoldersMode`
  bool launcherModal_ = false;    // `LauncherModal`
  FavouritesList list_;           // the paths and aliases, in file order
  std::vector<int> iconOfEntry_;  // index into icons_, -1 for none
  std::vector<QIcon> icons_;      // each distinct icon once, in order of first appearance
};

}  // namespace rz
