#pragma once
// Everything a note section of the notes file holds, as plain values. The note
// window maps it to and from its widgets; the rules of reading and writing
// live in NoteSection.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dates/Utildate.h"
#include "core/options/ColorText.h"

namespace rz {

inline constexpr std::string_view kNotesExtension = "INI";
// The prefix of the keys that hold a note's text in 100-character chunks.
inline constexpr std::string_view kTextPrefix = "DATOS";
// The title a note shows until it has one of its own, and that of a section without TITULO.
inline constexpr std::string_view kTitleDatePattern = "dddd, dd/mmm/yy";
// `LastUsedMark` of the note activated last.
inline constexpr int kLastUsedMark = 99;

struct NoteData {
  std::string text;               // lines joined by CR LF, as the text area shows them
  TDateTime alarmTime = 0;        // ALARMA; 0 = no alarm
  int left = 10;                  // POSX
  int top = 10;                   // POSY
  int width = 100;                // POSW: the large width while the note is small
  int height = 100;               // POSH
  std::string fontString;         // FONT; empty: the text area keeps its own font
  int fontStyleBits = 0;          // ESTILOFONT
  TColor color = kNoteYellow;     // COLOR
  int lastUsedMark = 0;           // ULTIMOUSADO: 99 on the note used last
  TDateTime noteDate = 0;         // FECHAPOSIT
  bool openOnlyCalendar = false;  // OPENONLYCALEN
  std::string title;              // TITULO
};

// The steps of a load, in the order they run. A step whose value cannot be
// read does not load; the others still do.
enum class NoteStep : std::uint16_t {
  Text = 1 << 0,
  Alarm = 1 << 1,
  Position = 1 << 2,
  Font = 1 << 3,
  Color = 1 << 4,
  LastUsed = 1 << 5,
  NoteDate = 1 << 6,
  OpenOnlyCalendar = 1 << 7,
  Title = 1 << 8,
};
inline constexpr std::uint16_t kAllNoteSteps = 0x1FF;

constexpr std::uint16_t Bit(NoteStep step) { return static_cast<std::uint16_t>(step); }
// Whether step is among the steps that ran.
constexpr bool Ran(std::uint16_t steps, NoteStep step) { return (steps & Bit(step)) != 0; }

}  // namespace rz
