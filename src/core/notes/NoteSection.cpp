/*
 * Reads and writes one note's section of the notes profile file, tracking the steps that loaded or
 * were set (savableSteps_) and those changed since the last load or save (changedSteps_). Load
 * runs nine steps in a fixed order; each step catches its own failure and records its key in
 * unreadable_, and the whole section is cached in loading_ for the length of the load. Saving
 * builds key and value pairs for the chosen steps through StepValues and writes them inside one
 * WriteAsOne call. An encrypted note's text is scrambled line by line with the password. An empty
 * noteId_ marks an erased note and turns writes into no-ops.
 */
#include "core/notes/NoteSection.h"

#include <functional>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/notes/TextKeyCheck.h"
#include "core/options/FontText.h"
#include "core/password/PasswordState.h"
#include "core/profile/FilesIni.h"
#include "core/scramble/Scramble.h"
#include "core/text/Convert.h"
#include "core/text/Utiles.h"

namespace rz {
namespace {

// One step of a load or a save: the key it starts with names it in messages.
struct SectionStep {
  NoteStep step;
  std::string_view key;
  std::function<void()> run;
};

// Lines as a list of lines sees a text: broken at CR LF, CR or LF; a break at
// the very end does not start another line.
Lines SplitLines(std::string_view text) {
  // For example, "a\r\nb\rc\n" gives "a", "b", "c": CR LF counts as one break and the final LF
  // starts no line. "a\n\nb" gives "a", "", "b", and an empty text gives no lines.
  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, kCrLf) == 0 ? 2 : 1);
  }
  return lines;
}

// The encrypted text form: every line followed by CR LF, the last one included.
std::string JoinLines(const Lines& lines) {
  std::string text;
  // ["a", "b"] gives "a\r\nb\r\n", so a decrypted text always ends with CR LF, unless it has no
  // lines at all.
  for (const std::string& line : lines) text.append(line).append(kCrLf);
  return text;
}

std::string TodayTitle() { return FormatDateTime(kTitleDatePattern, Today()); }

}  // namespace

void EncryptNoteLines(Lines& lines, std::uint16_t password) {
  // A zero or unknown password leaves the lines as they are, both here and in DecryptNoteLines.
  if (password == 0 || password == kUnknownPassword) return;
  for (std::string& line : lines) line = EncryptToHex(line, password, InnerKey);
}

void DecryptNoteLines(Lines& lines, std::uint16_t password) {
  if (password == 0 || password == kUnknownPassword) return;
  for (std::string& line : lines) line = DecryptFromHex(line, password);
}

NoteSection::NoteSection(std::string basePath, std::string noteId, std::string extension)
    : NoteSection(ProfileFile(IniFileName(basePath, extension)), std::move(noteId)) {}

NoteSection::NoteSection(ProfileFile notesFile, std::string noteId)
    : noteId_(std::move(noteId)), file_(std::move(notesFile)) {}

std::string NoteSection::ReadKey(std::string_view key) const {
  // During a load, keys are looked up in the cached entries, ignoring case; a missing key reads as
  // empty, just as a missing key in the file would.
  if (!loading_) return file_.ReadValue(noteId_, key);
  for (const auto& [name, value] : *loading_)
    if (SameTextNoCase(name, key)) return ProfileDocument::Unquoted(value);
  return {};
}

void NoteSection::WriteKey(std::string_view key, std::string_view value) {
  file_.WriteValue(noteId_, key, value);
}

bool NoteSection::IsEncrypted() const {
  // A note with no section is treated as encrypted.
  if (noteId_.empty()) return true;
  // An empty mark is never cached, so it is read again on each call; the upper-casing makes "s"
  // count as well.
  if (encripCache_.empty()) encripCache_ = UpperCase(ReadKey("Encrip"));
  return encripCache_ == "S";
}

// The text is stored scrambled or readable by the mark: the next save writes
// it in its new form.
void NoteSection::SetEncrypted(bool encrypted) {
  if (noteId_.empty()) return;
  const std::string mark = encrypted ? "S" : "N";
  WriteKey("Encrip", mark);
  encripCache_ = mark;
  // The text is marked for saving only if it is savable, so a text that failed to load is not
  // overwritten with an empty one.
  changedSteps_ |= static_cast<std::uint16_t>(savableSteps_ & Bit(NoteStep::Text));
}

