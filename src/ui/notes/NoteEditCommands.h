#pragma once
// The commands of a note's button column that work on its text: select all,
// copy, paste, cut, undo, sort the selected lines, the text area's menu that
// types a date or time, filling the text from a text file (opened or dropped
// on the note) and saving it to one. None of them writes the notes file: the
// note saves its changed text at its next close. A date from the calendar is
// asked for above the note, which types it when it comes.
#include <QObject>
#include <QString>

class QMenu;
class QPlainTextEdit;

namespace rz {

struct AppState;
class NoteButtonColumn;
class NoteTextView;
class TFormNewRezur;

class NoteEditCommands : public QObject {
  Q_OBJECT

 public:
  NoteEditCommands(TFormNewRezur& note, NoteButtonColumn& column, NoteTextView& memo);

  // The text as if typed at the caret: it replaces the selection, and one
  // undo takes it back whole.
  static void TypeIntoMemo(QPlainTextEdit& memo, const QString& text);
  // Replaces the selected lines by the same lines sorted by the user's
  // collation, ignoring case, each ending in a line break.
  static void SortSelectedLines(QPlainTextEdit& memo);

  // Files dropped on the note: after one question, the first one's text
  // replaces the note's.
  void DropFiles(const QStringList& files);

 signals:
  // The text menu's dates picked in the twelve-month window, typed in pattern.
  void typedDateRequested(const QString& pattern);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The text menu and the drops, on the editor once the note has one.
  void HookInto(QPlainTextEdit& editor);
  QMenu& Menu();
  void InsertNow(const char* pattern);
  void BtnAbirFicheroClick();
  void BtnGuardarFicheroClick();
  void LoadFile(const QString& fileName);

  TFormNewRezur& note_;
  NoteTextView& memo_;
  QMenu* PopupMenu1 = nullptr;
};

}  // namespace rz
