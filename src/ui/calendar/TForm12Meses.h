#pragma once
// One year as twelve month calendars, in three modes: browse (from the
// toolbar: hover a highlighted day to read its notes, click a day to open or
// create its notes, switch to alarm days), assign (a note's date button) and
// insert (a note's insert-date commands). SelectDate shows the window modal
// to the program in the main event loop; `finished` tells the result, and
// SelectedDate() gives the date also after Cancel. The panel that floats by
// the pointer with a day's notes is a DayNotesPanel.
#include <QDialog>

#include <array>
#include <string>

#include "core/dates/Utildate.h"
#include "core/options/ColorText.h"
#include "ui/widgets/DesignScale.h"

class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class QPushButton;
class QFrame;

namespace rz {

class DayNotesPanel;
class NoteDates;
class TCalendarsp;

class TForm12Meses : public QDialog {
  Q_OBJECT

 public:
  TForm12Meses(NoteDates& dates, QWidget* parent);

  // Both modes off: browse mode. Shows the window and returns at once.
  void SelectDate(int year, TDateTime date, const YearDayMarks& marks, bool assignMode,
                  bool insertMode);
  // (ShownYear, SelectedMonth, SelectedDay), the day shortened to the month.
  TDateTime SelectedDate() const;
  int ShownYear() const { return shownYear_; }
  bool OpenAllRequested() const { return openAllRequested_; }
  bool CreateNewRequested() const { return createNewRequested_; }
  bool AlarmView() const;

 private:
  void BuildTopBar();
  void BuildMonths();
  void BuildDayMenu();
  void SetCalendarHints(const QString& text);
  // Years a date cannot hold are refused with a message; the year shown stays.
  void ShowYear(int year);
  void SelectMonth(int month);
  void ApplyMarks(const YearDayMarks& marks, TColor color);
  void BtnAlarmasClick();
  void BitBtnImprimirClick();
  void CalendarSP1Click(TCalendarsp* calendar);
  void CalendarSP1MouseMove(TCalendarsp* calendar, QPoint position, Qt::MouseButtons buttons);
  TCalendarsp* CalendarOfMonth(int month) const;

  NoteDates& dates_;
  const DesignScale scale_;

  QFrame* Panel1;
  QToolButton* BtnAnoAnt;
  QLabel* Label3DAnoActu;
  QToolButton* BtnAnoSig;
  QComboBox* ComboBoxAnos;
  QToolButton* BtnAnoActual;
  QToolButton* BitBtnImprimir;
  QToolButton* BtnAlarmas;
  QToolButton* BtnOpenAll;
  QToolButton* BitBtnCan;
  QLabel* LabelFechaHoy;
  std::array<QLabel*, 12> PanelMes{};
  std::array<TCalendarsp*, 12> CalendarSP{};
  DayNotesPanel* PanelRezur;
  QMenu* PopupMenu1;

  int marksYear_ = 0;
  YearDayMarks marks_;
  TColor savedCalendarColor_ = clWhite;
  TColor savedCalendarFontColor_ = clBlack;
  int selectedMonth_ = 0;
  int shownYear_ = 0;
  bool assignMode_ = true;
  bool insertMode_ = false;
  int selectedDay_ = 1;
  bool openAllRequested_ = false;
  bool createNewRequested_ = false;
};

}  // namespace rz
