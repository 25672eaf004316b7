#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QMenu>
#include <QToolButton>
#include <QtGlobal>

#include "ui/widgets/SpanishCalendar.h"

namespace rz {
namespace {

// The calendar renames what Qt's calendar shows through Qt's own child
// widgets, found by names Qt does not promise to keep: a Qt that renames them
// must fail here, saying so, rather than show the locale's names unnoticed.
TEST(SpanishCalendar, FindsTheChildWidgetsOfQtsCalendarByTheirNames) {
  SpanishCalendar calendar;
  const auto missing = [](const char* name, const char* what) {
    return testing::Message() << "Qt " << qVersion() << " has no " << what << " named \"" << name
                              << "\" in its calendar widget: SpanishCalendar looks it up by that "
                                 "name and must learn its new one";
  };
  auto* days = calendar.findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
  EXPECT_NE(days, nullptr) << missing("qt_calendar_calendarview", "day table");
  auto* month = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  ASSERT_NE(month, nullptr) << missing("qt_calendar_monthbutton", "month button");
  ASSERT_NE(month->menu(), nullptr) << "Qt " << qVersion() << ": the month button has no menu";
  EXPECT_EQ(month->menu()->actions().size(), 12) << "Qt " << qVersion();
}

}  // namespace
}  // namespace rz
