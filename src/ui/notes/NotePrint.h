#pragma once
// The note's print button: previews the note as a printed page, from which
// the user prints it or saves it as PDF.
#include <QObject>

namespace rz {

class NoteButtonColumn;
class NoteTextView;
class TFormNewRezur;

class NotePrint : public QObject {
  Q_OBJECT

 public:
  NotePrint(TFormNewRezur& note, NoteButtonColumn& column, NoteTextView& memo);

 private:
  void BtnPrintClick();

  TFormNewRezur& note_;
  NoteTextView& memo_;
};

}  // namespace rz
