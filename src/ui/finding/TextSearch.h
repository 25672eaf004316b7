#pragma once
// "Buscar texto": goes through the notes oldest first, brings each note that
// holds the text to the front with the match selected and, each time the user
// asks for the next one in the prompt, steps to the next match in that note or
// to the next note with one. It never wraps around: after the last match
// "No se han encontrado más Coincidencias" ends the search. The prompt is
// application-modal and answers through finished(), so no loop waits here.
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>

class QWidget;

namespace rz {

struct AppState;
class NoteManager;
class TFormFind;
class TFormNewRezur;

class TextSearch : public QObject {
  Q_OBJECT

 public:
  TextSearch(QWidget& toolbar, NoteManager& notes, AppState& state);

  // `BtnBuscarClick`: a new search from the first note, or the open prompt raised.
  void Start();
  // The last text the prompt held; offered again by the next search.
  const QString& SearchText() const { return searchText_; }

 private:
  void ShowPrompt();
  void PromptFinished(int result);
  // True when a match was selected in the note of the previous match.
  bool SelectNextMatchInNote();
  // True when a note with a match was brought to the front.
  bool FindInNextNotes();
  std::optional<std::size_t> NextIndex() const;
  void ShowNote(std::size_t index);
  bool SelectMatch(int from);
  void EndSearch();

  QWidget& toolbar_;
  NoteManager& notes_;
  AppState& state_;
  QString searchText_;  // `SearchText`, for the whole run
  QPointer<TFormFind> prompt_;
  bool restart_ = true;
  std::string currentId_;             // the note of the last match
  QPointer<TFormNewRezur> lastNote_;  // its window
  QString noteText_;  // the text the note was reached with, used for its next matches
  int nextFrom_ = 0;  // where the next match in that note may start
};

}  // namespace rz
