#pragma once
// A month calendar that names months and weekdays from the program's own
// Spanish tables, capitalised like every name the program shows, whatever
// names the locale's tables have.
#include <QCalendarWidget>

class QAbstractItemView;

namespace rz {

class SpanishCalendar : public QCalendarWidget {
  Q_OBJECT

 public:
  explicit SpanishCalendar(QWidget* parent = nullptr);

  // Qt sizes the day columns for the locale's weekday names; the program's
  // own may be wider, and every column gets the difference.
  QSize sizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Qt writes the month names again whenever the page or the locale changes.
  void NameMonths();
  int ExtraColumnWidth() const;

  QAbstractItemView* days_;
};

}  // namespace rz
