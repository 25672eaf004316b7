/*
 * Opens the send-mail window for a note, filled with a subject built from the note's title and
 * with its selected or whole text; if the mail host or sender address is empty, it only shows a
 * warning.
 */
#include "ui/mail/NoteMail.h"

#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/mail/TFormAskSendMail.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {

void MailNote(TFormNewRezur& note, const AppState& state) {
  if (state.mail.host.empty() || state.mail.address.empty()) {
    ShowMessageBox(QStringLiteral("Primero debe configurar:\n Los par\u00E1metros del Correo."),
                   MessageType::Warning, &note);
    return;
  }
  // Parented to the note, so the window goes with the note.
  auto* window = new TFormAskSendMail(state.mail, &note);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->SetSubject(QStringLiteral("Rezur Zelvano: ") + note.Title());
  window->SetText(note.SelectedOrWholeText());
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
}

}  // namespace rz
