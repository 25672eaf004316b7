/*
 * Builds and runs the modal editor of one favourites list: a strip of buttons above a three-column
 * grid of row label, alias and path. LoadGrid reads the list file into the grid, and the buttons
 * then move, delete or replace rows in place. "OK" passes every grid row to SaveGrid, which writes
 * back the rows KeptRows keeps. "Cancelar", Escape and the close box each ask before dropping the
 * edits, and a path dropped before showing goes into a new row once the window appears.
 */
#include "ui/launcher/TFormFolders.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <filesystem>

#include "core/errors/Errors.h"
#include "core/launcher/FavouritesGrid.h"
#include "core/launcher/LauncherKeys.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/widgets/ButtonPictures.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/PanelColor.h"

namespace rz {
namespace {

constexpr int kPanelHeight = 35;
constexpr std::uint32_t kPanelColor = 13428454;  // RGB E6E6CC
const QColor kFixedCellColor(0xD9, 0xD9, 0xAE);
// Column indices of the grid, used for every cell access below.
enum Column { kLabelColumn = 0, kAliasColumn = 1, kPathColumn = 2 };

QFont EditorFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  return font;
}

QString AppDir(const std::string& basePath) {
  return QString::fromStdString(std::filesystem::path(basePath).parent_path().string());
}

// A cell that was never filled has no item and reads as an empty string.
QString Cell(const QTableWidget& grid, int row, int column) {
  const QTableWidgetItem* item = grid.item(row, column);
  return item ? item->text() : QString();
}

}  // namespace

TFormFolders::TFormFolders(std::string basePath, QWidget* parent)
    : QDialog(parent), basePath_(std::move(basePath)) {
  setObjectName(QStringLiteral("FormFolders"));
  // The dialog deletes itself once closed, so its pointer must not be used after it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setFont(EditorFont());
  resize(839, 480);
  CentreOnScreen(*this);

  Panel1 = Named(new QFrame(this), "Panel1");
  SetPanelColor(*Panel1, kPanelColor);
  Image1 = Named(new QLabel(Panel1), "Image1");
  Image1->setGeometry(0, 0, 32, kPanelHeight);
  BitBtn1 = Named(new QPushButton(QStringLiteral("OK"), Panel1), "BitBtn1");
  BitBtn1->setGeometry(41, 2, 75, 31);
  BitBtn1->setAutoDefault(false);
  BitBtn2 = Named(new QPushButton(QStringLiteral("Cancelar"), Panel1), "BitBtn2");
  BitBtn2->setGeometry(143, 2, 98, 30);
  BitBtn2->setAutoDefault(false);
  BtnDown = Named(GlyphButton(Panel1, QRect(280, 3, 31, 28),
                              QStringLiteral("Mover seleccionado uno hacia abajo"),
                              QStringLiteral("\u25BC"), Qt::darkBlue),
                  "BtnDown");
  BtnUp = Named(GlyphButton(Panel1, QRect(314, 3, 31, 28),
                            QStringLiteral("Mover seleccionado uno hacia arriba"),
                            QStringLiteral("\u25B2"), Qt::darkBlue),
                "BtnUp");
  SpeedButton1 =
      Named(new QPushButton(QStringLiteral("Eliminar seleccionado"), Panel1), "SpeedButton1");
  SpeedButton1->setGeometry(359, 3, 171, 29);
  SpeedButton1->setAutoDefault(false);

  StringGrid1 = Named(new QTableWidget(this), "StringGrid1");
  StringGrid1->setToolTip(QStringLiteral("doble Clic selecciona directorio"));
  StringGrid1->setColumnCount(3);
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setColumnWidth(kLabelColumn, 30);
  StringGrid1->setColumnWidth(kAliasColumn, 215);
  StringGrid1->setColumnWidth(kPathColumn, 552);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  // A cell is edited by clicking it once it is selected or by typing, which leaves the double
  // click free to open the folder or file chooser.
  StringGrid1->setEditTriggers(QAbstractItemView::SelectedClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
  StringGrid1->setHorizontalHeaderLabels({QStringLiteral("..Id."), QStringLiteral("Alias"),
                                          QStringLiteral("Ruta, carpeta o directorio")});
  SetRowCount(kGridRows);
  // The filter on the viewport is what makes eventFilter call FitPathColumn.
  StringGrid1->viewport()->installEventFilter(this);

  connect(BitBtn1, &QPushButton::clicked, this, &TFormFolders::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TFormFolders::BitBtn2Click);
  connect(BtnUp, &QToolButton::clicked, this, &TFormFolders::BtnUpClick);
  connect(BtnDown, &QToolButton::clicked, this, &TFormFolders::BtnDownClick);
  connect(SpeedButton1, &QPushButton::clicked, this, &TFormFolders::SpeedButton1Click);
  connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, &TFormFolders::StringGrid1DblClick);
}

FavouritesKind TFormFolders::Kind() const {
  return foldersMode_ ? FavouritesKind::Folders : FavouritesKind::Programs;
}

// The table has no row for the header, so one is added to match the count callers work with: 20
// table rows report 21.
int TFormFolders::RowCount() const { return StringGrid1->rowCount() + 1; }

