#pragma once
// The note's button column `Panelbotones`: small flat buttons under each
// other with a thin line along the column's right edge, scrolled when the
// note is too short for them all. It slides out at the left of the text
// area; the note window decides when.
//
// The column paints its buttons itself: every note on the screen has one,
// and twenty tool buttons in a scroll area were half the widgets and a fifth
// of the memory of a shown note. Each click arrives as a signal of the
// column, and the few signs the buttons carry (the alarm, the two switches)
// change through the column's own operations. The buttons keep their
// designed names, by which the column finds them for tests.
#include <QIcon>

#include <cstdint>
#include <vector>

#include "core/options/ColorText.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/PaintedButtons.h"

class QScrollBar;
class QToolButton;

namespace rz {

class NoteButtonColumn : public PaintedButtons {
  Q_OBJECT

 public:
  NoteButtonColumn(const DesignScale& scale, QWidget* parent);

  // The width the column takes at the given height: a button's width plus 3,
  // plus the scroll bar's width when the buttons do not all fit.
  int RuleWidth(int height) const;
  // Lays the buttons and the scroll bar out over the column's current size.
  void Arrange();
  // The width the buttons and their scroll bar take, the least room the text
  // leaves the column.
  int ScrollBoxWidth() const;
  // The buttons go with the text while an encrypted note hides it.
  void SetButtonsVisible(bool visible);

  // A frame behind the alarm button while an alarm is set; the button's hint
  // tells the alarm.
  void SetAlarmSign(bool set, const QString& hint);
  bool AlarmSignShown() const { return alarmSign_; }
  void SetEncryptedMark(bool encrypted);
  // The calendar-only switch: lowered and red while on.
  bool CalendarOnly() const { return calendarOnly_; }
  void SetCalendarOnly(bool on);
  // The colour the default/last-colour toggle gives the text when clicked.
  TColor OfferedColor() const { return offeredColor_; }
  void SetOfferedColor(TColor color);

  // The named button's hint, and its centre in the column once the column
  // has scrolled it into view.
  QString ButtonHint(const char* name) const;
  QPoint ButtonCenter(const char* name);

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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  int ButtonAt(QPoint point) const override;
  QRect ShownPlace(int index) const override;
  QString Hint(int index) const override;
  void Click(int index) override;

 private:
  enum class Kind { Flat, ColorSwitch, CalendarSwitch };
  struct Button {
    const char* name;
    QRect place;  // in the column's scrolled content
    QString hint;
    QIcon picture;
    Kind kind;
    void (NoteButtonColumn::*clicked)();
  };

  void AddButton(const char* name, QRect designed, const QString& hint, const QString& glyph,
                 const QColor& ink, void (NoteButtonColumn::*clicked)());
  void AddSwitch(const char* name, QRect designed, const QString& hint, Kind kind,
                 void (NoteButtonColumn::*clicked)());
  QRect Scaled(QRect designed) const;
  const Button* Find(const char* name) const;
  const Button& At(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
  int ScrollOffset() const;
  int ButtonAreaWidth() const;
  void PaintFlat(QPainter& painter, int index) const;
  void PaintSwitch(QPainter& painter, int index) const;
  int ScrollBarWidth() const;
  int ContentHeight() const;

  DesignScale scale_;
  std::vector<Button> buttons_;
  QScrollBar* scrollBar_;
  QToolButton* BtnEncrip;  // the encryption mark, kept as a toggle that is never shown
  QRect alarmShape_;
  bool alarmSign_ = false;
  bool calendarOnly_ = false;
  TColor offeredColor_ = kNoteYellow;
  bool buttonsVisible_ = true;
};

}  // namespace rz
