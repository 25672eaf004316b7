/*
 * Wires the column's text commands to the editor that NoteTextView::Editor() returns at each
 * click. It also builds a right-click menu for inserting dates and times, and handles opening,
 * saving and dropping text files. HookInto runs on every editorMade, installing the context menu
 * and filtering the editor's viewport; the note window is filtered as well, so file drops on
 * either reach eventFilter. Opened text goes through WithCrLf into SetMemoText, and saved text
 * comes from MemoText through DetectableBytes into a QSaveFile.
 */
#include "ui/notes/NoteEditCommands.h"

#include <QCollator>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextBlock>
#include <QUrl>

#include <algorithm>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/errors/Errors.h"
#include "core/text/TextDetect.h"
#include "core/text/TextFile.h"
#include "ui/common/Dialogs.h"
#include "ui/common/TextCodec.h"
#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/NoteTextView.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/widgets/ObjectName.h"

namespace rz {
namespace {

const QString kOpenFilter = QStringLiteral("Ficheros de texto  (*.txt)");
const QString kSaveFilter = QStringLiteral("Ficheros de texto (*.txt)");

// Lone CR or LF characters become CR LF, as the text area keeps its lines.
std::string WithCrLf(const std::string& text) {
  std::string lines;
  // The result is never shorter than the input.
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines += "\r\n";
      // A CR LF pair is consumed as one break; for example "a\rb\nc\r\n" becomes
      // "a\r\nb\r\nc\r\n".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      lines += c;
    }
  }
  return lines;
}

}  // namespace

NoteEditCommands::NoteEditCommands(TFormNewRezur& note, NoteButtonColumn& column,
                                   NoteTextView& memo)
    : QObject(&note), note_(note), memo_(memo) {
  // Makes a slot that looks up the editor at click time, so a newly made editor is the one used.
  const auto onEditor = [this](void (QPlainTextEdit::*command)()) {
    return [this, command] { (memo_.Editor().*command)(); };
  };
  connect(&column, &NoteButtonColumn::selectAllClicked, this, onEditor(&QPlainTextEdit::selectAll));
  connect(&column, &NoteButtonColumn::copyClicked, this, onEditor(&QPlainTextEdit::copy));
  connect(&column, &NoteButtonColumn::pasteClicked, this, onEditor(&QPlainTextEdit::paste));
  connect(&column, &NoteButtonColumn::cutClicked, this, onEditor(&QPlainTextEdit::cut));
  connect(&column, &NoteButtonColumn::undoClicked, this, onEditor(&QPlainTextEdit::undo));
  connect(&column, &NoteButtonColumn::sortClicked, this,
          [this] { SortSelectedLines(memo_.Editor()); });
  connect(&column, &NoteButtonColumn::openFileClicked, this,
          &NoteEditCommands::BtnAbirFicheroClick);
  connect(&column, &NoteButtonColumn::saveFileClicked, this,
          &NoteEditCommands::BtnGuardarFicheroClick);
  // Runs again for each editor that is made.
  connect(&memo, &NoteTextView::editorMade, this, &NoteEditCommands::HookInto);
  // A file dropped on the text would otherwise go in as its path.
  note.setAcceptDrops(true);
  note.installEventFilter(this);
}

void NoteEditCommands::HookInto(QPlainTextEdit& editor) {
  // Replaces the editor's standard menu with this one.
  editor.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&editor, &QWidget::customContextMenuRequested, this,
          [this, &editor](QPoint at) { Menu().popup(editor.mapToGlobal(at)); });
  // Drops on the text land on the viewport, not on the editor.
  editor.viewport()->installEventFilter(this);
}

// The menu is made at the first right click: most notes never see it.
QMenu& NoteEditCommands::Menu() {
  // Built once and kept; parented to memo_, so it is deleted with it.
  if (PopupMenu1) return *PopupMenu1;
  PopupMenu1 = Named(new QMenu(&memo_), "PopupMenu1");
  // Names each action and connects its triggered signal to the handler.
  const auto item = [this](const char* name, const QString& caption, auto handler) {
    QAction* action = PopupMenu1->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, handler);
  };
  item("InsertarFechayHoraactualddmmmaahhmm1",
       QStringLiteral("Insertar Fecha y Hora actual (dd/mmm/aa   hh:mm:ss)"),
       [this] { InsertNow("dd/mmm/yy  hh:mm:ss"); });
  item("InsertarFecha1", QStringLiteral("Insertar Fecha (dd/mm/aa)"),
       [this] { emit typedDateRequested(QStringLiteral("dd/mm/yy")); });
  item("InsertarFechaddmmmaa1", QStringLiteral("Insertar Fecha (dd/mmm/aa)"),
       [this] { emit typedDateRequested(QStringLiteral("dd/mmm/yy")); });
  item("Insertarfechadddddddemmmmdeaaaa1",
       QStringLiteral("Insertar fecha (dddd, dd \"de\" mmmm \"de\" aaaa)"),
       [this] { emit typedDateRequested(QStringLiteral("dddd, dd \"de\" mmmm \"de\" yyyy")); });
  item("InsertarHorahhmm1", QStringLiteral("Insertar Hora (hh:mm:ss)"),
       [this] { InsertNow("hh:mm:ss"); });
  return *PopupMenu1;
}

