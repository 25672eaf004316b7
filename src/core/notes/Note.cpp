/*
 * Keeps one note's values in a NoteData next to its NoteSection. Every setter marks its step
 * changed in the section and then tells the listener. Text that a window edits is pulled through
 * textSource_ only when Data() is next read or the note is saved. Values that a load did not
 * supply are filled with today's date and a title made from that date. Saves, the encryption mark
 * and erasing all pass through to the section.
 */
#include "core/notes/Note.h"

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"

namespace rz {
namespace {

std::string DateTitle(TDateTime date) { return FormatDateTime(kTitleDatePattern, date); }

}  // namespace

Note::Note(LoadedNote loaded)
    : section_(std::move(loaded.section)),
      data_(std::move(loaded.data)),
      loadedSteps_(loaded.steps) {
  FillUnloaded();
}

Note Note::New(NotesStore& store, std::string firstText, TDateTime date) {
  // The blank load has steps 0, so the constructor first fills today's date and title; both are
  // then overwritten from date.
  Note note(LoadedNote{store.NewSection(), NoteData{}, 0});
  note.data_.text = std::move(firstText);
  note.data_.noteDate = date;
  note.data_.title = DateTitle(date);
  return note;
}

const NoteData& Note::Data() const {
  // Data() is const but refreshes the mutable data_ from the source; clearing textEdited_ means
  // later calls skip the conversion until the next edit.
  if (textEdited_ && textSource_) {
    data_.text = textSource_();
    textEdited_ = false;
  }
  return data_;
}

void Note::TextEdited() {
  textEdited_ = true;
  Changed(NoteStep::Text);
}

void Note::Reload(LoadedNote loaded) {
  textEdited_ = false;
  section_ = std::move(loaded.section);
  data_ = std::move(loaded.data);
  loadedSteps_ = loaded.steps;
  // A reload drops any held place and any pending editor text, but keeps the listener and the text
  // source.
  placeHeld_ = false;
  FillUnloaded();
}

void Note::FillUnloaded() {
  // The date is filled before the title, because the title is made from the date.
  if (!Loaded(NoteStep::NoteDate)) data_.noteDate = Today();
  if (!Loaded(NoteStep::Title)) data_.title = DateTitle(data_.noteDate);
}

void Note::SetText(std::string text) {
  // Clearing textEdited_ keeps a later Data() from overwriting this text with the editor's older
  // contents.
  textEdited_ = false;
  data_.text = std::move(text);
  Changed(NoteStep::Text);
}

void Note::SetAlarm(TDateTime time) {
  data_.alarmTime = time;
  Changed(NoteStep::Alarm);
}

void Note::SetFont(std::string fontString, int fontStyleBits) {
  data_.fontString = std::move(fontString);
  data_.fontStyleBits = fontStyleBits;
  Changed(NoteStep::Font);
}

void Note::SetColor(TColor color) {
  data_.color = color;
  Changed(NoteStep::Color);
}

void Note::SetLastUsedMark(int mark) {
  data_.lastUsedMark = mark;
  Changed(NoteStep::LastUsed);
}

// The caption strip shows the date in place of the title, and so a title
// saved later is that date's.
void Note::SetNoteDate(TDateTime date) {
  data_.noteDate = date;
  data_.title = DateTitle(date);
  Changed(NoteStep::NoteDate);
}

void Note::SetOpenOnlyCalendar(bool on) {
  data_.openOnlyCalendar = on;
  Changed(NoteStep::OpenOnlyCalendar);
}

void Note::SetTitle(std::string title) {
  data_.title = std::move(title);
  Changed(NoteStep::Title);
}

void Note::UpdatePlace(int left, int top, int width, int height) {
  // While a stored place is held, the window's moves and sizes are ignored;
  // MarkChanged(NoteStep::Position) releases the hold.
  if (placeHeld_) return;
  data_.left = left;
  data_.top = top;
  data_.width = width;
  data_.height = height;
}

void Note::MarkChanged(NoteStep step) {
  if (step == NoteStep::Position) placeHeld_ = false;
  Changed(step);
}

void Note::AssignNoteDate(TDateTime date) {
  SetNoteDate(date);
  section_.SaveNoteDate(date);
}

void Note::SetEncrypted(bool encrypted) {
  // An erased note, whose Id is empty, is left as it is and the listener is not told.
  if (Id().empty()) return;
  section_.SetEncrypted(encrypted);
  Tell(NoteStep::Text);  // the text's stored form changed with the mark
}

void Note::Changed(NoteStep step) {
  // The section is marked before the listener runs, so a listener that reads or saves the note
  // sees the step as changed.
  section_.MarkChanged(step);
  Tell(step);
}

void Note::Tell(NoteStep step) {
  if (listener_) listener_(step);
}

}  // namespace rz
