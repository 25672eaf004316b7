#include "ui/notes/NotePrint.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/notes/TQuickReportRezur.h"

namespace rz {

NotePrint::NotePrint(TFormNewRezur& note, NoteButtonColumn& column, QPlainTextEdit& memo)
    : QObject(&note), note_(note), memo_(memo) {
  connect(&column, &NoteButtonColumn::printClicked, this, &NotePrint::BtnPrintClick);
}

// The text's paragraphs print as its lines, whatever the note window wraps.
void NotePrint::BtnPrintClick() {
  QString text = memo_.document()->toRawText();
  text.replace(QChar::LineSeparator, QChar::ParagraphSeparator);
  TQuickReportRezur report(note_.Title(), text.split(QChar::ParagraphSeparator), memo_.font(),
                           memo_.palette().color(QPalette::Text), memo_.logicalDpiY());
  report.Preview(&note_);
}

}  // namespace rz