void TFormFolders::SetListMode(bool folders) {
  foldersMode_ = folders;
  setWindowTitle(folders ? QStringLiteral("Carpetas Preferidas")
                         : QStringLiteral("Ejecutables Preferidos"));
  StringGrid1->setHorizontalHeaderItem(kAliasColumn, new QTableWidgetItem(QStringLiteral("Alias")));
  StringGrid1->setHorizontalHeaderItem(
      kPathColumn, new QTableWidgetItem(folders ? QStringLiteral("Ruta, carpeta o directorio")
                                                : QStringLiteral("Ejecutable o enlace")));
  Image1->setPixmap(
      GlyphPicture(folders ? QStringLiteral("\u25A4") : QStringLiteral("\u25B6"), Qt::darkBlue, 32)
          .pixmap(32, 32));
}

// The grid's rows hold the data rows; the header row is the table's header.
void TFormFolders::SetRowCount(int rows) {
  // The reverse of RowCount: asking for 21 rows leaves 20 table rows, and NumberRows relabels each
  // of them.
  StringGrid1->setRowCount(rows - 1);
  NumberRows();
}

void TFormFolders::NumberRows() {
  for (int row = 0; row < StringGrid1->rowCount(); ++row) {
    auto* label = new QTableWidgetItem(ToQ(RowLabel(row)));
    // Labels can be neither selected nor edited, and SetRowEntry never writes this column, so
    // moving or deleting entries leaves the numbering in place.
    label->setFlags(Qt::ItemIsEnabled);
    label->setBackground(kFixedCellColor);
    StringGrid1->setItem(row, kLabelColumn, label);
  }
}

void TFormFolders::LoadGrid() {
  const FavouritesList list = LoadFavourites(FavouritesFileName(basePath_, Kind()));
  // entries_ keeps the number of rows read from the file, and AddDroppedPath uses it as the first
  // free row.
  entries_ = static_cast<int>(list.size());
  // GridRowsFor picks the size from the entry count and the current size, and the entries are then
  // written from row 0 down.
  SetRowCount(GridRowsFor(entries_, RowCount()));
  for (int i = 0; i < entries_; ++i) SetRowEntry(i, list[static_cast<std::size_t>(i)]);
}

void TFormFolders::SetDroppedPath(const QString& path) { droppedPath_ = path; }

FavouriteEntry TFormFolders::RowEntry(int row) const {
  return {FromQ(Cell(*StringGrid1, row, kAliasColumn)),
          FromQ(Cell(*StringGrid1, row, kPathColumn))};
}

void TFormFolders::SetRowEntry(int row, const FavouriteEntry& entry) {
  StringGrid1->setItem(row, kAliasColumn, new QTableWidgetItem(ToQ(entry.alias)));
  StringGrid1->setItem(row, kPathColumn, new QTableWidgetItem(ToQ(entry.path)));
}

void TFormFolders::SaveGrid() {
  std::vector<FavouriteEntry> rows;
  // Every row is read, empty ones included; KeptRows decides which of them reach the file.
  for (int row = 0; row < StringGrid1->rowCount(); ++row) rows.push_back(RowEntry(row));
  SaveFavourites(FavouritesFileName(basePath_, Kind()), KeptRows(rows));
}

// A save that fails keeps the window open with its edits, and says why.
void TFormFolders::BitBtn1Click() {
  try {
    SaveGrid();
  } catch (const EWriteError& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
    return;
  }
  // With closePending_ cleared, closeEvent lets any later close through without a question.
  closePending_ = false;
  accept();
}

void TFormFolders::BitBtn2Click() {
  // Answering no leaves the dialog open with its edits.
  if (!AskYesNo(QStringLiteral("\u00BF cancelar modificaciones y salir ?"), this)) return;
  closePending_ = false;
  // The base reject is called directly, because the override would come back here and ask again.
  QDialog::reject();
}

// Escape and every other rejection go through the same question as "Cancelar".
void TFormFolders::reject() { BitBtn2Click(); }

// The close box asks its own question; the base class would reject through
// "Cancelar" and ask a second one.
void TFormFolders::closeEvent(QCloseEvent* event) {
  // Once "OK" or "Cancelar" has run, closePending_ is false and the window closes without asking.
  if (closePending_ && !AskYesNo(QStringLiteral("\u00BF salir sin modificar ?"), this)) {
    event->ignore();
    return;
  }
  closePending_ = false;
  QDialog::reject();
  event->accept();
}

void TFormFolders::MoveCurrentRow(int step) {
  // currentRow is -1 when no row is current, and the check below then ends the move.
  const int row = StringGrid1->currentRow();
  const int other = row + step;
  // A move past either end does nothing: from row 0 with a step of -1, other is -1.
  if (row < 0 || other < 0 || other >= StringGrid1->rowCount()) return;
  const FavouriteEntry moved = RowEntry(row);
  SetRowEntry(row, RowEntry(other));
  SetRowEntry(other, moved);
  // The selection follows the moved entry, so repeated clicks keep moving the same one.
  StringGrid1->setCurrentCell(other, StringGrid1->currentColumn());
}

