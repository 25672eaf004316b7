#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <cmath>
#include <limits>

#include "core/dates/DateFormat.h"
#include "core/notes/AlarmRules.h"
#include "support/Children.h"
#include "support/ScopedDateSettings.h"
#include "support/ScriptedDialogs.h"
#include "ui/common/TextCodec.h"
#include "ui/notes/TFormSetAlarma.h"

namespace rz {
namespace {

// Monday 23 December 2002 at 14:05:09.
const TDateTime kAlarm = EncodeDate(2002, 12, 23) + EncodeTime(14, 5, 9);

class SetAlarma : public ::testing::Test {
 protected:
  test::ScriptedDialogs dialogs;

 private:
  test::ScopedDateSettings settings_;
};

TEST_F(SetAlarma, OffersItsChoicesInSpanish) {
  TFormSetAlarma dialog;
  EXPECT_EQ(dialog.windowTitle(), "Fijar Alarma Rezur");
  EXPECT_EQ(test::Child<QPushButton>(&dialog, "BitBtn1")->text(), "&Aceptar");
  EXPECT_EQ(test::Child<QPushButton>(&dialog, "BitBtn2")->text(), "&Cancelar");
  EXPECT_EQ(test::Child<QToolButton>(&dialog, "BtnAnulaAlarma")->text(), "Anular Alarma");
  EXPECT_TRUE(test::Child<QDateEdit>(&dialog, "DatePicker1")->calendarPopup());
}

// The pickers show a date and a time as the program writes them, whatever
// the short date and long time formats are.
TEST_F(SetAlarma, PickersShowTheDateAndTimeInTheProgramsFormats) {
  const DateSettings cases[] = {
      {},
      {"d.m.yyyy", "h.nn.ss", '.', '.'},
      {"yyyy-mm-dd", "hh:mm:ss", '-', ':'},
      {"m/d/yyyy", "hh:nn", '/', ':'},
  };
  for (const DateSettings& settings : cases) {
    DateSettings::SetCurrent(settings);
    TFormSetAlarma dialog;
    ASSERT_TRUE(dialog.ShowAlarmTime(kAlarm));
    EXPECT_EQ(FromQ(test::Child<QDateEdit>(&dialog, "DatePicker1")->text()), DateToStr(kAlarm))
        << settings.ShortDateFormat;
    EXPECT_EQ(FromQ(test::Child<QTimeEdit>(&dialog, "TimePicker1")->text()), TimeToStr(kAlarm))
        << settings.LongTimeFormat;
  }
}

// "Anular Alarma" is a switch: a second press takes the request back. (The
// whole road through the note's alarm button is in the note's alarm tests.)
TEST_F(SetAlarma, AnularPressedTwiceIsUpAgain) {
  TFormSetAlarma dialog;
  ASSERT_TRUE(dialog.ShowAlarmTime(kAlarm));
  dialog.open();
  QTest::mouseClick(test::Child<QToolButton>(&dialog, "BtnAnulaAlarma"), Qt::LeftButton);
  EXPECT_TRUE(test::Child<QToolButton>(&dialog, "BtnAnulaAlarma")->isChecked());
  QTest::mouseClick(test::Child<QToolButton>(&dialog, "BtnAnulaAlarma"), Qt::LeftButton);
  EXPECT_FALSE(test::Child<QToolButton>(&dialog, "BtnAnulaAlarma")->isChecked());
  QTest::mouseClick(test::Child<QPushButton>(&dialog, "BitBtn1"), Qt::LeftButton);
  TDateTime chosen = kNoAlarm;
  bool cancel = true;
  ASSERT_TRUE(dialog.TakeChoice(chosen, cancel));
  EXPECT_FALSE(cancel);
  EXPECT_DOUBLE_EQ(chosen, kAlarm);
}

TEST_F(SetAlarma, ChoiceJoinsThePickersDayAndTimeOfDay) {
  TFormSetAlarma dialog;
  ASSERT_TRUE(dialog.ShowAlarmTime(kAlarm));
  test::Child<QDateEdit>(&dialog, "DatePicker1")->setDate(QDate(2004, 2, 29));
  test::Child<QTimeEdit>(&dialog, "TimePicker1")->setTime(QTime(0, 0, 0));
  TDateTime dateTime = kAlarm;
  bool cancel = true;
  ASSERT_TRUE(dialog.TakeChoice(dateTime, cancel));
  EXPECT_EQ(dateTime, EncodeDate(2004, 2, 29));
  EXPECT_FALSE(cancel);
}

// A value the pickers cannot hold is refused before the dialog shows, with a
// message, and the caller's alarm is left as it was.
TEST_F(SetAlarma, AlarmTimeThatIsNoDateIsRefusedAndKept) {
  const TDateTime cases[] = {EncodeDate(99, 12, 31), 1e9, std::numeric_limits<double>::quiet_NaN()};
  for (const TDateTime bad : cases) {
    TFormSetAlarma dialog;
    TDateTime dateTime = bad;
    bool cancel = false;
    EXPECT_FALSE(dialog.ExecuteAlarmDialog(dateTime, cancel)) << bad;
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dateTime == bad || (std::isnan(bad) && std::isnan(dateTime)));
    EXPECT_FALSE(cancel);
  }
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_TRUE(dialogs.shown[0].contains("alarma"));
}

}  // namespace
}  // namespace rz

namespace rz {
namespace {

// The drop-down calendar names months and weekdays as the program does,
// capitalised, whatever the locale's own names, and at its own size every
// weekday's name shows whole.
TEST_F(SetAlarma, TheCalendarNamesMonthsAndDaysFromTheProgramsTables) {
  TFormSetAlarma dialog;
  ASSERT_TRUE(dialog.ShowAlarmTime(kAlarm));
  QCalendarWidget* calendar = test::Child<QDateEdit>(&dialog, "DatePicker1")->calendarWidget();
  ASSERT_NE(calendar, nullptr);
  auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  ASSERT_NE(month, nullptr);
  EXPECT_EQ(month->text(), QStringLiteral("Diciembre"));
  calendar->setCurrentPage(2003, 1);
  EXPECT_EQ(month->text(), QStringLiteral("Enero"));
  ASSERT_NE(month->menu(), nullptr);
  EXPECT_EQ(month->menu()->actions().at(8)->text(), QStringLiteral("Septiembre"));

  auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
  ASSERT_NE(view, nullptr);
  calendar->resize(calendar->sizeHint());
  EXPECT_FALSE(calendar->grab().isNull());  // lays the columns out
  const int margins = 2 * (calendar->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
  QStringList header;
  for (int column = 0; column < view->model()->columnCount(); ++column) {
    const QModelIndex cell = view->model()->index(0, column);
    if (cell.data().toString().isEmpty()) continue;
    const QString name = static_cast<QStyledItemDelegate*>(view->itemDelegate())
                             ->displayText(cell.data(), calendar->locale());
    header << name;
    const QFont font = cell.data(Qt::FontRole).value<QFont>().resolve(view->font());
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(name) + margins, view->columnWidth(column))
        << name.toStdString();
  }
  EXPECT_EQ(header.join(QLatin1Char(' ')), QStringLiteral("Lun Mar Mi\u00E9 Jue Vie S\u00E1b Dom"));
}

}  // namespace
}  // namespace rz
