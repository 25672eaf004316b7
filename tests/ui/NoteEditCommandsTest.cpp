/*
 * Exercises the edit commands of a note's text on one shown note with a fixed clock: sorting
 * lines, inserting the time, clipboard buttons, opening and saving files, dropped files and the
 * right-click menu. Select places a selection by editor position, Press clicks a column button,
 * and Menu raises the text's menu by emitting its request signal and triggers an action found by
 * object name. File dialogs, yes/no and three-way questions are answered from ScriptedDialogs
 * queues, and dialogs.shown records every box in order, which the file tests index into.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include <fstream>
#include <string>

#include "core/dates/Clock.h"
#include "support/Children.h"
#include "support/ColumnButton.h"
#include "support/NoteEditor.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "ui/common/AppState.h"
#include "ui/common/Screen.h"
#include "ui/notes/NoteEditCommands.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/NoteTextView.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

class NoteEditing : public ::testing::Test {
 protected:
  // dir is declared before state, so the temp directory exists when state is built from it.
  NoteEditing() : state(dir.File("rezur")) {
    SetTestScreenSize(QSize(1024, 768));
    SetTestNow(EncodeDate(2007, 12, 25) + EncodeTime(9, 5, 3));
    note = manager.AddNewNote();
    note->show();
    // The editor is fetched once; the tests then read and select text in it.
    memo = test::NoteEditor(note);
  }
  ~NoteEditing() override {
    SetTestScreenSize(std::nullopt);
    SetTestNow(std::nullopt);
  }

  void Select(int from, int to) {
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(from);
    // The anchor stays at from and the cursor moves to to; equal values leave an empty selection.
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
  }
  // A button of the note's column, pressed.
  void Press(const char* button) { test::ClickColumnButton(note, button); }
  // An item of the text's menu, chosen after a right click.
  void Menu(const char* item) {
    // Emitting the request builds the menu without a real mouse event; closing it afterwards
    // leaves the next call a fresh one.
    emit memo->customContextMenuRequested(QPoint(10, 10));
    auto* menu = test::Child<QMenu>(note, "PopupMenu1");
    menu->findChild<QAction*>(item)->trigger();
    menu->close();
  }
  std::string WriteFile(const char* name, const std::string& bytes) {
    const std::string path = dir.File(name);
    // Binary mode writes the bytes as given, keeping lone \r and embedded NUL.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file byte for byte, so line endings can be compared exactly.
    return {std::istreambuf_iterator<char>(in), {}};
  }

  test::TempDir dir;
  AppState state;
  test::ScriptedDialogs dialogs;
  NoteManager manager{state};
  TFormNewRezur* note = nullptr;
  QPlainTextEdit* memo = nullptr;
};

TEST_F(NoteEditing, SortsSelectedLinesIgnoringCase) {
  struct Case {
    std::string text;
    int from, to;
    std::string expected;
  };
  // Editor positions count a line break as one character, so 19 ends the 21-byte first text. Lines
  // compare without case (banana, Manzana, pera), and each sorted line ends in \r\n. In the partly
  // selected case, 2..14 covers "pera" to the end of "Manzana", and the original break before
  // "fin" stays. An empty selection changes nothing.
  const Case cases[] = {
      {"pera\r\nManzana\r\nbanana", 0, 19, "banana\r\nManzana\r\npera\r\n"},
      {"pera\r\nManzana\r\nbanana\r\n", 0, 20, "banana\r\nManzana\r\npera\r\n"},
      {"x pera\r\nManzana\r\nfin", 2, 14, "x Manzana\r\npera\r\n\r\nfin"},  // partly selected
      {"una", 0, 3, "una\r\n"},
      {"\r\npera\r\n\r\nManzana", 0, 14, "\r\n\r\nManzana\r\npera\r\n"},  // blank lines stay
      {"sin seleccion", 4, 4, "sin seleccion"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    note->SetMemoText(c.text);
    Select(c.from, c.to);
    Press("Btnsort");
    EXPECT_EQ(note->MemoText(), c.expected);
  }
}

TEST_F(NoteEditing, InsertedTimeReplacesTheSelectionAndOneUndoRestoresIt) {
  note->SetMemoText("hora: XX fin");
  // 6..8 selects "XX", which the time replaces.
  Select(6, 8);
  Menu("InsertarHorahhmm1");
  EXPECT_EQ(note->MemoText(), "hora: 09:05:03 fin");
  // A single undo takes the whole insertion back.
  Press("BtnUndo");
  EXPECT_EQ(note->MemoText(), "hora: XX fin");
  Select(0, 0);
  // Date and time go in at position 0, with nothing added after them.
  Menu("InsertarFechayHoraactualddmmmaahhmm1");
  EXPECT_EQ(note->MemoText(), "25/Dic/07  09:05:03hora: XX fin");
}

TEST_F(NoteEditing, ClipboardButtons) {
  note->SetMemoText("uno dos");
  Select(0, 3);
  Press("BtnCortar");
  EXPECT_EQ(QApplication::clipboard()->text(), "uno");
  EXPECT_EQ(note->MemoText(), " dos");
  // After SpeedButton1 the copy takes the whole remaining text " dos".
  Press("SpeedButton1");
  Press("BtnCopiar");
  EXPECT_EQ(QApplication::clipboard()->text(), " dos");
  Select(4, 4);
  // Position 4 is the end of " dos", so the paste appends.
  Press("BtnPegar");
  EXPECT_EQ(note->MemoText(), " dos dos");
}

TEST_F(NoteEditing, OpensTextFilesAndRefusesOthersKeepingTheText) {
  note->SetMemoText("antes");
  // One answer per press: a text file with mixed line endings, a binary file with a NUL, a missing
  // file and a cancel.
  dialogs.chosen = {QString::fromStdString(WriteFile("a.txt", "uno\rdos\nTres\r\n")),
                    QString::fromStdString(WriteFile("b.bin", std::string("a\0b", 3))),
                    QString::fromStdString(dir.File("missing.txt")), QString()};
  Press("BtnAbirFichero");
  // Lone \r and lone \n both become \r\n.
  EXPECT_EQ(note->MemoText(), "uno\r\ndos\r\nTres\r\n");
  note->SetMemoText("antes");
  Press("BtnAbirFichero");
  Press("BtnAbirFichero");
  Press("BtnAbirFichero");  // cancelled
  EXPECT_EQ(note->MemoText(), "antes");
  // The shown boxes are press 1's file dialog (0), press 2's dialog and refusal (1, 2), press 3's
  // dialog and refusal (3, 4) and press 4's dialog (5).
  ASSERT_EQ(dialogs.shown.size(), 6);  // four file dialogs, two refusals
  EXPECT_TRUE(dialogs.shown[2].startsWith("No se puede leer"));
  EXPECT_TRUE(dialogs.shown[4].startsWith("No se puede leer"));
}

TEST_F(NoteEditing, SavingOverAFileOnlyWhenTheAnswerIsYes) {
  const std::string path = WriteFile("out.txt", "viejo");
  note->SetMemoText("linea 1\r\nlinea 2");
  // Both No and Cancel leave the old bytes.
  for (const Answer answer : {Answer::No, Answer::Cancel}) {
    dialogs.chosen = {QString::fromStdString(path)};
    dialogs.threeWay = {answer};
    Press("BtnGuardarFichero");
    EXPECT_EQ(ReadFile(path), "viejo");
  }
  dialogs.chosen = {QString::fromStdString(path)};
  dialogs.threeWay = {Answer::Yes};
  Press("BtnGuardarFichero");
  EXPECT_EQ(ReadFile(path), "linea 1\r\nlinea 2");
  // The overwrite question is the last box shown.
  EXPECT_TRUE(dialogs.shown.last().startsWith("Sobreescribir fichero, "));

  // A folder that does not exist makes the write fail and be reported.
  dialogs.chosen = {QString::fromStdString(dir.File("no/such/folder/x.txt"))};
  Press("BtnGuardarFichero");
  EXPECT_TRUE(dialogs.shown.last().startsWith("Unable to write to"));
}

TEST_F(NoteEditing, DroppedFilesAskOnceAboutTheFirst) {
  note->SetMemoText("antes");
  auto* commands = note->findChild<NoteEditCommands*>();
  ASSERT_TRUE(commands);
  const QStringList files{QString::fromStdString(WriteFile("1.txt", "primero")),
                          QString::fromStdString(WriteFile("2.txt", "segundo")),
                          QString::fromStdString(dir.File(""))};
  dialogs.answers = {false};
  // The answer is no, so the text stays.
  commands->DropFiles(files);
  EXPECT_EQ(note->MemoText(), "antes");
  dialogs.answers = {true};
  commands->DropFiles(files);
  EXPECT_EQ(note->MemoText(), "primero");
  // One question per drop, and only the first file is copied.
  EXPECT_EQ(dialogs.shown.count("copiar el contenido del fichero en rezur"), 2);

  dialogs.answers = {true};
  commands->DropFiles({QString::fromStdString(dir.File(""))});  // a folder
  EXPECT_EQ(note->MemoText(), "primero");
  EXPECT_TRUE(dialogs.shown.last().startsWith("No se puede leer"));
}

// A right click goes through the note's window as the window system hands it
// over, the press and the menu request it sets off: the first one makes the
// editor, later ones land in it. Each opens the text's menu.
TEST_F(NoteEditing, TheRightButtonOpensTheTextsMenu) {
  // A note just shown, with no editor yet, and the fixture's note, whose editor already exists.
  TFormNewRezur* fresh = manager.AddNewNote();
  fresh->show();
  for (TFormNewRezur* target : {fresh, note}) {
    auto* view = test::Child<NoteTextView>(target, "Memo1");
    SCOPED_TRACE(view->HasEditor() ? "in the editor" : "making the editor");
    const QPoint spot = view->mapTo(target, view->rect().center());
    // Sent to the window handle, so the click takes the window system's route into the note.
    QTest::mouseClick(target->windowHandle(), Qt::RightButton, {}, spot);
    auto* menu = test::Child<QMenu>(target, "PopupMenu1");
    ASSERT_NE(menu, nullptr);
    // The menu may open after the event returns, so the check retries until it is visible.
    QTRY_VERIFY(menu->isVisible());
    EXPECT_TRUE(view->HasEditor());
    menu->close();
  }
}

}  // namespace
}  // namespace rz
