/*
 * Converts between days of a month and cells of a grid whose row 0 holds no day, and derives day
 * titles, date-field edits and cell sizes; DayOfCell and CellOfDay agree only when both are given
 * the same MonthOffset.
 */
#include "core/calendar/MonthLayout.h"

#include <algorithm>
#include <cctype>

namespace rz {

int MonthOffset(int year, int month, int startOfWeek) {
  const int firstWeekday = DayOfWeek(EncodeDate(year, month, 1));
  const int column = (firstWeekday - startOfWeek + 7) % 7;
  // Day 1 falls at position column - 1; column 0 would give -1, so -5 puts it at position 6
  // instead.
  return column == 0 ? -5 : 2 - column;
}

int DayOfCell(int offset, int daysInMonth, GridCell cell) {
  if (cell.row < 1 || cell.row >= kGridRows || cell.col < 0 || cell.col >= kGridColumns) return 0;
  const int day = offset + cell.col + (cell.row - 1) * kGridColumns;
  return day < 1 || day > daysInMonth ? 0 : day;
}

GridCell CellOfDay(int offset, int day) {
  const int position = day - offset;
  return {position % kGridColumns, position / kGridColumns + 1};
}

std::string DayTitle(int weekday, int letters) {
  // Letters are clamped to 1..3, so 5 gives three letters.
  std::string title(
      DayNamesLong[weekday].substr(0, static_cast<std::size_t>(std::clamp(letters, 1, 3))));
  // The names already start with a capital; ASCII upper-casing keeps that
  // true should a name ever start lower-case.
  title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
  return title;
}

std::optional<DateParts> WithDateElement(const DateParts& shown, int element, int value) {
  if (value < 1) return std::nullopt;
  DateParts next = shown;
  switch (static_cast<DateElement>(element)) {
    case DateElement::Year:
      if (value == shown.Year) return std::nullopt;
      next.Year = value;
      break;
    case DateElement::Month:
      if (value > 12 || value == shown.Month) return std::nullopt;
      next.Month = value;
      break;
    case DateElement::Day:
      if (value > DaysInMonth(shown.Year, shown.Month) || value == shown.Day) return std::nullopt;
      next.Day = value;
      break;
    default:
      return std::nullopt;
  }
  // A day past the new month's end is cut back: 31 January with month 2 becomes February's last
  // day.
  next.Day = std::min(next.Day, DaysInMonth(next.Year, next.Month));
  return next;
}

int CellExtent(int clientExtent, int gridLineWidth) {
  return (clientExtent - 6 * gridLineWidth) / kGridColumns;
}

BlockSize CornerBlock(int cellWidth, int controlWidth, int controlHeight) {
  const int width = std::max(3, cellWidth / 4);
  // Height keeps the control's aspect ratio: cell 40 and control 20 by 30 give 10 by 15; a zero
  // control width gives height 0.
  const int height = controlWidth > 0 ? controlHeight * width / controlWidth : 0;
  return {width, height};
}

}  // namespace rz
