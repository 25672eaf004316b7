/*
 * Builds the frameless pop-up that lists one favourites list and opens its entries. FillList loads
 * the list file, gives each entry an index into a table of distinct icons and shows the rows in
 * file order. SortByType reorders only the shown rows, because each row keeps the index of its
 * entry in list_. A click or a key opens an entry and a header click opens the file manager or a
 * terminal, while the context menu deletes or renames an entry and then saves and refills the
 * list. The mode must be set before FillList, since both the file read and the icons depend on it.
 */
#include "ui/launcher/TFormOpenFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <numeric>

#include "core/errors/Errors.h"
#include "core/launcher/IconOrder.h"
#include "core/launcher/LauncherKeys.h"
#include "core/options/Options.h"
#include "core/text/Utiles.h"
#include "platform/ProgramRunner.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/launcher/ProgramIcons.h"
#include "ui/widgets/ButtonPictures.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/PanelColor.h"

namespace rz {
namespace {

constexpr int kStripHeight = 21;
constexpr int kMinimumClientHeight = 100;
constexpr int kScreenMargin = 50;
constexpr std::uint32_t kStripColor = 12111805;  // RGB BDCFB8
// Item data role that holds the entry's index into list_.
constexpr int kEntryRole = Qt::UserRole;

QFont PopupFont(bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  font.setBold(bold);
  return font;
}

}  // namespace

TFormOpenFolder::TFormOpenFolder(std::string basePath, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool), basePath_(std::move(basePath)) {
  setObjectName(QStringLiteral("FormOpenFolder"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setFont(PopupFont(false));
  resize(480, 245);

  Panel1 = Named(new QFrame(this), "Panel1");
  SetPanelColor(*Panel1, kStripColor);
  Panel1->setGeometry(0, 0, width(), kStripHeight);
  Panel2 = Named(new QFrame(Panel1), "Panel2");
  Panel2->setGeometry(0, 0, 92, kStripHeight);
  BtnCancelar = Named(new QPushButton(QStringLiteral("Volver"), Panel2), "BtnCancelar");
  BtnCancelar->setGeometry(2, 0, 83, 20);
  BtnCancelar->setFlat(true);
  BtnCancelar->setAutoDefault(false);
  PanelSortbyType = Named(new QFrame(Panel1), "PanelSortbyType");
  PanelSortbyType->setGeometry(92, 0, 148, kStripHeight);
  CheckBoxSortByType = Named(new QCheckBox(QStringLiteral("Ordenar por Tipo"), PanelSortbyType),
                             "CheckBoxSortByType");
  CheckBoxSortByType->setGeometry(1, 2, 130, 17);

  ListView1 = Named(new QTreeWidget(this), "ListView1");
  ListView1->setGeometry(0, kStripHeight, width(), height() - kStripHeight);
  ListView1->setFrameShape(QFrame::NoFrame);
  ListView1->setFont(PopupFont(true));
  ListView1->setColumnCount(1);
  ListView1->setRootIsDecorated(false);
  ListView1->setIconSize(QSize(16, 16));
  // A clickable header turns a click on its title into ListView1ColumnClick.
  ListView1->header()->setSectionsClickable(true);
  ListView1->header()->setStretchLastSection(true);
  ListView1->setCursor(Qt::PointingHandCursor);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The filter hands the list's key presses to HandleKey first.
  ListView1->installEventFilter(this);

  PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
  QAction* eliminar1 = PopupMenu1->addAction(QStringLiteral("Eliminar"));
  eliminar1->setObjectName(QStringLiteral("Eliminar1"));
  QAction* cambiarnombre1 = PopupMenu1->addAction(QStringLiteral("Cambiar nombre"));
  cambiarnombre1->setObjectName(QStringLiteral("Cambiarnombre1"));

  connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(CheckBoxSortByType, &QCheckBox::clicked, this, &TFormOpenFolder::CheckBoxSortByTypeClick);
  connect(ListView1, &QTreeWidget::itemClicked, this, &TFormOpenFolder::ListView1Click);
  connect(ListView1->header(), &QHeaderView::sectionClicked, this,
          &TFormOpenFolder::ListView1ColumnClick);
  connect(ListView1, &QWidget::customContextMenuRequested, this,
          [this](QPoint at) { PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at)); });
  connect(eliminar1, &QAction::triggered, this, &TFormOpenFolder::Eliminar1Click);
  connect(cambiarnombre1, &QAction::triggered, this, &TFormOpenFolder::Cambiarnombre1Click);
  // Starts in programs mode so that the widgets match the default of foldersMode_.
  SetLauncherMode(false);
}

FavouritesKind TFormOpenFolder::Kind() const {
  return foldersMode_ ? FavouritesKind::Folders : FavouritesKind::Programs;
}

void TFormOpenFolder::SetLauncherMode(bool folders) {
  foldersMode_ = folders;
  setWindowTitle(folders ? QStringLiteral("Abrir Carpeta") : QStringLiteral("Ejecutar"));
  ListView1->setHeaderLabels({folders ? QStringLiteral("Abir Carpeta, (aqu\u00ED abre explorer)")
                                      : QStringLiteral("Ejecutar, (aqu\u00ED Comand promp)")});
  ListView1->headerItem()->setIcon(
      0, folders ? GlyphPicture(QStringLiteral("\u25A4"), QColor(0x80, 0x60, 0)) : QIcon());
  ListView1->setToolTip(
      folders
          ? QStringLiteral("clic abrir carpeta\nclic bot\u00F3n derecho: eliminar o renombrar item")
          : QStringLiteral(
                "clic ejecutar elemento\nclic bot\u00F3n derecho: eliminar o renombrar item"));
  QPalette palette = ListView1->palette();
  palette.setColor(QPalette::Base, folders ? QColor(0xFF, 0xFF, 0xDD) : QColor(0xD0, 0xD0, 0xFF));
  ListView1->setPalette(palette);
  // Sorting by type is offered only for programs; in folders mode every entry shares one glyph.
  PanelSortbyType->setVisible(!folders);
}

void TFormOpenFolder::FillList() {
  list_ = LoadFavourites(FavouritesFileName(basePath_, Kind()));
  ListView1->clear();
  if (list_.empty()) return;
  icons_.clear();
  // -1 marks an entry without an icon; folders mode then gives every entry the one shared glyph at
  // index 0.
  iconOfEntry_.assign(list_.size(), -1);
  if (foldersMode_) {
    icons_.push_back(GlyphPicture(QStringLiteral("\u25A4"), QColor(0x80, 0x60, 0)));
    iconOfEntry_.assign(list_.size(), 0);
  } else {
    LoadProgramIcons();
  }
  std::vector<int> order(list_.size());
  std::iota(order.begin(), order.end(), 0);
  // The identity order 0, 1, 2 and so on shows the entries as they are in the file.
  ShowItems(order);
  FitToItems();
}

void TFormOpenFolder::LoadProgramIcons() {
  IconOrder distinct;
  for (std::size_t i = 0; i < list_.size(); ++i) {
    const QIcon icon = FileIcon(ToQ(list_[i].path));
    // A missing file gets no icon and keeps -1.
    if (icon.isNull()) continue;
    const int index = distinct.Add(IconBytes(icon));
    // An index equal to the current count marks bytes not seen before, so icons_ grows in step
    // with distinct and identical pictures share one slot.
    if (index == static_cast<int>(icons_.size())) icons_.push_back(icon);
    iconOfEntry_[i] = index;
  }
}

void TFormOpenFolder::ShowItems(const std::vector<int>& order) {
  ListView1->clear();
  for (const int entry : order) {
    const FavouriteEntry& e = list_[static_cast<std::size_t>(entry)];
    auto* item = new QTreeWidgetItem(ListView1, {ToQ(ItemPrefix(entry) + e.alias)});
    // The stored index, not the row position, ties an item to its entry, so clicks and keys still
    // reach the right entry after SortByType.
    item->setData(0, kEntryRole, entry);
    item->setToolTip(0, ToQ(e.path));
    const int icon = iconOfEntry_[static_cast<std::size_t>(entry)];
    if (icon >= 0) item->setIcon(0, icons_[static_cast<std::size_t>(icon)]);
  }
}

void TFormOpenFolder::FitToItems() {
  const int rowHeight = ListView1->sizeHintForRow(0);
  const int items = ListView1->topLevelItemCount();
  // The height leaves room for one row more than the items, plus the strip and 10 pixels, and is
  // never under 100: rows of 18 pixels and 5 items give 19 × 6 + 21 + 10 = 145.
  int clientHeight =
      std::max((rowHeight + 1) * (items + 1) + kStripHeight + 10, kMinimumClientHeight);
  // The height is then capped 50 pixels short of the screen's height.
  clientHeight = std::min(clientHeight, ScreenSize().height() - kScreenMargin);
  resize(width(), clientHeight);
  ListView1->setGeometry(0, kStripHeight, width(), clientHeight - kStripHeight);
}

void TFormOpenFolder::ApplyStoredSortOrder() {
  CheckBoxSortByType->setChecked(OptionsFile(basePath_).ReadSortIcons());
  if (CheckBoxSortByType->isChecked()) SortByType();
}

// The order comes from the icon indexes alone, so list_ itself keeps file order.
void TFormOpenFolder::SortByType() { ShowItems(SortedByIcon(iconOfEntry_)); }

void TFormOpenFolder::ApplySortOrder() {
  if (CheckBoxSortByType->isChecked())
    SortByType();
  else
    FillList();
}

void TFormOpenFolder::CheckBoxSortByTypeClick() {
  try {
    // The choice is stored before the rows are reordered; a failure to write it or to reread the
    // list is shown in a message box.
    OptionsFile(basePath_).WriteSortIcons(CheckBoxSortByType->isChecked());
    ApplySortOrder();
  } catch (const std::exception& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
  }
}

void TFormOpenFolder::OpenItem(int entry) {
  // Indexes out of range, such as -1 when no item is current, are ignored.
  if (entry < 0 || entry >= static_cast<int>(list_.size())) return;
  const FavouriteEntry& e = list_[static_cast<std::size_t>(entry)];
  // An entry with a blank path does nothing and leaves the pop-up open.
  if (Trim(e.path).empty()) return;
  // The hover pop-up emits holdOpen before any question or launch, so that it is kept open while
  // they run.
  if (!launcherModal_) emit holdOpen();
  const QString path = ToQ(e.path);
  try {
    if (foldersMode_) {
      if (!OpenFolder(path)) return;
    } else {
      StartProgramEntry(path);
    }
  } catch (const EExecAppError& error) {
    ShowMessageBox(error.Text(), MessageType::Error, this);
    return;
  }
  // The pop-up closes only after the folder or program was opened; every failure path above
  // returns and leaves it open.
  accept();
}

// False when the user cancelled or the missing folder could not be created:
// the pop-up then stays open.
bool TFormOpenFolder::OpenFolder(const QString& folder) {
  if (!QFileInfo(folder).isDir()) {
    const Answer answer = Dialogs::Current().AskYesNoCancel(
        QStringLiteral("la carpeta: ") + folder +
            QStringLiteral("\nNo existe \u00BF desea crearla ahora ?"),
        this);
    if (answer == Answer::Cancel) return false;
    // Answering No skips creating the folder but still opens the file manager on it.
    if (answer == Answer::Yes && !QDir().mkpath(folder)) {
      ShowMessageBox(QStringLiteral("No se pudo crear la carpeta ") + folder, MessageType::Error,
                     this);
      return false;
    }
  }
  OpenFileManager(folder);
  return true;
}

void TFormOpenFolder::ListView1Click(QTreeWidgetItem* item) {
  if (item) OpenItem(item->data(0, kEntryRole).toInt());
}

void TFormOpenFolder::ListView1ColumnClick() {
  try {
    // A click on the title starts the file manager with an empty path or a terminal, and the
    // pop-up closes whether or not that failed.
    if (foldersMode_)
      OpenFileManager(QString());
    else
      OpenTerminal();
  } catch (const EExecAppError& error) {
    ShowMessageBox(error.Text(), MessageType::Error, this);
  }
  reject();
}

bool TFormOpenFolder::HandleKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  const QString text = event->text();
  // Only one-character ASCII text is tried as an entry key; any other key, arrows included, goes
  // on to normal handling.
  if (text.size() != 1 || text[0].unicode() > 0x7F) return false;
  const int entry = EntryForKey(static_cast<char>(text[0].unicode()));
  // A key that names no entry is passed on as well.
  if (entry < 0) return false;
  OpenItem(entry);
  return true;
}