void TFormFolders::BtnUpClick() { MoveCurrentRow(-1); }

void TFormFolders::BtnDownClick() { MoveCurrentRow(1); }

void TFormFolders::SpeedButton1Click() {
  const int row = StringGrid1->currentRow();
  if (row < 0) return;
  if (!AskYesNo(QStringLiteral("Eliminar:\n") + Cell(*StringGrid1, row, kAliasColumn), this))
    return;
  DeleteRow(row);
}

void TFormFolders::DeleteRow(int row) {
  const int last = StringGrid1->rowCount() - 1;
  // Each later entry moves up one row and the last row is blanked, so the grid keeps its size:
  // deleting row 2 of rows 0 to 4 copies rows 3 and 4 into rows 2 and 3 and clears row 4.
  for (int r = row; r < last; ++r) SetRowEntry(r, RowEntry(r + 1));
  SetRowEntry(last, {});
}

void TFormFolders::StringGrid1DblClick() {
  const int row = StringGrid1->currentRow();
  if (row < 0) return;
  // The list mode decides which chooser opens for the double-clicked row.
  if (foldersMode_)
    ChooseFolder(row);
  else
    ChooseProgram(row);
}

// A folder typed in the chooser that does not exist yet is created when the
// user agrees; nothing is put in the row otherwise.
void TFormFolders::ChooseFolder(int row) {
  const QString current = Cell(*StringGrid1, row, kPathColumn);
  const std::optional<QString> folder =
      Dialogs::Current().ChooseDirectory(current.isEmpty() ? AppDir(basePath_) : current, this);
  if (!folder) return;
  if (!QFileInfo(*folder).isDir()) {
    if (!AskYesNo(QStringLiteral("La carpeta ") + *folder +
                      QStringLiteral(" no existe \u00BF desea crearla ahora ?"),
                  this))
      return;
    // mkpath also creates any missing parent folders.
    if (!QDir().mkpath(*folder)) {
      ShowMessageBox(QStringLiteral("No se pudo crear la carpeta ") + *folder, MessageType::Error,
                     this);
      return;
    }
  }
  StringGrid1->setItem(row, kPathColumn, new QTableWidgetItem(*folder));
}

void TFormFolders::ChooseProgram(int row) {
  const QString current = Cell(*StringGrid1, row, kPathColumn);
  // An empty cell proposes the base path's folder with a trailing slash; a filled cell proposes
  // the stored file as an absolute path.
  const QString proposed = current.isEmpty() ? AppDir(basePath_) + QLatin1Char('/')
                                             : QFileInfo(current).absoluteFilePath();
  const std::optional<QString> file = Dialogs::Current().ChooseOpenFile(
      QStringLiteral("Seleccione aplicaci\u00F3n a ejecutar"), proposed,
      QStringLiteral("Todos los Ficheros (*);;Accesos Directos (*.desktop)"), this);
  // A cancelled chooser leaves the row as it was.
  if (file) StringGrid1->setItem(row, kPathColumn, new QTableWidgetItem(*file));
}

void TFormFolders::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The strip keeps its height across the top and the grid fills the rest of the window.
  Panel1->setGeometry(0, 0, width(), kPanelHeight);
  StringGrid1->setGeometry(0, kPanelHeight, width(), height() - kPanelHeight);
}

// The grid lays out its viewport only once it is shown, after the window's
// own first resize: the path column follows the viewport, not the window.
bool TFormFolders::eventFilter(QObject* watched, QEvent* event) {
  if (watched == StringGrid1->viewport() && event->type() == QEvent::Resize) FitPathColumn();
  return QDialog::eventFilter(watched, event);
}

void TFormFolders::FitPathColumn() {
  const int others =
      StringGrid1->columnWidth(kLabelColumn) + StringGrid1->columnWidth(kAliasColumn);
  // The path column gets what the viewport leaves after the other two columns and 15 pixels, and
  // never less than zero: a 820-pixel viewport with 30 + 215 already taken gives it 560.
  StringGrid1->setColumnWidth(kPathColumn,
                              std::max(0, StringGrid1->viewport()->width() - 15 - others));
}

void TFormFolders::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dropped path is added only after the base show, once the grid is on screen, and only once,
  // because AddDroppedPath clears it.
  if (!droppedPath_.isEmpty()) AddDroppedPath();
}

// The dropped path goes to the first row after the entries; a full grid grows
// rather than losing it.
void TFormFolders::AddDroppedPath() {
  // The delete button is hidden while a dropped path is being added.
  SpeedButton1->hide();
  SetRowCount(GridRowsFor(entries_, RowCount(), true));
  // Whether the path names a file is passed on to EntryForDroppedPath together with the list kind.
  const bool isFile = QFileInfo(droppedPath_).isFile();
  SetRowEntry(entries_, EntryForDroppedPath(FromQ(droppedPath_), Kind(), isFile));
  // The alias cell of the new row becomes current and gets focus, ready for typing.
  StringGrid1->setCurrentCell(entries_, kAliasColumn);
  droppedPath_.clear();
  activateWindow();
  StringGrid1->setFocus();
}

}  // namespace rz
