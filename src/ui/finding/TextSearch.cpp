#include "ui/finding/TextSearch.h"

#include <QApplication>

#include <algorithm>
#include <vector>

#include "core/finding/NoteSearch.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/TextCodec.h"
#include "ui/finding/TFormFind.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

// The hourglass while the notes are searched, normal again however the step ends.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Qt's case folding covers every script, accented letters included, and never
// changes a text's length, so a position found here is a position in the text.
int FindNoCase(const QString& text, const QString& needle, int from) {
  return static_cast<int>(text.indexOf(needle, from, Qt::CaseInsensitive));
}

}  // namespace

TextSearch::TextSearch(QWidget& toolbar, NoteManager& notes, AppState& state)
    : QObject(&toolbar), toolbar_(toolbar), notes_(notes), state_(state) {}

void TextSearch::Start() {
  if (prompt_) {
    prompt_->raise();
    prompt_->activateWindow();
    return;
  }
  prompt_ = new TFormFind(&toolbar_);
  prompt_->setWindowModality(Qt::ApplicationModal);
  connect(prompt_, &QDialog::finished, this, &TextSearch::PromptFinished);
  restart_ = true;
  currentId_.clear();
  lastNote_.clear();
  noteText_.clear();
  ShowPrompt();
}

void TextSearch::ShowPrompt() {
  prompt_->Prepare(QStringLiteral("Busquedas..."), QStringLiteral("Texto a Buscar"), searchText_);
  prompt_->show();
  prompt_->raise();
  prompt_->activateWindow();
}

void TextSearch::PromptFinished(int result) {
  searchText_ = prompt_->Text();
  if (result != TFormFind::Next || searchText_.isEmpty()) return EndSearch();
  if (SelectNextMatchInNote() || FindInNextNotes()) return ShowPrompt();
  restart_ = true;
  ShowMessageBox(QStringLiteral("No se han encontrado m\u00E1s Coincidencias"),
                 MessageType::Information, &toolbar_);
  EndSearch();
}

// Inside one note the stepping keeps the text the note was reached with; a
// text changed in the prompt meanwhile applies from the next note on.
bool TextSearch::SelectNextMatchInNote() {
  if (!lastNote_ || noteText_.isEmpty()) return false;
  return SelectMatch(nextFrom_);
}

bool TextSearch::FindInNextNotes() {
  const WaitCursor hourglass;
  std::vector<std::string> ids;
  std::vector<std::string> tested;
  const bool hasAccess = state_.password.HasAccessOrLocked();
  notes_.ForEachNote([&](const std::string& id, const NoteData& data, bool encrypted) {
    ids.push_back(id);
    tested.push_back(ReadableNoteText(data.text, encrypted, hasAccess));
  });
  if (restart_) currentId_.clear();
  restart_ = false;
  for (currentId_ = NextNoteId(ids, currentId_); !currentId_.empty();
       currentId_ = NextNoteId(ids, currentId_)) {
    const auto at = std::find(ids.begin(), ids.end(), currentId_) - ids.begin();
    if (FindNoCase(ToQ(tested[at]), searchText_, 0) < 0) continue;
    ShowNote(currentId_);
    noteText_ = searchText_;
    SelectMatch(0);
    return true;
  }
  return false;
}

// A protected note is reached through its "-- Encriptado --" text; its own
// text is searched behind the label that hides it.
void TextSearch::ShowNote(const std::string& id) {
  TFormNewRezur& note = notes_.ShowableWindow(id);
  if (lastNote_) lastNote_->ReleaseMatch();
  lastNote_ = &note;
  note.show();
  note.raise();
  note.activateWindow();
}

// The note of the current match keeps it in sight while the prompt has the
// focus; any other note shows its selection only while it has the focus.
bool TextSearch::SelectMatch(int from) {
  const QString text = lastNote_->ShownText();
  const int at = FindNoCase(text, noteText_, from);
  if (at < 0) {
    noteText_.clear();
    return false;
  }
  const int length = static_cast<int>(noteText_.size());
  lastNote_->SelectMatch(at, length);
  nextFrom_ = at + length;
  if (FindNoCase(text, noteText_, nextFrom_) < 0) noteText_.clear();
  return true;
}

void TextSearch::EndSearch() {
  if (lastNote_) lastNote_->ReleaseMatch();
  if (prompt_) prompt_->deleteLater();
  prompt_.clear();
}

}  // namespace rz
