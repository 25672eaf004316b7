/*
 * Makes a QCalendarWidget show weekday and month names from the program's tables instead of the
 * locale's. It finds the calendar's inner day view and month button by their Qt object names. A
 * delegate swaps the header's day names while the original delegate paints the days. NameMonths
 * relabels the month button and its menu on page and locale changes, and sizeHint widens the
 * columns to fit the program's names.
 */
#include "ui/widgets/SpanishCalendar.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <algorithm>

#include "core/dates/Utildate.h"
#include "ui/common/TextCodec.h"

namespace rz {
namespace {

// The weekday Qt numbers from Monday (1) in the tables that count from Sunday (1).
QString ShortDayName(int qtDay) { return ToQ(DayNamesShort[qtDay % 7 + 1]); }

// The header row shows the locale's weekday names: they are painted with the
// program's own; the days themselves keep the calendar's painting.
class DayNamesDelegate : public QStyledItemDelegate {
 public:
  DayNamesDelegate(QAbstractItemDelegate& days, QObject* parent)
      : QStyledItemDelegate(parent), days_(days) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // A header cell is recognised by text equal to one of the locale's short day names; any other
    // cell is painted by the wrapped delegate.
    if (IsDayName(index.data().toString(), option.locale))
      QStyledItemDelegate::paint(painter, option, index);
    else
      days_.paint(painter, option, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Sizes come from the wrapped delegate, so the grid keeps its layout.
    return days_.sizeHint(option, index);
  }

  QString displayText(const QVariant& value, const QLocale& locale) const override {
    const QString text = value.toString();
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
      if (text == locale.dayName(day, QLocale::ShortFormat)) return ShortDayName(day);
    return QStyledItemDelegate::displayText(value, locale);
  }

 private:
  static bool IsDayName(const QString& text, const QLocale& locale) {
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
      if (text == locale.dayName(day, QLocale::ShortFormat)) return true;
    return false;
  }

  QAbstractItemDelegate& days_;
};

}  // namespace

SpanishCalendar::SpanishCalendar(QWidget* parent)
    : QCalendarWidget(parent),
      days_(findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"))) {
  setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
  // Without the day view or its delegate, the header keeps the locale's names.
  if (days_ && days_->itemDelegate())
    days_->setItemDelegate(new DayNamesDelegate(*days_->itemDelegate(), days_));
  connect(this, &QCalendarWidget::currentPageChanged, this, &SpanishCalendar::NameMonths);
  NameMonths();
}

QSize SpanishCalendar::sizeHint() const {
  QSize size = QCalendarWidget::sizeHint();
  // Every column of the day view grows by the same extra width.
  if (days_) size.rwidth() += days_->model()->columnCount() * ExtraColumnWidth();
  return size;
}

// The widest of the program's names over the widest of the locale's, each in
// the font its header cell is painted with.
int SpanishCalendar::ExtraColumnWidth() const {
  int ours = 0;
  int theirs = 0;
  const QAbstractItemModel& model = *days_->model();
  for (int column = 0; column < model.columnCount(); ++column) {
    const QModelIndex header = model.index(0, column);
    // The header cell's own font, with fields the cell leaves unset filled in from the view's
    // font.
    const QFontMetrics metrics(header.data(Qt::FontRole).value<QFont>().resolve(days_->font()));
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
      const QString name = locale().dayName(day, QLocale::ShortFormat);
      if (header.data().toString() != name) continue;
      ours = std::max(ours, metrics.horizontalAdvance(ShortDayName(day)));
      theirs = std::max(theirs, metrics.horizontalAdvance(name));
    }
  }
  // Zero when the locale's names are already as wide, so the hint only grows.
  return std::max(0, ours - theirs);
}

void SpanishCalendar::changeEvent(QEvent* event) {
  QCalendarWidget::changeEvent(event);
  if (event->type() == QEvent::LocaleChange) NameMonths();
}

void SpanishCalendar::NameMonths() {
  auto* button = findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  if (!button) return;
  // monthShown() counts from 1, as the table does.
  button->setText(ToQ(MonthNamesLong[monthShown()]));
  if (!button->menu()) return;
  const QList<QAction*> months = button->menu()->actions();
  // Stops at whichever runs out first, the menu's actions or the table's names.
  for (int month = 1; month <= months.size() && month <= MonthNamesLong.Count(); ++month)
    months[month - 1]->setText(ToQ(MonthNamesLong[month]));
}

}  // namespace rz
