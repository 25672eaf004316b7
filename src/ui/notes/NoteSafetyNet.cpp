#include "ui/notes/NoteSafetyNet.h"

#include <algorithm>

#include "ui/common/Dialogs.h"
#include "ui/common/TextCodec.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {

NoteSafetyNet::NoteSafetyNet(NotesJournal journal, NoteManager& notes, QObject* parent)
    : QObject(parent),
      journal_(std::move(journal)),
      writer_(journal_, [this](const std::exception& error) {
        QMetaObject::invokeMethod(
            this, [this, cause = ErrorText(error)] { ReportFailure(cause); }, Qt::QueuedConnection);
      }) {
  connect(&notes, &NoteManager::noteChanged, this, &NoteSafetyNet::NoteChanged);
  timer_.setSingleShot(true);
  timer_.setInterval(kSecureAfterMs);
  connect(&timer_, &QTimer::timeout, this, &NoteSafetyNet::SecureNow);
}

void NoteSafetyNet::NoteChanged(TFormNewRezur* note) {
  if (stopped_) return;
  if (std::find(changed_.begin(), changed_.end(), note) == changed_.end()) {
    changed_.emplace_back(note);
    connect(note, &QObject::destroyed, this, &NoteSafetyNet::NoteDestroyed, Qt::UniqueConnection);
  }
  // Started by the first change, not by each: steady typing is secured too.
  if (!timer_.isActive()) timer_.start();
}

void NoteSafetyNet::NoteDestroyed(QObject* note) {
  const auto found = journaled_.find(note);
  if (found == journaled_.end()) return;
  forgotten_.push_back(found->second);
  journaled_.erase(found);
  if (!stopped_ && !timer_.isActive()) timer_.start();
}

void NoteSafetyNet::SecureNow() {
  if (stopped_) return;
  for (const std::string& id : forgotten_) writer_.Append(NotesJournal::ForgetFrame(id));
  forgotten_.clear();
  try {
    while (!changed_.empty()) {
      if (changed_.back()) SecureNote(changed_.back());
      changed_.pop_back();
    }
  } catch (const std::exception& e) {
    // The notes file could not be read for an entry's fingerprint.
    ReportFailure(ErrorText(e));
  }
}

void NoteSafetyNet::SecureNote(TFormNewRezur* note) {
  const std::string& id = note->NoteId();
  const NoteSection::SavedValues values = note->PendingValues();
  const auto found = journaled_.find(note);
  if (id.empty() || values.empty()) {
    // Saved or erased since its last entry: that entry must not come back.
    if (found == journaled_.end()) return;
    writer_.Append(NotesJournal::ForgetFrame(found->second));
    journaled_.erase(found);
    return;
  }
  writer_.Append(journal_.NoteFrame(id, values));
  journaled_[note] = id;
}

void NoteSafetyNet::ReportFailure(const QString& cause) {
  // The note stays changed and is tried again with its next change; a box at
  // every round would stop the typing it protects.
  if (failureShown_) return;
  failureShown_ = true;
  ShowMessageBox(QStringLiteral("No se puede escribir el diario de recuperaci\u00F3n de las notas; "
                                "lo escrito se guarda al cerrar cada nota:\n") +
                     cause,
                 MessageType::Warning);
}

void NoteSafetyNet::FinalCloseDone(bool saved, bool unattended) {
  stopped_ = true;
  timer_.stop();
  writer_.Finish();
  if (!saved) return;
  try {
    journal_.Remove();
  } catch (const std::exception& e) {
    ReportError(ErrorText(e), unattended);
  }
}

}  // namespace rz