void TFormOpenFolder::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(event)) QDialog::keyPressEvent(event);
}

// Keys reach the window before the list, so that a letter opens its entry
// rather than moving the selection.
bool TFormOpenFolder::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress)
    return HandleKey(static_cast<QKeyEvent*>(event));
  return QDialog::eventFilter(watched, event);
}

int TFormOpenFolder::SelectedEntry() const {
  const QTreeWidgetItem* item = ListView1->currentItem();
  return item ? item->data(0, kEntryRole).toInt() : -1;
}

void TFormOpenFolder::Eliminar1Click() { DeleteItem(SelectedEntry()); }

void TFormOpenFolder::Cambiarnombre1Click() { RenameItem(SelectedEntry()); }

void TFormOpenFolder::DeleteItem(int entry) {
  if (entry < 0 || entry >= static_cast<int>(list_.size())) return;
  // The indexes after the deleted entry shift down by one, which is why the list is saved and
  // refilled at once.
  list_.erase(list_.begin() + entry);
  SaveAndRefill();
}

void TFormOpenFolder::RenameItem(int entry) {
  if (entry < 0 || entry >= static_cast<int>(list_.size())) return;
  const QString alias = ToQ(list_[static_cast<std::size_t>(entry)].alias);
  const std::optional<QString> renamed = Dialogs::Current().InputBox(
      QStringLiteral("cambiar nombre a: ") + alias, QStringLiteral("Nuevo nombre"), alias, this);
  // Cancelling, or leaving the name unchanged, writes nothing.
  if (!renamed || *renamed == alias) return;
  list_[static_cast<std::size_t>(entry)].alias = FromQ(*renamed);
  SaveAndRefill();
}

void TFormOpenFolder::SaveAndRefill() {
  try {
    SaveFavourites(FavouritesFileName(basePath_, Kind()), list_);
    // Refilling rereads the file just written, and the sort by type is then applied again on top
    // of file order.
    FillList();
    if (CheckBoxSortByType->isChecked()) SortByType();
  } catch (const std::exception& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
  }
}

}  // namespace rz
