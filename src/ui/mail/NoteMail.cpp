#include "ui/mail/NoteMail.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/mail/TFormAskSendMail.h"
#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/NoteTextView.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {

NoteMail::NoteMail(TFormNewRezur& note, const AppState& state, NoteButtonColumn& column,
                   NoteTextView& memo)
    : QObject(&note), note_(note), state_(state), memo_(memo) {
  connect(&column, &NoteButtonColumn::mailClicked, this, &NoteMail::BtnCorreoClick);
}

// The window is modal to the whole program but runs in the main event loop,
// so alarms keep ringing while it is open; it is destroyed when it closes.
void NoteMail::BtnCorreoClick() {
  if (state_.mail.host.empty() || state_.mail.address.empty()) {
    ShowMessageBox(QStringLiteral("Primero debe configurar:\n Los par\u00E1metros del Correo."),
                   MessageType::Warning, &note_);
    return;
  }
  auto* window = new TFormAskSendMail(state_.mail, &note_);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->SetSubject(QStringLiteral("Rezur Zelvano: ") + note_.Title());
  window->SetText(TextToSend());
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
}

// The selection keeps no-break spaces; paragraph separators become line breaks.
QString NoteMail::TextToSend() const {
  if (!memo_.HasEditor() || !memo_.Editor().textCursor().hasSelection()) return memo_.Text();
  QString text = memo_.Editor().textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

}  // namespace rz
