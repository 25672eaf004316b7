#pragma once
// A note: a borderless window with a coloured caption strip, a text area and
// a column of tool buttons that slides out at the left of the text while the
// note is active. It shows its note (a Note its owner holds) and changes it
// through the note's operations; closing the window saves the note.
//
// Its controls and their places (NoteLayout), its alarm, its moving and
// sizing and its commands are classes of their own that it holds.
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/dates/Utildate.h"
#include "core/notes/Note.h"
#include "core/notes/NoteData.h"
#include "core/notes/NoteSection.h"
#include "core/options/ColorText.h"
#include "core/options/FontText.h"
#include "ui/notes/NoteTextArea.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/InkFont.h"

namespace rz {

struct AppState;
class NoteAlarm;
class NoteCommands;
class NoteEditCommands;
class NoteLayout;
class NoteManager;
class NoteMoveAndSize;

class TFormNewRezur : public QWidget {
  Q_OBJECT

 public:
  // Created hidden, showing note: 200 x 350 unless the note has a stored place.
  TFormNewRezur(AppState& state, NoteManager& owner, Note& note);
  ~TFormNewRezur() override;

  // The section name in the notes file; empty once the note is deleted.
  const std::string& NoteId() const { return note_.Id(); }
  TDateTime NoteDate() const { return note_.Data().noteDate; }
  TDateTime AlarmTime() const { return note_.Data().alarmTime; }
  // 99 on the note activated last, 0 on the others.
  int LastUsedMark() const { return note_.Data().lastUsedMark; }
  void ClearLastUsedMark() { note_.SetLastUsedMark(0); }
  // Shown in this run and not closed with its own close button since.
  bool ShownInSession() const { return shownInSession_; }
  bool IsSmall() const;
  bool ResizeMode() const;
  bool PositionRemembered() const;
  // While a ring blinks the toolbar's strip takes the blink's colours.
  bool IsBlinking() const;
  QString Title() const;
  // The text area's text with CR LF line breaks, as the notes file holds it.
  std::string MemoText() const;
  void SetMemoText(const std::string& text);
  TColor MemoColor() const;
  void SetMemoColor(TColor color);
  // The text area's font and the text's colour.
  InkFont MemoFont() const;
  // A font and text colour chosen by the user: shown and stored from now on.
  void SetMemoFont(const InkFont& font);
  // The text as the note shows it, each line ending in '\n'.
  QString ShownText() const { return text_->ShownText(); }
  QString SelectedOrWholeText() const { return text_->SelectedOrWholeText(); }
  void TypeText(const QString& text) { text_->TypeText(text); }
  // A search's match in ShownText, selected and kept in sight until released.
  void SelectMatch(int at, int length) { text_->SelectMatch(at, length); }
  void ReleaseMatch() { text_->ReleaseMatch(); }

  void SetTitle(const QString& title);
  // The note date; the caption strip shows it until a title is set.
  void SetNoteDate(TDateTime date);
  // A date given from the calendar: set and written at once. A failed write
  // is shown; the note keeps the date and writes it again at its next close.
  void AssignNoteDate(TDateTime date);
  bool IsOpenOnlyFromCalendar() const;
  void SetOpenOnlyFromCalendar(bool on);
  bool IsEncrypted() const { return note_.IsEncrypted(); }
  // Marks or unmarks the note encrypted and writes `Encrip` at once; a failed
  // write is shown and leaves the mark and the display as they were.
  void SetEncrypted(bool encrypted);
  // False only for a note marked encrypted while a password is set and access
  // has not been granted.
  bool CanShowText() const;
  // The text and the buttons, or only the red "Encriptado" label; the text stays loaded.
  void ShowText(bool show);
  // Sets (time not 0) or clears the alarm and its signs; writes nothing.
  void SetAlarm(TDateTime time);

  // Loads the note from the section and shows it; true when every step
  // loaded. A value that cannot be read leaves the default for its step,
  // which is never written over the stored value unless the user changes it.
  bool LoadFromSection(const std::string& name);
  // The stored values the last load could not read.
  const std::vector<UnreadableKey>& UnreadableKeys() const { return note_.UnreadableKeys(); }
  // Writes what changed in this run since the last load or save into the
  // note's section, as one file replacement (or into the batch its owner
  // runs): the rest of the section may hold what another copy of the program
  // saved meanwhile. Throws EWriteError, keeping the state in memory.
  void Save();
  // Erases the section and tells the owner, which destroys the window. A
  // failure is shown and the note stays, still saving itself, rather than
  // vanishing now and coming back at the next start.
  void EraseSection();

  // Moving and sizing, for the owner and the note's own parts.
  void SetBounds(const QRect& bounds);
  void AlignControls();
  void SnapToEdges();
  void ShowButtonColumn();
  void HideButtonColumn();
  bool IsButtonColumnShown() const;
  // The owner's switch of every note's button column.
  void SetButtonColumnVisible(bool visible);
  // The user moved or sized the note: its place is saved from now on.
  void PlaceChanged();
  // Moves the note's corner there.
  void MoveTo(QPoint corner);
  // What the next save of changes would write, for the recovery journal.
  NoteSection::SavedValues PendingValues();
  // What losing the activation does: the remembered place comes back and an
  // unpinned button column slides in.
  void FormDeactivate();

 signals:
  // The user activated this note: the others lose their last-used mark.
  void activated(TFormNewRezur* note);
  // The note's section is erased; its owner destroys the window.
  void erased(TFormNewRezur* note);
  // A ring's blink recolours the toolbar's top strip.
  void toolbarStripColorChanged(TColor color);
  // Something the note saves changed.
  void changed(TFormNewRezur* note);
  // What the note's buttons and text menu ask of the features above it: mail
  // or print the note, a date for the note from the calendar (given back
  // through AssignNoteDate), a date from the calendar typed into the text in
  // pattern (given back through TypeText).
  void mailRequested(TFormNewRezur* note);
  void printRequested(TFormNewRezur* note);
  void noteDateRequested(TFormNewRezur* note);
  void typedDateRequested(TFormNewRezur* note, const QString& pattern);

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BtnCerrarClick();
  void FormActivate();
  void ShowNote();
  void ShowStep(NoteStep step);
  void ShowStoredPosition();
  void NoteChanged(NoteStep step);
  void FromView(const std::function<void()>& change);
  void StorePlace();
  QRect PlaceWithoutColumnShift() const;

  AppState& state_;
  NoteManager& owner_;
  Note& note_;
  const DesignScale scale_;

  std::unique_ptr<NoteLayout> layout_;
  std::unique_ptr<NoteTextArea> text_;
  NoteAlarm* alarm_;
  NoteMoveAndSize* moving_;
  NoteCommands* commands_;
  NoteEditCommands* editing_;

  // While the note's values are put on the controls, the controls' own
  // signals change nothing; while a control changes the note, the change is
  // not put back on it.
  bool showing_ = false;
  bool fromView_ = false;
  bool shownInSession_ = false;
};

}  // namespace rz