void NoteEditCommands::TypeIntoMemo(QPlainTextEdit& memo, const QString& text) {
  // Returns before touching the cursor.
  if (text.isEmpty()) return;
  QTextCursor cursor = memo.textCursor();
  // The edit block makes the insertion a single undo step.
  cursor.beginEditBlock();
  cursor.insertText(text);
  cursor.endEditBlock();
  memo.setTextCursor(cursor);
}

void NoteEditCommands::SortSelectedLines(QPlainTextEdit& memo) {
  QTextCursor cursor = memo.textCursor();
  if (!cursor.hasSelection()) return;
  QString selected = cursor.selectedText();
  // selectedText marks breaks with U+2029 and soft line breaks with U+2028; both become line
  // breaks here. A selection ending in a break leaves an empty last item, which is removed: "b⏎a⏎"
  // gives ["b", "a"].
  selected.replace(QChar::LineSeparator, QChar::ParagraphSeparator);
  QStringList lines = selected.split(QChar::ParagraphSeparator);
  if (selected.endsWith(QChar::ParagraphSeparator)) lines.removeLast();
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // Lines are compared case-folded; stable_sort keeps equal lines in their original order.
  std::stable_sort(lines.begin(), lines.end(), [&](const QString& a, const QString& b) {
    return collator.compare(a.toCaseFolded(), b.toCaseFolded()) < 0;
  });
  cursor.beginEditBlock();
  // Replaces the selection and always ends with a newline, so a selection without a final break
  // gains one.
  cursor.insertText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
  cursor.endEditBlock();
  memo.setTextCursor(cursor);
}

void NoteEditCommands::InsertNow(const char* pattern) {
  TypeIntoMemo(memo_.Editor(), ToQ(FormatDateTime(pattern, Now())));
}

void NoteEditCommands::BtnAbirFicheroClick() {
  const std::optional<QString> file = Dialogs::Current().ChooseOpenFile(
      QStringLiteral("Abrir Fichero de texto"), QString(), kOpenFilter, &note_);
  if (file) LoadFile(*file);
}

void NoteEditCommands::LoadFile(const QString& fileName) {
  try {
    // encodeName gives the path in local 8-bit form. Only EReadError is caught here; other
    // exceptions propagate.
    note_.SetMemoText(WithCrLf(ReadTextFile(QFile::encodeName(fileName).toStdString())));
  } catch (const EReadError& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, &note_);
  }
}

// The file is replaced whole or not at all: a failed write keeps what it held.
void NoteEditCommands::BtnGuardarFicheroClick() {
  const std::optional<QString> file =
      Dialogs::Current().ChooseSaveFile(QStringLiteral("Guardar en Fichero de texto"), QString(),
                                        kSaveFilter, QStringLiteral("txt"), &note_);
  if (!file) return;
  // Asks only when the file already exists; No or Cancel abandons the save.
  if (QFileInfo::exists(*file) &&
      Dialogs::Current().AskYesNoCancel(QStringLiteral("Sobreescribir fichero, ") + *file,
                                        &note_) != Answer::Yes)
    return;
  // Read back by the open command as the same text.
  const std::string text = DetectableBytes(note_.MemoText());
  QSaveFile out(*file);
  // An open failure, a short write or a failed commit all report an error; an uncommitted
  // QSaveFile discards its data.
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !out.commit()) {
    const EWriteError error(QFile::encodeName(*file).toStdString(),
                            out.errorString().toStdString());
    ShowMessageBox(ErrorText(error), MessageType::Error, &note_);
  }
}

void NoteEditCommands::DropFiles(const QStringList& files) {
  // Only the first file is used; an empty list or an empty first path does nothing.
  if (files.isEmpty() || files.constFirst().isEmpty()) return;
  if (!AskYesNo(QStringLiteral("copiar el contenido del fichero en rezur"), &note_)) return;
  LoadFile(files.constFirst());
}

bool NoteEditCommands::eventFilter(QObject* watched, QEvent* event) {
  // Drag-enter and drag-move events derive from QDropEvent, so they pass this cast too; drags
  // without URLs go on unhandled.
  const auto* drop = dynamic_cast<QDropEvent*>(event);
  if (!drop || !drop->mimeData()->hasUrls()) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    // Accepting enter and move is what lets the drop happen.
    event->accept();
    return true;
  }
  if (event->type() != QEvent::Drop) return QObject::eventFilter(watched, event);
  QStringList files;
  for (const QUrl& url : drop->mimeData()->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  event->accept();
  DropFiles(files);
  return true;
}

}  // namespace rz
