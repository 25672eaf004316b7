#pragma once
// The note's button column `Panelbotones`: a scroll box of small flat tool
// buttons with a thin line along its right edge. It slides out at the left of
// the text area; the note window decides when.
//
// The buttons stay inside: each click arrives as a signal of the column, and
// the few signs the buttons carry (the alarm, the encryption mark, the two
// switches) change through the column's own operations. The buttons carry
// their designed names as object names, for tests to find.
#include <QWidget>

#include <cstdint>

#include "core/options/ColorText.h"
#include "ui/widgets/DesignScale.h"

class QFrame;
class QScrollArea;
class QToolButton;

namespace rz {

class THighButton;

class NoteButtonColumn : public QWidget {
  Q_OBJECT

 public:
  NoteButtonColumn(const DesignScale& scale, QWidget* parent);

  // The width the column takes at the given height: a button's width plus 3,
  // plus the scroll bar's width when the buttons do not all fit.
  int RuleWidth(int height) const;
  // Lays the scroll box and the line out over the column's current size.
  void Arrange();
  // The scroll box's width, the least room the text leaves the column.
  int ScrollBoxWidth() const;
  // The buttons go with the text while an encrypted note hides it.
  void SetButtonsVisible(bool visible);

  // A frame behind the alarm button while an alarm is set; the button's hint
  // tells the alarm.
  void SetAlarmSign(bool set, const QString& hint);
  void SetEncryptedMark(bool encrypted);
  // The calendar-only switch: lowered and red while on.
  bool CalendarOnly() const;
  void SetCalendarOnly(bool on);
  // The colour the default/last-colour toggle gives the text when clicked.
  TColor OfferedColor() const;
  void SetOfferedColor(TColor color);

 signals:
  void deleteClicked();
  void titleClicked();
  void fontClicked();
  // checked: the encryption mark as the click left it.
  void encryptionClicked(bool checked);
  void alarmClicked();
  void colorToggleClicked();
  void paletteClicked();
  void dateClicked();
  void calendarOnlyClicked();
  void selectAllClicked();
  void copyClicked();
  void pasteClicked();
  void cutClicked();
  void undoClicked();
  void sortClicked();
  void printClicked();
  void openFileClicked();
  void saveFileClicked();
  void mailClicked();

 private:
  void BuildButtons();
  QToolButton* AddButton(const char* name, QRect designed, const QString& hint,
                         const QString& glyph, const QColor& ink);
  THighButton* AddSwitch(const char* name, QRect designed, const QString& hint, uint32_t upColor,
                         uint32_t downColor);
  QFrame* AddAlarmShape(QRect designed);
  int ScrollBarWidth() const;
  int ContentHeight() const;

  DesignScale scale_;
  QScrollArea* ScrollBox1;
  QWidget* content_;
  QWidget* Shape1;
  QToolButton* BtnTitulo;
  QToolButton* BtnEncrip;  // the encryption mark, kept as a toggle that is never shown
  QFrame* ShapeAlarma;     // behind the alarm button while an alarm is set
  QToolButton* BtnAlarma;
  THighButton* HighButtonColorDefecto;
  THighButton* BtnOpenOnlyCalen;
};

}  // namespace rz
