#pragma once
// Keeps what the notes held between their saves in the recovery journal
// (NotesJournal): a changed note is written there at most a moment after the
// change, whatever ends the program afterwards. Notes are still saved when
// their windows close; the journal only bridges the time in between.
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <map>
#include <string>
#include <vector>

#include "core/notes/JournalWriter.h"
#include "core/notes/NotesJournal.h"

namespace rz {

class NoteManager;
class TFormNewRezur;

class NoteSafetyNet : public QObject {
  Q_OBJECT

 public:
  // How long after a first change the changed notes are written, however
  // fast the typing goes on: the most work a crash can lose.
  static constexpr int kSecureAfterMs = 1500;

  // Listens to the changes of every note the manager holds; journal is this copy's own.
  NoteSafetyNet(NotesJournal journal, NoteManager& notes, QObject* parent = nullptr);

  const NotesJournal& Journal() const { return journal_; }
  // A note changed: it is written to the journal with the next round.
  void NoteChanged(TFormNewRezur* note);
  // Hands the changed notes to the journal's writer now; a failure is shown
  // once in the run.
  void SecureNow();
  // The final close has run: what was handed over is written, then after a
  // saved close no journal is left; either way nothing more is written.
  // Unattended, a failure goes to standard error rather than into a box.
  void FinalCloseDone(bool saved, bool unattended);

 private:
  void SecureNote(TFormNewRezur* note);
  void NoteDestroyed(QObject* note);
  void ReportFailure(const QString& cause);

  NotesJournal journal_;
  JournalWriter writer_;
  QTimer timer_;
  std::vector<QPointer<TFormNewRezur>> changed_;
  // The name each note had in its last entry, so a saved, erased or
  // destroyed note can be forgotten.
  std::map<const QObject*, std::string> journaled_;
  std::vector<std::string> forgotten_;
  bool stopped_ = false;
  bool failureShown_ = false;
};

}  // namespace rz
