#pragma once
// The note's print button: previews the note as a printed page, from which
// the user prints it or saves it as PDF.
#include <QObject>

class QPlainTextEdit;

namespace rz {

class NoteButtonColumn;
class TFormNewRezur;

class NotePrint : public QObject {
  Q_OBJECT

 public:
  NotePrint(TFormNewRezur& note, NoteButtonColumn& column, QPlainTextEdit& memo);

 private:
  void BtnPrintClick();

  TFormNewRezur& note_;
  QPlainTextEdit& memo_;
};

}  // namespace rz