std::uint16_t NoteSection::Load(NoteData& data, std::uint16_t password) {
  const SectionStep steps[] = {
      {NoteStep::Text, kTextPrefix, [&] { LoadText(data, password); }},
      {NoteStep::Alarm, "ALARMA", [&] { LoadAlarm(data); }},
      {NoteStep::Position, "POSX", [&] { LoadPosition(data); }},
      {NoteStep::Font, "FONT", [&] { LoadFont(data); }},
      {NoteStep::Color, "COLOR",
       [&] {
         const std::string color = ReadKey("COLOR");
         if (!color.empty()) data.color = StringToColor(color);
       }},
      {NoteStep::LastUsed, "ULTIMOUSADO",
       [&] {
         const std::string mark = ReadKey("ULTIMOUSADO");
         if (!mark.empty()) data.lastUsedMark = StrToIntDef(mark, 0);
       }},
      {NoteStep::NoteDate, "FECHAPOSIT",
       [&] {
         const std::string date = ReadKey("FECHAPOSIT");
         data.noteDate = date.empty() ? Today() : StrToDate(date);
       }},
      {NoteStep::OpenOnlyCalendar, "OPENONLYCALEN",
       [&] { data.openOnlyCalendar = ReadKey("OPENONLYCALEN") == "S"; }},
      {NoteStep::Title, "TITULO",
       [&] {
         const std::string title = ReadKey("TITULO");
         data.title = title.empty() ? TodayTitle() : title;
       }},
  };
  std::uint16_t ran = 0;
  unreadable_.clear();
  // A section that cannot be read at once is read key by key, so that each
  // step that fails is named.
  try {
    // When the whole section cannot be read, loading_ stays empty and each step reads its keys
    // from the file, so each failing step is named by its own key.
    loading_ = file_.ReadSectionEntries(noteId_);
  } catch (const std::exception&) {
    loading_.reset();
  }
  for (const SectionStep& s : steps) {
    try {
      s.run();
      ran |= Bit(s.step);
    } catch (const std::exception& e) {
      unreadable_.push_back({std::string(s.key), e.what()});
    }
  }
  // Cleared so that ReadKey after the load goes back to the file.
  loading_.reset();
  // Steps that failed to load are not savable, so Save leaves their stored keys as they are until
  // the user sets those values.
  savableSteps_ = ran;
  changedSteps_ = 0;
  return ran;
}

void NoteSection::LoadText(NoteData& data, std::uint16_t password) {
  std::string stored;
  if (loading_)
    stored = TextOfChunks(*loading_, kTextPrefix);
  else
    ReadIniText(file_, noteId_, kTextPrefix, stored);
  if (!IsEncrypted()) {
    data.text = std::move(stored);
    return;
  }
  Lines lines = SplitLines(stored);
  DecryptNoteLines(lines, password);
  data.text = JoinLines(lines);
}

void NoteSection::LoadAlarm(NoteData& data) const {
  const std::string alarm = ReadKey("ALARMA");
  // Both an empty value and "0" mean no alarm, matching what StepValues writes.
  data.alarmTime = alarm.empty() || alarm == "0" ? 0 : StrToDateTime(alarm);
}

void NoteSection::LoadPosition(NoteData& data) const {
  // Values that are missing or unreadable fall back to the same defaults that NoteData starts
  // with.
  data.left = StrToIntDef(ReadKey("POSX"), 10);
  data.top = StrToIntDef(ReadKey("POSY"), 10);
  data.width = StrToIntDef(ReadKey("POSW"), 100);
  data.height = StrToIntDef(ReadKey("POSH"), 100);
}

void NoteSection::LoadFont(NoteData& data) const {
  const std::string font = ReadKey("FONT");
  // A font string that would not apply stops the load here, before it is
  // taken: the window keeps its own font and the stored string stays as is.
  FontSpec scratch;
  StringToFont(font, scratch);
  data.fontString = font;
  if (font.empty()) return;
  const std::string style = ReadKey("ESTILOFONT");
  // The style is read only when a font is stored; a style that does not parse becomes 9.
  if (!style.empty()) data.fontStyleBits = StrToIntDef(style, 9);
}

void NoteSection::Save(const NoteData& data, std::uint16_t password) {
  if (noteId_.empty()) return;
  // Unlike SaveChanges, this writes every savable step, whether it changed or not.
  WriteValues(StepValues(data, password, savableSteps_));
  changedSteps_ = 0;
}

void NoteSection::RescrambleText(const NoteData& data, std::uint16_t password) {
  // Only the Text bit is cleared, so other pending changes still go out at the next save.
  if (noteId_.empty() || !IsEncrypted() || !Ran(savableSteps_, NoteStep::Text)) return;
  WriteValues(StepValues(data, password, Bit(NoteStep::Text)));
  changedSteps_ &= static_cast<std::uint16_t>(~Bit(NoteStep::Text));
}

std::optional<std::uint16_t> NoteSection::StoredTextKey() const {
  if (noteId_.empty() || !IsEncrypted()) return std::nullopt;
  std::string stored;
  ReadIniText(file_, noteId_, kTextPrefix, stored);
  // Compares the check value stored under kTextKeyCheckKey with the scrambled text read straight
  // from the file.
  return CheckedTextKey(ReadKey(kTextKeyCheckKey), stored);
}

void NoteSection::SaveChanges(const NoteData& data, std::uint16_t password) {
  const SavedValues values = PendingValues(data, password);
  if (values.empty()) return;
  WriteValues(values);
  changedSteps_ = 0;
}

