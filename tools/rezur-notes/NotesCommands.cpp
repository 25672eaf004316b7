/*
 * Implements the notes tool's commands: splitting a file name into base path and extension,
 * listing notes as tab-separated lines, exporting them as JSON, and reporting notes whose values
 * fail to load. Each command opens a NotesStore for the location, takes the ids through NoteIds,
 * which throws rather than return a partial list, and loads each note's section. Stored text is
 * converted from CP-1252 to UTF-8 before output. Where a load step did not run, the list and the
 * check fall back to the raw stored value.
 */
#include "NotesCommands.h"

#include <cstdio>

#include "core/dates/DateFormat.h"
#include "core/notes/NoteSection.h"
#include "core/notes/NotesStore.h"
#include "core/profile/FilesIni.h"
#include "core/profile/ProfileFile.h"
#include "core/text/Cp1252.h"
#include "core/text/Utiles.h"

namespace rz {
namespace {

// A file that could not be read whole would otherwise pass for one with fewer notes.
Lines NoteIds(const NotesStore& store) {
  if (const auto problem = store.NotesFile().ReadProblem()) throw *problem;
  return store.NoteIds();
}

NotesStore StoreOf(const NotesLocation& notes) {
  return NotesStore(notes.basePath, notes.extension);
}

// A field of a tab-separated line, of UTF-8 text.
std::string Utf8Field(std::string utf8) {
  // Tabs and line breaks become spaces so a value cannot split a column or a line; "a\tb" is
  // written as "a b".
  for (char& c : utf8)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return utf8;
}

// A field of a tab-separated line, of stored text.
std::string Field(std::string_view cp1252) { return Utf8Field(Cp1252ToUtf8(cp1252)); }

// A JSON string literal of UTF-8 text.
std::string JsonUtf8(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string Json(std::string_view cp1252) { return JsonUtf8(Cp1252ToUtf8(cp1252)); }

// Flags are comma-joined, or "-" when there are none, so every list line keeps four fields;
// "damaged" means the load did not run all its steps.
std::string Flags(NoteSection& section, const NoteData& data, std::uint16_t ran) {
  Lines flags;
  if (section.IsEncrypted()) flags.push_back("encrypted");
  if (data.openOnlyCalendar) flags.push_back("calendar-only");
  if (data.alarmTime != 0) flags.push_back("alarm " + DateTimeToStr(data.alarmTime));
  if (data.lastUsedMark == kLastUsedMark) flags.push_back("last-used");
  if (ran != kAllNoteSteps) flags.push_back("damaged");
  if (flags.empty()) return "-";
  std::string joined = flags.front();
  for (std::size_t i = 1; i < flags.size(); ++i) joined += "," + flags[i];
  return joined;
}

void ExportKeys(const ProfileFile& file, const std::string& id, std::ostream& out) {
  bool first = true;
  for (const auto& [key, value] : file.ReadSectionEntries(id)) {
    // Text chunks are left out here because the note's text is written on its own under "text".
    if (IsTextChunkKey(key, kTextPrefix)) continue;
    out << (first ? "" : ", ") << Json(key) << ": " << Json(value);
    first = false;
  }
}

void ExportNote(const NotesStore& store, const std::string& id, std::uint16_t password,
                std::ostream& out) {
  NoteSection section = store.Section(id);
  const bool encrypted = section.IsEncrypted();
  std::string text;
  ReadIniText(store.NotesFile(), id, kTextPrefix, text);
  bool decrypted = false;
  std::string failure;
  // With password 0 no decryption is tried: the text stays as stored and "decrypted" stays false.
  if (encrypted && password != 0) {
    NoteData data;
    decrypted = Ran(section.Load(data, password), NoteStep::Text);
    if (decrypted) {
      text = data.text;
    } else {
      // On failure the reason is taken from the unreadable entry of the text key, if there is one.
      for (const UnreadableKey& unreadable : section.UnreadableKeys())
        if (unreadable.key == kTextPrefix) failure = unreadable.reason;
    }
  }
  out << "  {\"id\": " << Json(id) << ", \"encrypted\": " << (encrypted ? "true" : "false")
      << ", \"decrypted\": " << (decrypted ? "true" : "false");
  // "textError" is written only when a reason was found.
  if (!failure.empty()) out << ", \"textError\": " << JsonUtf8(failure);
  out << ",\n   \"keys\": {";
  ExportKeys(store.NotesFile(), id, out);
  out << "},\n   \"text\": " << Json(text) << "}";
}

}  // namespace

NotesLocation LocateNotesFile(const std::string& fileName) {
  const std::size_t slash = fileName.find_last_of('/');
  const std::size_t dot = fileName.find_last_of('.');
  // Only '/' is treated as a separator. "d/notes.INI" gives {"d/notes", "INI"}; "a.b/notes" has
  // its dot before the name starts, and "notes." has one that ends it, so both are returned whole
  // with no extension.
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  // No dot in the name, a dot that only starts it, or a dot that ends it: no extension.
  if (dot == std::string::npos || dot <= nameStart || dot + 1 == fileName.size())
    return {fileName, ""};
  return {fileName.substr(0, dot), fileName.substr(dot + 1)};
}

void ListNotes(const NotesLocation& notes, std::ostream& out) {
  const NotesStore store = StoreOf(notes);
  for (const std::string& id : NoteIds(store)) {
    NoteSection section = store.Section(id);
    NoteData data;
    // Loads without a password; the date and title fall back to the raw FECHAPOSIT and TITULO
    // values when their steps did not run.
    const std::uint16_t ran = section.Load(data, 0);
    // What did not load is shown as stored.
    const auto shown = [&](NoteStep step, const std::string& loaded, std::string_view key) {
      return Ran(ran, step) ? loaded : store.NotesFile().ReadValue(id, key);
    };
    out << Field(id) << '\t'
        << Field(shown(NoteStep::NoteDate, DateToStr(data.noteDate), "FECHAPOSIT")) << '\t'
        << Field(shown(NoteStep::Title, data.title, "TITULO")) << '\t' << Flags(section, data, ran)
        << '\n';
  }
}

void ExportNotesJson(const NotesLocation& notes, std::uint16_t password, std::ostream& out) {
  const NotesStore store = StoreOf(notes);
  const Lines ids = NoteIds(store);
  out << "{\"file\": " << JsonUtf8(store.NotesFile().FileName()) << ",\n \"notes\": [";
  bool first = true;
  for (const std::string& id : ids) {
    // Every note after the first is preceded by ",\n", so no trailing comma appears; with no notes
    // the array is written as "[\n]".
    out << (first ? "\n" : ",\n");
    ExportNote(store, id, password, out);
    first = false;
  }
  out << "\n]}\n";
}

int CheckNotes(const NotesLocation& notes, std::uint16_t password, std::ostream& out) {
  int failing = 0;
  int total = 0;
  const NotesStore store = StoreOf(notes);
  for (const std::string& id : NoteIds(store)) {
    ++total;
    NoteSection section = store.Section(id);
    NoteData data;
    const std::uint16_t ran = section.Load(data, password);
    // Only notes whose load missed a step are counted and reported, each unreadable key on its own
    // line.
    if (ran == kAllNoteSteps) continue;
    ++failing;
    const std::string title =
        Ran(ran, NoteStep::Title) ? data.title : store.NotesFile().ReadValue(id, "TITULO");
    for (const UnreadableKey& unreadable : section.UnreadableKeys())
      out << Field(id) << '\t' << Field(title) << '\t' << unreadable.key << '\t'
          << Utf8Field(unreadable.reason) << '\n';
  }
  // With two failing notes out of five this prints "2 of 5 notes have values that cannot be read";
  // the return is 0 when every note loads in full.
  out << failing << " of " << total << " notes have values that cannot be read\n";
  return failing;
}

}  // namespace rz
