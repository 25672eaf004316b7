#include "ui/notes/NotePrint.h"

#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/NoteTextView.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/notes/TQuickReportRezur.h"

namespace rz {

NotePrint::NotePrint(TFormNewRezur& note, NoteButtonColumn& column, NoteTextView& memo)
    : QObject(&note), note_(note), memo_(memo) {
  connect(&column, &NoteButtonColumn::printClicked, this, &NotePrint::BtnPrintClick);
}

// The text's paragraphs print as its lines, whatever the note window wraps.
void NotePrint::BtnPrintClick() {
  TQuickReportRezur report(note_.Title(), memo_.Text().split(QLatin1Char('\n')), memo_.font(),
                           memo_.palette().color(QPalette::Text), memo_.logicalDpiY());
  report.Preview(&note_);
}

}  // namespace rz