// A section erased from the file since it was loaded (by another copy of the
// program on the same folder) comes back whole when the user changed the note
// here later: its changes alone would make a note of defaults around them. The
// last-used mark moves from note to note by itself and brings nothing back.
NoteSection::SavedValues NoteSection::PendingValues(const NoteData& data, std::uint16_t password) {
  if (noteId_.empty()) return {};
  std::uint16_t which = savableSteps_ & changedSteps_;
  // With savable Text|LastUsed|Title and the section gone: if only LastUsed changed, which becomes
  // 0 and nothing is written; if Text changed, which becomes all three and the whole note is
  // rewritten.
  if (which != 0 && which != savableSteps_ && !file_.SectionExists(noteId_))
    which = (which & ~Bit(NoteStep::LastUsed)) != 0 ? savableSteps_ : std::uint16_t{0};
  return StepValues(data, password, which);
}

void NoteSection::WriteValues(const SavedValues& values) {
  if (noteId_.empty()) return;
  file_.WriteAsOne([&] {
    for (const auto& [key, value] : values) {
      // The text goes through WriteIniText, which stores it under the DATOS chunk keys; every
      // other value is a single key.
      if (key == kTextPrefix)
        WriteIniText(file_, noteId_, kTextPrefix, value);
      else
        WriteKey(key, value);
    }
  });
}

NoteSection::SavedValues NoteSection::StepValues(const NoteData& data, std::uint16_t password,
                                                 std::uint16_t which) {
  SavedValues values;
  const auto put = [&](std::string_view key, std::string value) {
    values.emplace_back(std::string(key), std::move(value));
  };
  const SectionStep steps[] = {
      {NoteStep::Text, kTextPrefix,
       [&] {
         std::string stored = StoredText(data, password);
         // A check value is stored only for encrypted text under a known password, and it follows
         // the text in the written order.
         std::string check = IsEncrypted() && password != kUnknownPassword
                                 ? TextKeyCheck(password, stored)
                                 : std::string();
         put(kTextPrefix, std::move(stored));
         if (!check.empty()) put(kTextKeyCheckKey, std::move(check));
       }},
      {NoteStep::Alarm, "ALARMA",
       [&] { put("ALARMA", data.alarmTime != 0 ? DateTimeToStr(data.alarmTime) : "0"); }},
      {NoteStep::Position, "POSX",
       [&] {
         put("POSX", std::to_string(data.left));
         put("POSY", std::to_string(data.top));
         put("POSW", std::to_string(data.width));
         put("POSH", std::to_string(data.height));
       }},
      {NoteStep::Font, "FONT",
       [&] {
         // An empty font string writes nothing, so any FONT key already stored stays.
         if (data.fontString.empty()) return;
         put("FONT", data.fontString);
         if (data.fontStyleBits > 0) put("ESTILOFONT", std::to_string(data.fontStyleBits));
       }},
      {NoteStep::Color, "COLOR", [&] { put("COLOR", ColorToString(data.color)); }},
      {NoteStep::LastUsed, "ULTIMOUSADO",
       [&] { put("ULTIMOUSADO", std::to_string(data.lastUsedMark)); }},
      {NoteStep::NoteDate, "FECHAPOSIT", [&] { put("FECHAPOSIT", DateToStr(data.noteDate)); }},
      {NoteStep::OpenOnlyCalendar, "OPENONLYCALEN",
       [&] { put("OPENONLYCALEN", data.openOnlyCalendar ? "S" : "N"); }},
      {NoteStep::Title, "TITULO", [&] { put("TITULO", data.title); }},
  };
  // The values follow the fixed step order whatever bits are in which.
  for (const SectionStep& s : steps)
    if (which & Bit(s.step)) s.run();
  return values;
}

std::string NoteSection::StoredText(const NoteData& data, std::uint16_t password) {
  if (!IsEncrypted()) return data.text;
  Lines lines = SplitLines(data.text);
  EncryptNoteLines(lines, password);
  return JoinLines(lines);
}

void NoteSection::MarkChanged(NoteStep step) {
  // A step that failed to load becomes savable once it is set here, so the user's value is then
  // written.
  savableSteps_ |= Bit(step);
  changedSteps_ |= Bit(step);
}

void NoteSection::SaveNoteDate(TDateTime date) {
  if (noteId_.empty()) return;
  // The change is marked before the write, so a write that throws still leaves the date for the
  // next save to write.
  MarkChanged(NoteStep::NoteDate);
  WriteKey("FECHAPOSIT", DateToStr(date));
}

void NoteSection::Erase() {
  if (noteId_.empty()) return;
  if (file_.Exists() && file_.SectionExists(noteId_)) file_.EraseSection(noteId_);
  // The id is cleared only after EraseSection returns, so a throwing erase leaves the note whole;
  // erasing a second time does nothing.
  noteId_.clear();
}

}  // namespace rz
