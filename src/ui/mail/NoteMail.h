#pragma once
// The note's mail button: opens the send-mail window on the note's title and
// text (or the selected part of it), once the mail settings are there.
#include <QObject>

namespace rz {

struct AppState;
class NoteButtonColumn;
class NoteTextView;
class TFormNewRezur;

class NoteMail : public QObject {
  Q_OBJECT

 public:
  NoteMail(TFormNewRezur& note, const AppState& state, NoteButtonColumn& column,
           NoteTextView& memo);

 private:
  void BtnCorreoClick();
  QString TextToSend() const;

  TFormNewRezur& note_;
  const AppState& state_;
  NoteTextView& memo_;
};

}  // namespace rz
