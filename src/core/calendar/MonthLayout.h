#pragma once
// The arithmetic of a month grid: seven columns, a title row of day names and
// six rows of day numbers. Column 0 of the first day row stands for the day
// number `offset` (from -5 to 1), so day n sits at offset-relative position
// n - offset, seven to a row.
#include <optional>
#include <string>

#include "core/dates/Utildate.h"

namespace rz {

inline constexpr int kGridColumns = 7;
inline constexpr int kGridRows = 7;

struct GridCell {
  int col = 0;
  int row = 0;
  bool operator==(const GridCell&) const = default;
};

// startOfWeek: the weekday of column 0, 0 = Sunday .. 6 = Saturday. A month
// whose first day falls in column 0 starts a row lower (offset -5), so that
// the title row is never followed by a row of only the previous month.
int MonthOffset(int year, int month, int startOfWeek);
// The day a cell shows, 0 for the title row and the cells outside the month.
int DayOfCell(int offset, int daysInMonth, GridCell cell);
GridCell CellOfDay(int offset, int day);

// The first `letters` (1 to 3) characters of the long name of weekday
// (1 = Sunday .. 7), first character upper-cased; Windows-1252.
std::string DayTitle(int weekday, int letters);

enum class DateElement { Year = 1, Month = 2, Day = 3 };
// The date shown after setting one element to value, the day shortened to the
// new month's length; nothing when the value is refused (below 1, a month
// above 12, a day beyond the shown month, an unknown element) or is the
// element's present value. A year beyond what a date can hold comes back
// as asked: encoding it is the caller's refusal.
std::optional<DateParts> WithDateElement(const DateParts& shown, int element, int value);

// Columns and rows share what is left of the client extent after six grid lines.
int CellExtent(int clientExtent, int gridLineWidth);

struct BlockSize {
  int width = 0;
  int height = 0;
  bool operator==(const BlockSize&) const = default;
};
// The marked day's corner block: a quarter of the cell's width, at least 3,
// and as high as the control's height-to-width ratio makes it, fraction dropped.
BlockSize CornerBlock(int cellWidth, int controlWidth, int controlHeight);

}  // namespace rz
