#pragma once
// The note's mail button: opens the send-mail window on the note's title and
// text (or the selected part of it), once the mail settings are there.
#include <QObject>

class QPlainTextEdit;

namespace rz {

struct AppState;
class NoteButtonColumn;
class TFormNewRezur;

class NoteMail : public QObject {
  Q_OBJECT

 public:
  NoteMail(TFormNewRezur& note, const AppState& state, NoteButtonColumn& column,
           QPlainTextEdit& memo);

 private:
  void BtnCorreoClick();
  QString TextToSend() const;

  TFormNewRezur& note_;
  const AppState& state_;
  QPlainTextEdit& memo_;
};

}  // namespace rz
