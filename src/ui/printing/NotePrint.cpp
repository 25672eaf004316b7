#include "ui/printing/NotePrint.h"

#include "ui/notes/TFormNewRezur.h"
#include "ui/printing/TQuickReportRezur.h"
#include "ui/widgets/ColorValue.h"

namespace rz {

// The text's paragraphs print as its lines, whatever the note window wraps.
void PrintNote(TFormNewRezur& note) {
  const InkFont font = note.MemoFont();
  TQuickReportRezur report(note.Title(), note.ShownText().split(QLatin1Char('\n')), font.font,
                           ToQColor(font.color), note.logicalDpiY());
  report.Preview(&note);
}

}  // namespace rz
