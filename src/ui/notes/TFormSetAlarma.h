#pragma once
// The alarm dialog of a note: a date and a time of day, and the "Anular
// Alarma" toggle that asks for the alarm to be switched off. Laid out in
// pixels as designed, never scaled to the screen's resolution. Its controls
// carry their designed names as object names, for tests to find.
#include <QDialog>

#include "core/dates/Utildate.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTimeEdit;
class QToolButton;

namespace rz {

class TFormSetAlarma : public QDialog {
  Q_OBJECT

 public:
  explicit TFormSetAlarma(QWidget* parent = nullptr);

  // Shows the dialog modally on dateTime. True when it was closed with
  // "&Aceptar": dateTime is then the pickers' date and time and cancelAlarm
  // whether "Anular Alarma" was down. Otherwise both are left as they were.
  bool ExecuteAlarmDialog(TDateTime& dateTime, bool& cancelAlarm);

  // The two halves of ExecuteAlarmDialog around its modal loop, for a caller
  // that runs the dialog itself. ShowAlarmTime puts dateTime in the pickers;
  // it is false, after telling the user, for a value the pickers cannot
  // hold. TakeChoice reads the pickers after "&Aceptar"; it is false, after
  // telling the user, when their date and time do not make a date-time.
  bool ShowAlarmTime(TDateTime dateTime);
  bool TakeChoice(TDateTime& dateTime, bool& cancelAlarm) const;

 private:
  void BuildButtonPanel();
  void BuildPickerPanel();
  void ShowInvalidAlarmMessage() const;

  QWidget* Panel1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QWidget* Panel2;
  QLabel* Label11;
  QLabel* Label2;
  QDateEdit* DatePicker1;
  QTimeEdit* TimePicker1;
  QToolButton* BtnAnulaAlarma;
};

}  // namespace rz
