/*
 * Wires NoteManager's per-note requests to their handlers. Date commands go to a NoteDateCommand
 * parented to this object; mail and printing run directly in lambdas.
 */
#include "ui/app/NoteFeatures.h"

#include "ui/calendar/NoteDateCommand.h"
#include "ui/common/AppState.h"
#include "ui/mail/NoteMail.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/printing/NotePrint.h"

namespace rz {

NoteFeatures::NoteFeatures(NoteManager& notes, AppState& state, QObject* parent) : QObject(parent) {
  auto* dates = new NoteDateCommand(notes, state, this);
  connect(&notes, &NoteManager::noteDateRequested, dates, &NoteDateCommand::AssignDate);
  connect(&notes, &NoteManager::typedDateRequested, dates, &NoteDateCommand::TypeDate);
  // The lambda keeps a reference to state, so the AppState must outlive this object.
  connect(&notes, &NoteManager::mailRequested, this,
          [&state](TFormNewRezur* note) { MailNote(*note, state); });
  connect(&notes, &NoteManager::printRequested, this,
          [](TFormNewRezur* note) { PrintNote(*note); });
}

}  // namespace rz
