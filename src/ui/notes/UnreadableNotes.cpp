/*
 * Builds one text message from the notes with unreadable values: an introduction, a blank line,
 * one line per note up to a cap followed by a count of the rest, and, when any note's keys include
 * a date key, a hint about the system's date form. The lines are joined with '\n'.
 */
#include "ui/notes/UnreadableNotes.h"

#include <QStringList>

#include <algorithm>

#include "ui/common/TextCodec.h"

namespace rz {
namespace {

// A box taller than the screen could not be read or closed.
constexpr std::size_t kNotesListed = 20;

// Only the keys ALARMA and FECHAPOSIT count as dates.
bool HasDate(const UnreadableNote& note) {
  return std::any_of(note.keys.begin(), note.keys.end(),
                     [](const std::string& key) { return key == "ALARMA" || key == "FECHAPOSIT"; });
}

QString NoteLine(const UnreadableNote& note) {
  QStringList keys;
  for (const std::string& key : note.keys) keys << ToQ(key);
  // Worked: title Compras with keys ALARMA and COLOR gives «Compras»: ALARMA, COLOR.
  return QStringLiteral("\u00AB%1\u00BB: %2").arg(note.title, keys.join(QStringLiteral(", ")));
}

}  // namespace

QString UnreadableNotesMessage(const std::vector<UnreadableNote>& notes,
                               std::string_view dateForm) {
  QStringList lines;
  lines << QStringLiteral(
      "Algunos valores del archivo de notas no se pueden leer. Las notas se abren sin ellos, y "
      "esos valores se conservan tal como est\u00E1n guardados hasta que usted los cambie:");
  lines << QString();
  // Worked: with 25 notes, 20 lines are listed and then "y 5 notas más."
  for (std::size_t i = 0; i < notes.size() && i < kNotesListed; ++i) lines << NoteLine(notes[i]);
  if (notes.size() > kNotesListed)
    lines << QStringLiteral("y %1 notas m\u00E1s.").arg(notes.size() - kNotesListed);
  // Checks every note, including those past the cap.
  if (std::any_of(notes.begin(), notes.end(), HasDate)) {
    lines << QString();
    lines << QStringLiteral(
                 "Las fechas se leen en la forma de fecha de este sistema (%1). Si el archivo se "
                 "escribi\u00F3 con otra forma, otras fechas de \u00E9l pueden haberse le\u00EDdo "
                 "con el d\u00EDa y el mes cambiados: compruebe las alarmas y las fechas.")
                 .arg(ToQ(dateForm));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace rz
