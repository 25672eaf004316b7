/*
 * Tests of the two launcher windows and of the toolbar paths that open them. TFormFolders edits a
 * list in a grid; TFormOpenFolder pops up a list and opens the chosen entry. Each list is stored
 * as "alias|path" lines ending in CRLF, in rezur.fol for folders and rezur.ese for programs,
 * inside a temporary folder. OpenedUrls records the files the desktop is asked to open, and
 * WriteScript's scripts report the folder they ran in through $LAUNCH_OUT, so starts can be
 * observed. ScriptedDialogs supplies the user's answers and records each message shown.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QCursor>
#include <QDesktopServices>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <filesystem>
#include <functional>

#include "core/launcher/FavouritesList.h"
#include "core/options/Options.h"
#include "platform/ProgramRunner.h"
#include "support/Children.h"
#include "support/MouseEvents.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "ui/app/TFormMain.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/launcher/TFormFolders.h"
#include "ui/launcher/TFormOpenFolder.h"
#include "ui/launcher/ToolbarDrops.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

using test::Child;
using test::ReadBytes;
using test::WriteBytes;

// What the desktop was asked to open, instead of opening it.
class OpenedUrls : public QObject {
  Q_OBJECT
 public:
  // Registering a handler for the "file" scheme routes QDesktopServices file URLs to the slot
  // named "open" instead of the desktop. The handler is removed on destruction so later tests are
  // not affected. The slot is found by name through the meta-object, which is why the class has
  // Q_OBJECT and the file includes its moc output.
  OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
  ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  QStringList paths;
 public slots:
  void open(const QUrl& url) { paths << url.toLocalFile(); }
};

// Builds count entries in the stored format. For example, Lines(2, "/x") gives
// "e0|/x/d0\r\ne1|/x/d1\r\n", so a saved file can be compared byte for byte.
std::string Lines(int count, const std::string& folder) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "e" + std::to_string(i) + "|" + folder + "/d" + std::to_string(i) + "\r\n";
  return text;
}

// A script that writes its working folder to the file named in $LAUNCH_OUT.
void WriteScript(const std::string& path) {
  // The mode bits let the script be run directly as a program.
  WriteBytes(path, "#!/bin/sh\npwd > \"$LAUNCH_OUT\"\n");
  ::chmod(path.c_str(), 0755);
}

class LauncherWindowsTest : public ::testing::Test {
 protected:
  LauncherWindowsTest() { SetTestScreenSize(QSize(1024, 768)); }
  // Editors and pop-ups left open are collected into QPointers before any is deleted. If deleting
  // one also destroys another, that pointer becomes null and deleting it does nothing. The toolbar
  // goes next, and only then is the test screen size cleared.
  ~LauncherWindowsTest() override {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TFormFolders*>(w) || qobject_cast<TFormOpenFolder*>(w)) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
    form.reset();
    SetTestScreenSize(std::nullopt);
  }

  std::string Base() const { return dir.File("rezur"); }
  std::string Folders() const { return dir.File("rezur.fol"); }
  std::string Programs() const { return dir.File("rezur.ese"); }

  // The bool selects the folders list (true) or the programs list (false). The editor is not
  // shown; the caller shows it when needed, and the fixture deletes any that is left.
  TFormFolders* Editor(bool folders) {
    auto* editor = new TFormFolders(Base());
    editor->SetListMode(folders);
    editor->LoadGrid();
    return editor;
  }
  // Builds the modal pop-up for one list, fills it, applies the stored sort order and shows it, so
  // its keys and checkbox can be used at once.
  TFormOpenFolder* Popup(bool folders) {
    auto* popup = new TFormOpenFolder(Base());
    popup->SetLauncherMode(folders);
    popup->SetLauncherModal(true);
    popup->FillList();
    popup->ApplyStoredSortOrder();
    popup->show();
    return popup;
  }
  // The start options are written before AppState and the toolbar are built, so they take effect
  // from construction.
  TFormMain& Start(const StartOptions& options) {
    OptionsFile(Base()).WriteStartOptions(options);
    state = std::make_unique<AppState>(Base());
    form = std::make_unique<TFormMain>(*state);
    return *form;
  }
  template <typename T>
  static T* Open() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<T*>(w); found && found->isVisible()) return found;
    return nullptr;
  }

  test::TempDir dir;
  test::ScriptedDialogs dialogs;
  std::unique_ptr<AppState> state;
  std::unique_ptr<TFormMain> form;
};

// The row counts in these tests are entries plus 20, with at least 50: 50 entries give 70, none
// give 50, and 49 give 69. Rows 0 to 35 carry the labels 0 to 9 and then A to Z, and later rows
// have none.
TEST_F(LauncherWindowsTest, FiftyEntriesGrowTheGridToSeventyRowsAndAllAreSaved) {
  WriteBytes(Folders(), Lines(50, "/x"));
  TFormFolders* editor = Editor(true);
  auto* grid = Child<QTableWidget>(editor, "StringGrid1");
  EXPECT_EQ(editor->RowCount(), 70);
  EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("  0"));
  EXPECT_EQ(grid->item(35, 0)->text(), QStringLiteral("  Z"));
  EXPECT_EQ(grid->item(36, 0)->text(), QString());
  EXPECT_EQ(grid->item(49, 2)->text(), QStringLiteral("/x/d49"));
  Child<QPushButton>(editor, "BitBtn1")->click();
  EXPECT_EQ(ReadBytes(Folders()), Lines(50, "/x"));
}

// Only rows whose path is not blank are saved, in grid order and without the empty rows between
// them. Row 2 has a blank alias, so its path is saved as the alias too. Row 4's path is only a
// space, so the row is dropped.
TEST_F(LauncherWindowsTest, SavingKeepsRowsWithAPathAndClosesGaps) {
  TFormFolders* editor = Editor(false);
  EXPECT_EQ(editor->RowCount(), 50);
  auto* grid = Child<QTableWidget>(editor, "StringGrid1");
  const auto put = [grid](int row, const char* alias, const char* path) {
    grid->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(alias)));
    grid->setItem(row, 2, new QTableWidgetItem(QString::fromUtf8(path)));
  };
  put(0, "M\u00FAsica", "/m\u00FAsica");
  put(2, "  ", "/sin alias");
  put(4, "Sin ruta", " ");
  put(48, "\u00DAltima", "/\u00FAltima");
  Child<QPushButton>(editor, "BitBtn1")->click();
  EXPECT_EQ(ReadBytes(Programs()),
            "M\xFAsica|/m\xFAsica\r\n/sin alias|/sin alias\r\n\xDAltima|/\xFAltima\r\n");
}

// Moving A down makes row 1 current, so the delete question names A. The first "No" keeps it and
// the second answer deletes it. Up on the first row and Down on the last row (48) do nothing,
// which leaves B and C to be saved.
TEST_F(LauncherWindowsTest, RowsMoveAndAreDeletedAfterTheQuestion) {
  WriteBytes(Folders(), "A|/a\r\nB|/b\r\nC|/c\r\n");
  TFormFolders* editor = Editor(true);
  auto* grid = Child<QTableWidget>(editor, "StringGrid1");
  grid->setCurrentCell(0, 1);
  Child<QToolButton>(editor, "BtnUp")->click();  // the first row stays
  Child<QToolButton>(editor, "BtnDown")->click();
  EXPECT_EQ(grid->currentRow(), 1);
  dialogs.answers = {false, true};
  Child<QPushButton>(editor, "SpeedButton1")->click();
  Child<QPushButton>(editor, "SpeedButton1")->click();
  EXPECT_EQ(dialogs.shown,
            QStringList({QStringLiteral("Eliminar:\nA"), QStringLiteral("Eliminar:\nA")}));
  grid->setCurrentCell(48, 1);
  Child<QToolButton>(editor, "BtnDown")->click();  // the last row stays
  EXPECT_EQ(grid->currentRow(), 48);
  Child<QPushButton>(editor, "BitBtn1")->click();
  EXPECT_EQ(ReadBytes(Folders()), "B|/b\r\nC|/c\r\n");
}

TEST_F(LauncherWindowsTest, ClosingWithoutOkAsksAndNeverSaves) {
  WriteBytes(Folders(), "A|/a\r\n");
  QPointer<TFormFolders> editor = Editor(true);
  editor->show();
  Child<QTableWidget>(editor, "StringGrid1")->item(0, 1)->setText(QStringLiteral("Cambiado"));
  // The three answers go to the close box, the cancel button and Esc, in that order. Only the
  // last, "Yes", lets the editor close.
  dialogs.answers = {false, false, true};
  editor->close();  // the close box: "No" keeps the window and its edits
  EXPECT_TRUE(editor->isVisible());
  Child<QPushButton>(editor, "BitBtn2")->click();
  EXPECT_TRUE(editor->isVisible());
  QTest::keyClick(Child<QTableWidget>(editor, "StringGrid1"), Qt::Key_Escape);
  EXPECT_TRUE(editor.isNull() || !editor->isVisible());
  EXPECT_EQ(dialogs.shown,
            QStringList({QStringLiteral("\u00BF salir sin modificar ?"),
                         QStringLiteral("\u00BF cancelar modificaciones y salir ?"),
                         QStringLiteral("\u00BF cancelar modificaciones y salir ?")}));
  EXPECT_EQ(ReadBytes(Folders()), "A|/a\r\n");
}

// Each way out of an edited grid must ask exactly its own question once. "Yes" must close the
// editor without writing the file.
TEST_F(LauncherWindowsTest, EachWayOutAsksOnceAndYesClosesWithoutSaving) {
  const QString quit = QStringLiteral("\u00BF salir sin modificar ?");
  const QString cancel = QStringLiteral("\u00BF cancelar modificaciones y salir ?");
  const std::pair<QString, std::function<void(TFormFolders*)>> ways[] = {
      {quit, [](TFormFolders* editor) { editor->close(); }},
      {cancel, [](TFormFolders* editor) { Child<QPushButton>(editor, "BitBtn2")->click(); }},
      {cancel,
       [](TFormFolders* editor) {
         QTest::keyClick(Child<QTableWidget>(editor, "StringGrid1"), Qt::Key_Escape);
       }},
  };
  WriteBytes(Folders(), "A|/a\r\n");
  for (const auto& [question, leave] : ways) {
    QPointer<TFormFolders> editor = Editor(true);
    editor->show();
    Child<QTableWidget>(editor, "StringGrid1")->item(0, 1)->setText(QStringLiteral("Cambiado"));
    dialogs.shown.clear();
    dialogs.answers = {true};
    leave(editor);
    EXPECT_EQ(dialogs.shown, QStringList({question}));
    EXPECT_TRUE(editor.isNull() || !editor->isVisible()) << question.toStdString();
  }
  EXPECT_EQ(ReadBytes(Folders()), "A|/a\r\n");
}

// The columns 30 and 215 wide and the path column up to 15 pixels short of the
// grid's right edge, from the first showing on.
TEST_F(LauncherWindowsTest, ThePathColumnFillsTheGridFromTheStart) {
  TFormFolders* editor = Editor(true);
  auto* grid = Child<QTableWidget>(editor, "StringGrid1");
  const auto columns = [grid] {
    return grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2);
  };
  editor->show();
  EXPECT_EQ(grid->columnWidth(0), 30);
  EXPECT_EQ(grid->columnWidth(1), 215);
  // The columns sum to the viewport width minus 15 both when the editor is first shown and after a
  // resize, so the path column is the one that stretches.
  EXPECT_EQ(columns(), grid->viewport()->width() - 15);
  editor->resize(1000, 300);
  EXPECT_EQ(columns(), grid->viewport()->width() - 15);
}

// The grid is built from the 49 stored entries, so it has 69 rows. The dropped file's folder, with
// a trailing slash, goes into row 49, right after them, with the folder's name as its alias. That
// row is made current, and the delete button is hidden.
TEST_F(LauncherWindowsTest, ADroppedFileAddsItsFolderAfterTheEntriesEvenInAFullGrid) {
  WriteBytes(Folders(), Lines(49, "/x"));
  WriteBytes(dir.File("informe.txt"), "x");
  TFormFolders* editor = Editor(true);
  editor->SetDroppedPath(QString::fromStdString(dir.File("informe.txt")));
  editor->show();
  auto* grid = Child<QTableWidget>(editor, "StringGrid1");
  EXPECT_EQ(editor->RowCount(), 69);
  EXPECT_EQ(grid->item(49, 2)->text(), QString::fromStdString(dir.Path() + "/"));
  EXPECT_EQ(grid->item(49, 1)->text(),
            QString::fromStdString(std::filesystem::path(dir.Path()).filename().string()));
  EXPECT_EQ(grid->currentRow(), 49);
  EXPECT_TRUE(Child<QPushButton>(editor, "SpeedButton1")->isHidden());
}

// The keys 0 to 9 and then A to Z map to entries 0 to 35, so 'C' is 10 + 2 = 12. Upper and lower
// case must open the same entry. '-' matches no entry and leaves the pop-up open. Each of the two
// rounds opens d12 once.
TEST_F(LauncherWindowsTest, FortyEntriesHavePrefixesAndTheKeyCOpensEntryTwelve) {
  WriteBytes(Folders(), Lines(40, dir.Path()));
  for (int i = 0; i < 40; ++i) std::filesystem::create_directory(dir.File("d" + std::to_string(i)));
  OpenedUrls opened;
  for (const char key : {'c', 'C'}) {
    QPointer<TFormOpenFolder> popup = Popup(true);
    auto* list = Child<QTreeWidget>(popup, "ListView1");
    ASSERT_EQ(list->topLevelItemCount(), 40);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("0)  e0"));
    EXPECT_EQ(list->topLevelItem(10)->text(0), QStringLiteral("A)  e10"));
    EXPECT_EQ(list->topLevelItem(35)->text(0), QStringLiteral("Z)  e35"));
    EXPECT_EQ(list->topLevelItem(36)->text(0), QStringLiteral("e36"));
    EXPECT_EQ(list->topLevelItem(12)->toolTip(0), QString::fromStdString(dir.File("d12")));
    EXPECT_LE(popup->frameGeometry().height(), 768 - 50);
    QTest::keyClick(list, '-');  // no entry: nothing
    EXPECT_TRUE(popup->isVisible());
    QTest::keyClick(list, key);
    EXPECT_TRUE(popup.isNull() || !popup->isVisible());
  }
  EXPECT_EQ(opened.paths, QStringList(2, QString::fromStdString(dir.File("d12"))));
}

TEST_F(LauncherWindowsTest, SortedByTypeKeysStillOpenTheirOwnEntries) {
  // Two entries are runnable scripts, and Ida points at a file that does not exist. With sort by
  // type on, the iconless Ida comes first but keeps its own "2)" label, so the keys still follow
  // file order. '1' starts Dos, and its reported folder shows it ran in its own folder.
  WriteScript(dir.File("uno.sh"));
  WriteScript(dir.File("dos.sh"));
  WriteBytes(Programs(), "Uno|" + dir.File("uno.sh") + "\r\nDos|" + dir.File("dos.sh") +
                             "\r\nIda|" + dir.File("ya no existe") + "\r\n");
  OptionsFile(Base()).WriteSortIcons(true);
  qputenv("LAUNCH_OUT", QByteArray::fromStdString(dir.File("out")));
  QPointer<TFormOpenFolder> popup = Popup(false);
  EXPECT_TRUE(Child<QCheckBox>(popup, "CheckBoxSortByType")->isChecked());
  auto* list = Child<QTreeWidget>(popup, "ListView1");
  EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("2)  Ida"));  // no icon comes first
  EXPECT_TRUE(list->topLevelItem(0)->icon(0).isNull());
  EXPECT_EQ(list->topLevelItem(0)->toolTip(0), QString::fromStdString(dir.File("ya no existe")));
  EXPECT_FALSE(list->topLevelItem(1)->icon(0).isNull());
  QTest::keyClick(list, '1');
  // The program runs as a separate process, so the test waits up to 10 seconds for its output
  // file.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ReadBytes(dir.File("out")).size() > 0; }, 10000));
  EXPECT_EQ(ReadBytes(dir.File("out")), dir.Path() + "\n");  // started in its own folder
  EXPECT_TRUE(popup.isNull() || !popup->isVisible());

  Popup(false);
  // Clearing the checkbox stores the setting at once and returns the list to file order, with Uno
  // first.
  Child<QCheckBox>(Open<TFormOpenFolder>(), "CheckBoxSortByType")->click();
  EXPECT_FALSE(OptionsFile(Base()).ReadSortIcons());
  EXPECT_EQ(Child<QTreeWidget>(Open<TFormOpenFolder>(), "ListView1")->topLevelItem(0)->text(0),
            QStringLiteral("0)  Uno"));
}

TEST_F(LauncherWindowsTest, DeletingAndRenamingRewriteTheListOnlyWhenItChanges) {
  WriteBytes(Programs(), "Uno|/a\r\n");
  TFormOpenFolder* popup = Popup(false);
  // The list file is removed after loading, so any write would recreate it. A rename to the same
  // text and a cancelled rename (empty input) must leave it absent.
  std::filesystem::remove(Programs());
  dialogs.inputs = {QStringLiteral("Uno"), QString()};
  popup->RenameItem(0);  // the same text
  popup->RenameItem(0);  // cancelled
  EXPECT_FALSE(std::filesystem::exists(Programs()));
  dialogs.inputs = {QStringLiteral("Nuevo")};
  popup->RenameItem(0);
  EXPECT_EQ(ReadBytes(Programs()), "Nuevo|/a\r\n");
  EXPECT_EQ(Child<QTreeWidget>(popup, "ListView1")->topLevelItem(0)->text(0),
            QStringLiteral("0)  Nuevo"));
  popup->DeleteItem(0);
  // Deleting the only entry rewrites the list as an empty file.
  EXPECT_EQ(ReadBytes(Programs()), "");
  EXPECT_EQ(Child<QTreeWidget>(popup, "ListView1")->topLevelItemCount(), 0);
}

// With autoMenus on, moving the mouse over BtnExplorer opens the pop-up and starts its close
// timer. The entry points to a folder two levels deep that does not exist.
TEST_F(LauncherWindowsTest, AMissingFolderIsCreatedOnlyWhenTheUserSaysYes) {
  WriteBytes(Folders(), "Falta|" + dir.File("nueva/carpeta") + "\r\n");
  StartOptions options;
  options.autoMenus = true;
  TFormMain& toolbar = Start(options);
  auto* button = Child<QToolButton>(&toolbar, "BtnExplorer");
  test::SendMouse(button, QEvent::MouseMove, button->mapToGlobal(QPoint(5, 5)), Qt::NoButton,
                  Qt::NoButton);
  QPointer<TFormOpenFolder> popup = Open<TFormOpenFolder>();
  ASSERT_TRUE(popup);
  auto* timer = Child<QTimer>(&toolbar, "TimerShowFormOpenFolder");
  EXPECT_TRUE(timer->isActive());
  OpenedUrls opened;
  // Cancel on the three-way question creates nothing and keeps the pop-up open. It also stops the
  // timer, so the pop-up stays until the user acts.
  dialogs.threeWay = {Answer::Cancel};
  QTest::keyClick(Child<QTreeWidget>(popup, "ListView1"), '0');
  EXPECT_EQ(dialogs.shown.last(),
            QString::fromStdString("la carpeta: " + dir.File("nueva/carpeta") +
                                   "\nNo existe \u00BF desea crearla ahora ?"));
  EXPECT_TRUE(popup->isVisible());
  EXPECT_FALSE(timer->isActive());  // a hover pop-up no longer closes by itself
  EXPECT_FALSE(std::filesystem::exists(dir.File("nueva")));
  dialogs.threeWay = {Answer::Yes};
  // Yes creates both missing levels, opens the new folder and closes the pop-up.
  QTest::keyClick(Child<QTreeWidget>(popup, "ListView1"), '0');
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("nueva/carpeta")));
  EXPECT_EQ(opened.paths, QStringList(QString::fromStdString(dir.File("nueva/carpeta"))));
  EXPECT_TRUE(popup.isNull() || !popup->isVisible());
}

TEST_F(LauncherWindowsTest, AHoverPopupClosesOnceThePointerHasLeftIt) {
  StartOptions options;
  options.autoMenus = true;
  TFormMain& toolbar = Start(options);
  auto* button = Child<QToolButton>(&toolbar, "BtnExec");
  // The point (width, height) is the button's far corner, just past its last pixel. The timer tick
  // must still treat it as inside the button.
  const QPoint onButton = button->mapToGlobal(QPoint(button->width(), button->height()));
  QCursor::setPos(onButton);
  test::SendMouse(button, QEvent::MouseMove, onButton, Qt::NoButton, Qt::NoButton);
  QPointer<TFormOpenFolder> popup = Open<TFormOpenFolder>();
  ASSERT_TRUE(popup);
  // The pop-up opens at the toolbar's left edge, right below its bottom.
  EXPECT_EQ(popup->pos(), QPoint(toolbar.x(), toolbar.y() + toolbar.height()));
  test::Tick(&toolbar, "TimerShowFormOpenFolder");
  EXPECT_TRUE(popup->isVisible());  // the button's edge still counts
  // Once the cursor is away from both the button and the pop-up, the next tick closes the pop-up.
  QCursor::setPos(900, 700);
  test::Tick(&toolbar, "TimerShowFormOpenFolder");
  EXPECT_TRUE(popup.isNull() || !popup->isVisible());
}

// A right press on the exec button opens the editor of the program list and no pop-up.
TEST_F(LauncherWindowsTest, ARightClickOpensTheEditorOfThatList) {
  TFormMain& toolbar = Start(StartOptions{});
  auto* button = Child<QToolButton>(&toolbar, "BtnExec");
  test::Press(button, button->mapToGlobal(QPoint(3, 3)), Qt::RightButton);
  TFormFolders* editor = Open<TFormFolders>();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->windowTitle(), QStringLiteral("Ejecutables Preferidos"));
  EXPECT_EQ(Open<TFormOpenFolder>(), nullptr);
}

// The folders button is hidden, so a drop at its place must neither create a note nor open an
// editor.
TEST_F(LauncherWindowsTest, DropsActOnTheButtonUnderThePointerEdgesIncluded) {
  StartOptions options;
  options.foldersButtonVisible = false;
  TFormMain& toolbar = Start(options);
  auto* drops = toolbar.findChild<ToolbarDrops*>();
  ASSERT_TRUE(drops);
  WriteBytes(dir.File("texto.txt"), "Canci\xC3\xB3n\r\nsegunda");
  WriteBytes(dir.File("binario"), std::string("\x7F"
                                              "ELF\x00\x00",
                                              6));
  const QString text = QString::fromStdString(dir.File("texto.txt"));
  auto* nuevo = Child<QToolButton>(&toolbar, "BtnNuevo");
  auto* explorer = Child<QToolButton>(&toolbar, "BtnExplorer");
  drops->DropAt(text, explorer->mapToGlobal(QPoint(3, 3)));  // hidden: nothing
  EXPECT_EQ(toolbar.Notes().CountNotes(), 0);
  EXPECT_EQ(Open<TFormFolders>(), nullptr);

  // A text file dropped on BtnNuevo's far corner becomes a new note whose memo holds the file's
  // text.
  drops->DropAt(text, nuevo->mapToGlobal(QPoint(nuevo->width(), nuevo->height())));
  ASSERT_EQ(toolbar.Notes().CountNotes(), 1);
  EXPECT_EQ(toolbar.Notes().Windows()[0]->MemoText(), "Canci\xF3n\r\nsegunda");

  // The binary file still creates a note, with a message that it is not a text file, and the
  // note's memo is not empty.
  drops->DropAt(QString::fromStdString(dir.File("binario")), nuevo->mapToGlobal(QPoint(1, 1)));
  ASSERT_EQ(toolbar.Notes().CountNotes(), 2);
  EXPECT_TRUE(dialogs.shown.last().contains(QStringLiteral("no es un archivo de texto")));
  EXPECT_FALSE(toolbar.Notes().Windows()[1]->MemoText().empty());  // its first line stays

  auto* exec = Child<QToolButton>(&toolbar, "BtnExec");
  // A drop on the exec button's top-right corner opens the program editor with the file as row 0
  // and the file name as its alias.
  drops->DropAt(text, exec->mapToGlobal(QPoint(exec->width(), 0)));
  TFormFolders* editor = Open<TFormFolders>();
  ASSERT_TRUE(editor);
  EXPECT_EQ(Child<QTableWidget>(editor, "StringGrid1")->item(0, 2)->text(), text);
  EXPECT_EQ(Child<QTableWidget>(editor, "StringGrid1")->item(0, 1)->text(),
            QStringLiteral("texto.txt"));
}

TEST_F(LauncherWindowsTest, HostileNamesAreStartedExactlyAsNamed) {
  // The folder and script names contain spaces, quotes, a newline, command substitutions,
  // backticks and a leading dash.
  const std::string folder = dir.File("a b;$(touch PWNED)'\"\n`touch PWNED2`");
  std::filesystem::create_directory(folder);
  const std::string script = folder + "/-x; rm -rf . $(touch PWNED3).sh";
  WriteScript(script);
  qputenv("LAUNCH_OUT", QByteArray::fromStdString(dir.File("out")));
  // Started with its exact path, the script must report its own folder. None of the files its name
  // spells may appear, and it must still exist, since nothing in its name ran.
  StartProgramEntry(QString::fromStdString(script));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ReadBytes(dir.File("out")).size() > 0; }, 10000));
  EXPECT_EQ(ReadBytes(dir.File("out")), folder + "\n");
  // Nothing but the script ran: no shell made the files its name spells.
  for (const std::string& place : {dir.Path(), folder, std::filesystem::current_path().string()})
    for (const char* made : {"PWNED", "PWNED2", "PWNED3"})
      EXPECT_FALSE(std::filesystem::exists(place + "/" + made)) << place << "/" << made;
  EXPECT_TRUE(std::filesystem::exists(script));

  // A file that is not executable goes to the desktop handler with its exact path.
  OpenedUrls opened;
  WriteBytes(folder + "/-nota;$(x).txt", "x");
  StartProgramEntry(QString::fromStdString(folder + "/-nota;$(x).txt"));
  EXPECT_EQ(opened.paths, QStringList(QString::fromStdString(folder + "/-nota;$(x).txt")));
  // A path that does not exist must throw EExecAppError, whose text starts with the not-found
  // message.
  try {
    StartProgramEntry(QString::fromStdString(dir.File("no existe")));
    ADD_FAILURE() << "a missing file was started";
  } catch (const EExecAppError& error) {
    EXPECT_TRUE(error.Text().startsWith(QStringLiteral("No existe el archivo o la carpeta")));
  }
}

}  // namespace
}  // namespace rz

#include "LauncherWindowsTest.moc"
