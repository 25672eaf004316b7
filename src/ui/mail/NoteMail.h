#pragma once
// A note's mail button: the send-mail window on the note's title and text
// (or the selected part of it), once the mail settings are there.

namespace rz {

struct AppState;
class TFormNewRezur;

// The window is modal to the whole program but runs in the main event loop,
// so alarms keep ringing while it is open; it is destroyed when it closes.
void MailNote(TFormNewRezur& note, const AppState& state);

}  // namespace rz
