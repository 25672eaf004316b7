#pragma once
// One note of the run, from its load to its last save, whether a window shows
// it or not: its values, its section with what changed since the last load
// or save, the corner it stands at and its stored place. Everything that asks
// about a note asks this; a note's window shows it, changes it through these
// operations and hears through its listener what others change.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/notes/AlarmRules.h"
#include "core/notes/NoteData.h"
#include "core/notes/NotePlacement.h"
#include "core/notes/NoteSection.h"
#include "core/notes/NotesStore.h"

namespace rz {

class Note {
 public:
  using Listener = std::function<void(NoteStep changed)>;

  // A note as read from its section, or a blank one (steps 0) before it is
  // loaded or made new. Steps that did not load take the values a note shows
  // without them: today's date, and that date as the caption's title.
  explicit Note(LoadedNote loaded);
  // A new note under a fresh name: everything is to be saved.
  static Note New(NotesStore& store, std::string firstText, TDateTime date);

  const std::string& Id() const { return section_.NoteId(); }
  const NoteData& Data() const;
  // Whether the step loaded from the section (a new note loaded none).
  bool Loaded(NoteStep step) const { return Ran(loadedSteps_, step); }
  const std::vector<UnreadableKey>& UnreadableKeys() const { return section_.UnreadableKeys(); }
  bool IsEncrypted() const { return section_.IsEncrypted(); }
  bool HasAlarm() const { return data_.alarmTime != kNoAlarm; }
  NoteCorner Corner() const { return corner_; }

  // Told of every change made through the operations below; one at a time.
  void SetListener(Listener listener) { listener_ = std::move(listener); }
  // Where the text is while a window's editor changes it key by key: read
  // from there only when the note is next asked or saved, so a long text is
  // not converted at every key. Without a source (its window gone), the text
  // is what was read from it last.
  void SetTextSource(std::function<std::string()> source) { textSource_ = std::move(source); }
  // The text changed in its source.
  void TextEdited();
  // The same note loaded again from its section, the listener kept.
  void Reload(LoadedNote loaded);

  void SetText(std::string text);
  void SetAlarm(TDateTime time);
  void SetFont(std::string fontString, int fontStyleBits);
  void SetColor(TColor color);
  void SetLastUsedMark(int mark);
  // The caption shows the date until a title is set.
  void SetNoteDate(TDateTime date);
  void SetOpenOnlyCalendar(bool on);
  void SetTitle(std::string title);
  // Where the note stands: the corner its window is at, and the place a
  // save stores (left, top and the large size). Neither is a change to save
  // by itself; MarkChanged(NoteStep::Position) is.
  void SetCorner(NoteCorner corner) { corner_ = corner; }
  void UpdatePlace(int left, int top, int width, int height);
  // A stored place the screen cannot show as it is stays stored until the
  // user moves or sizes the note.
  void HoldStoredPlace() { placeHeld_ = true; }
  // The step's value changed where the note stands shown (its place).
  void MarkChanged(NoteStep step);

  // A date given from the calendar: set and written at once. Throws
  // EWriteError; the note keeps the date and writes it again at its next save.
  void AssignNoteDate(TDateTime date);
  // Writes the encryption mark at once; throws EWriteError, keeping the old mark.
  void SetEncrypted(bool encrypted);
  // Erases the section; throws EWriteError, keeping the note whole.
  void Erase() { section_.Erase(); }

  // What changed since the last load or save, written into the section as
  // one file replacement (or into the batch that runs). Throws EWriteError.
  void Save(std::uint16_t password) { section_.SaveChanges(Data(), password); }
  NoteSection::SavedValues PendingValues(std::uint16_t password) {
    return section_.PendingValues(Data(), password);
  }
  // An encrypted note's text written at once under password.
  void RescrambleText(std::uint16_t password) { section_.RescrambleText(Data(), password); }

 private:
  void FillUnloaded();
  void Changed(NoteStep step);
  void Tell(NoteStep step);

  NoteSection section_;
  mutable NoteData data_;
  std::function<std::string()> textSource_;
  mutable bool textEdited_ = false;  // data_.text is behind textSource_
  std::uint16_t loadedSteps_ = 0;
  NoteCorner corner_;
  bool placeHeld_ = false;
  Listener listener_;
};

}  // namespace rz
