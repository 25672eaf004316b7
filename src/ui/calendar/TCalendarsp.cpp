/*
 * Draws a month as a grid, with a row of weekday titles over the day cells. Holidays and marked
 * days come as bit sets of day numbers; today can be highlighted, and one cell is selected. The
 * shown date drives everything: RefreshMonthLayout works out the month's offset from it and from
 * the week start, and moves the selection to its day. Cell text, hit tests and painting all go
 * through DayCellText and CellRect. A mouse press selects a cell, the release sets the day and
 * emits clicked, and every move is passed on as pointerMoved. The colour and flag setters repaint
 * only when the value changes.
 */
#include "ui/calendar/TCalendarsp.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/dates/Clock.h"
#include "ui/common/TextCodec.h"
#include "ui/widgets/ColorValue.h"

namespace rz {
namespace {

// The selected cell's background when the calendar is not on the button face.
constexpr TColor kSelectedGrey = 14671839;

// Bit n stands for day n, so bit 0 and days above 31 never count. For example, days = 6 sets bits
// 1 and 2, which are days 1 and 2.
bool InSet(TFestivos days, int day) { return day > 0 && day < 32 && ((days >> day) & 1u) != 0; }

void UseFont(QPainter& painter, const InkFont& font) {
  painter.setFont(font.font);
  painter.setPen(ToQColor(font.color));
}

}  // namespace

TCalendarsp::TCalendarsp(QWidget* parent) : QWidget(parent) {
  BuildDayTitles(3);
  font_.font = QWidget::font();
  fixedFont_ = font_;
  fontHoy_ = font_;
  // Holidays start in red and marked days in bold black, both in the widget's font.
  fontFest_ = {font_.font, clRed};
  fontMarca_ = {font_.font, clBlack};
  fontMarca_.font.setBold(true);
  colorFest_ = color_;
  shownDate_ = Today();
  setMouseTracking(true);
  RefreshMonthLayout();
}

// Element 1 is the year, 2 the month and 3 the day; any other element gives −1.
int TCalendarsp::GetDateElement(int element) const {
  const DateParts parts = DecodeDate(shownDate_);
  switch (element) {
    case 1:
      return parts.Year;
    case 2:
      return parts.Month;
    case 3:
      return parts.Day;
    default:
      return -1;
  }
}

void TCalendarsp::SetDateElement(int element, int value) {
  const std::optional<DateParts> next = WithDateElement(DecodeDate(shownDate_), element, value);
  // An element or value that WithDateElement rejects leaves the date unchanged and emits nothing.
  if (!next) return;
  shownDate_ = EncodeDate(next->Year, next->Month, next->Day);
  useCurrentDate_ = false;
  RefreshMonthLayout();
  emit changed(this);
}

int TCalendarsp::DaysInShownMonth() const { return DaysInMonth(Year(), Month()); }

void TCalendarsp::RefreshMonthLayout() {
  // updating_ lets CanSelectCell accept the day's cell even in a read-only calendar, so a date set
  // in code still moves the selection.
  updating_ = true;
  monthOffset_ = MonthOffset(Year(), Month(), startOfWeek_);
  const GridCell cell = CellOfDay(monthOffset_, Day());
  // The day's cell becomes current only when it holds a day; otherwise the old selection stays.
  if (CanSelectCell(cell.col, cell.row)) current_ = cell;
  updating_ = false;
  update();
}

void TCalendarsp::BuildDayTitles(int letters) {
  for (int weekday = 1; weekday <= 7; ++weekday)
    dayTitles_[static_cast<std::size_t>(weekday - 1)] = ToQ(DayTitle(weekday, letters));
}

QString TCalendarsp::DayCellText(int col, int row) const {
  // The title row is rotated by the week start. For example, with startOfWeek_ 1, column 0 shows
  // dayTitles_[1] and column 6 shows dayTitles_[0].
  if (row == 0) return dayTitles_[static_cast<std::size_t>((col + startOfWeek_) % 7)];
  const int day = DayOfCell(monthOffset_, DaysInShownMonth(), {col, row});
  // DayOfCell gives 0 for cells before the first or after the last day, and those cells show no
  // text.
  return day == 0 ? QString() : QString::number(day);
}

bool TCalendarsp::CanSelectCell(int col, int row) const {
  // Read-only blocks only user selection. The title row and blank cells are never selectable.
  if (readOnly_ && !updating_) return false;
  return row > 0 && !DayCellText(col, row).isEmpty();
}

// Columns and rows share the client size, so they follow every resize.
QRect TCalendarsp::CellRect(int col, int row) const {
  const int columnWidth = CellExtent(width(), gridLineWidth_);
  const int rowHeight = CellExtent(height(), gridLineWidth_);
  return {col * (columnWidth + gridLineWidth_), row * (rowHeight + gridLineWidth_), columnWidth,
          rowHeight};
}

GridCell TCalendarsp::CellAt(QPoint position) const {
  for (int col = 0; col < kGridColumns; ++col)
    for (int row = 0; row < kGridRows; ++row)
      if (CellRect(col, row).contains(position)) return {col, row};
  // A point outside every cell gives {-1, -1}, which CanSelectCell rejects because its row is not
  // above 0.
  return {-1, -1};
}

void TCalendarsp::SetFestivos(TFestivos days) {
  festivos_ = days;
  RefreshMonthLayout();
}

void TCalendarsp::SetMarcados(TFestivos days) {
  marcados_ = days;
  RefreshMonthLayout();
}

void TCalendarsp::SetStartOfWeek(int weekday) {
  // Week starts outside 0–6 and the week start already in use are ignored.
  if (weekday == startOfWeek_ || weekday < 0 || weekday > 6) return;
  startOfWeek_ = weekday;
  RefreshMonthLayout();
}

void TCalendarsp::SetNumCarTitleDia(TCarTitleDia letters) {
  if (letters == numCarTitleDia_) return;
  numCarTitleDia_ = letters;
  // The enum's value plus one is the number of letters per title.
  BuildDayTitles(static_cast<int>(letters) + 1);
  update();
}

namespace {

template <typename T>
void Store(QWidget& widget, T& member, const T& value) {
  if (member == value) return;
  member = value;
  widget.update();
}

}  // namespace

void TCalendarsp::SetResaltaDia(bool on) { Store(*this, resaltaDia_, on); }
void TCalendarsp::SetShowSelection(bool on) { Store(*this, showSelection_, on); }
void TCalendarsp::SetColorHoy(TColor color) { Store(*this, colorHoy_, color); }
void TCalendarsp::SetColorFest(TColor color) { Store(*this, colorFest_, color); }
void TCalendarsp::SetColorMarca(TColor color) { Store(*this, colorMarca_, color); }
void TCalendarsp::SetColor(TColor color) { Store(*this, color_, color); }
void TCalendarsp::SetFixedColor(TColor color) { Store(*this, fixedColor_, color); }

void TCalendarsp::SetFont(const InkFont& font) {
  font_ = font;
  update();
}
void TCalendarsp::SetFixedFont(const InkFont& font) {
  fixedFont_ = font;
  update();
}
void TCalendarsp::SetFontHoy(const InkFont& font) {
  fontHoy_ = font;
  update();
}
void TCalendarsp::SetFontFest(const InkFont& font) {
  fontFest_ = font;
  update();
}
void TCalendarsp::SetFontMarca(const InkFont& font) {
  fontMarca_ = font;
  update();
}
void TCalendarsp::SetGridLines(GridLines lines) {
  gridLines_ = lines;
  update();
}

bool TCalendarsp::IsToday(int day) const {
  if (!resaltaDia_ || day == 0) return false;
  const DateParts today = DecodeDate(Today());
  return today.Year == Year() && today.Month == Month() && today.Day == day;
}

void TCalendarsp::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawGrid(painter);
}

void TCalendarsp::PaintToCanvas(QPainter& painter, const QRect& target) const {
  // Also schedules an ordinary repaint of the widget itself.
  const_cast<TCalendarsp*>(this)->update();
  // An empty widget would divide by zero when scaling.
  if (width() <= 0 || height() <= 0) return;
  painter.save();
  painter.translate(target.topLeft());
  // Scales the widget's own geometry onto target, so the clip and every cell rect stay in widget
  // coordinates.
  painter.scale(static_cast<double>(target.width()) / width(),
                static_cast<double>(target.height()) / height());
  painter.setClipRect(rect());
  DrawGrid(painter);
  painter.restore();
}

void TCalendarsp::DrawGrid(QPainter& painter) const {
  // The Mid colour shows through the gaps between cells as the grid lines.
  painter.fillRect(rect(), palette().color(QPalette::Mid));
  if (gridLines_ == GridLines::UnderTitleOnly) {
    const QRect below = rect().adjusted(0, CellRect(0, 0).height(), 0, 0);
    // The title colour fills everything, then the day colour fills everything from one line width
    // below the title row. The strip under the titles keeps the title colour, and the gaps between
    // day rows take the day colour.
    painter.fillRect(rect(), ToQColor(fixedColor_));
    painter.fillRect(below.adjusted(0, gridLineWidth_, 0, 0), ToQColor(color_));
  }
  for (int col = 0; col < kGridColumns; ++col)
    for (int row = 0; row < kGridRows; ++row) {
      QRect cell = CellRect(col, row);
      // Without vertical lines the cells run on into the line's place.
      if (gridLines_ == GridLines::UnderTitleOnly && col < kGridColumns - 1)
        cell.setWidth(cell.width() + gridLineWidth_);
      DrawDayCell(painter, col, row, cell);
    }
}

// The grid prepares the cell (selected, title row or day background), then
// the day's sets and today decide its colours and font, and a marked day gets
// its corner block on top of the number.
void TCalendarsp::DrawDayCell(QPainter& painter, int col, int row, const QRect& rect) const {
  const bool selected = GridCell{col, row} == current_;
  const QString text = DayCellText(col, row);
  // The day number comes from the cell text. It is 0 for title and blank cells, which InSet and
  // IsToday both reject.
  const int day = row > 0 && !text.isEmpty() ? text.toInt() : 0;
  const bool isToday = IsToday(day);
  QColor background =
      selected ? palette().color(QPalette::Highlight) : ToQColor(row == 0 ? fixedColor_ : color_);
  UseFont(painter, font_);
  if (row == 0) {
    UseFont(painter, fixedFont_);
  } else {
    // Numbers in the last column start in red; the branches below may replace the pen.
    if (col == 6) painter.setPen(ToQColor(clRed));
    const bool fest = InSet(festivos_, day);
    const bool marked = InSet(marcados_, day);
    // A selected day keeps the highlight background unless it is today or a plain day. For
    // example, a selected holiday that is not today keeps the highlight with the holiday font,
    // while an unselected one gets colorFest_.
    if (selected && showSelection_) {
      if (fest) {
        if (isToday) {
          background = ToQColor(clYellow);
          painter.setPen(ToQColor(clRed));
        } else {
          UseFont(painter, fontFest_);
        }
      } else if (marked) {
        // A marked day in the last column that is not today keeps the red pen and no marked font.
        if (isToday)
          background = ToQColor(clYellow);
        else if (col != 6)
          UseFont(painter, fontMarca_);
      } else if (isToday) {
        background = ToQColor(colorHoy_);
        UseFont(painter, fontHoy_);
      } else {
        painter.setPen(palette().color(QPalette::ButtonText));
        // A plain selected day gets the lighter palette colour on a button-face calendar, and the
        // fixed grey otherwise.
        background =
            color_ == clBtnFace ? palette().color(QPalette::Light) : ToQColor(kSelectedGrey);
      }
    } else if (fest) {
      if (isToday) {
        background = ToQColor(clYellow);
        painter.setPen(ToQColor(clRed));
      } else {
        background = ToQColor(colorFest_);
        UseFont(painter, fontFest_);
      }
    } else if (marked) {
      if (isToday) {
        background = ToQColor(clYellow);
      } else if (col != 6) {
        background = ToQColor(color_);
        UseFont(painter, fontMarca_);
      }
    } else if (isToday) {
      background = ToQColor(colorHoy_);
      UseFont(painter, fontHoy_);
    } else {
      background = ToQColor(color_);
    }
  }
  painter.fillRect(rect, background);
  painter.drawText(rect, Qt::AlignCenter | Qt::TextDontClip, text);
  // Any marked day, selected or not, gets a block in colorMarca_ at its cell's top-left corner,
  // sized by CornerBlock.
  if (InSet(marcados_, day)) {
    const BlockSize block = CornerBlock(rect.width(), width(), height());
    painter.fillRect(QRect(rect.left(), rect.top(), block.width, block.height),
                     ToQColor(colorMarca_));
  }
}

void TCalendarsp::mousePressEvent(QMouseEvent* event) {
  // Any other button clears pressed_, so its release is ignored.
  pressed_ = event->button() == Qt::LeftButton;
  if (!pressed_) return;
  const GridCell cell = CellAt(event->position().toPoint());
  if (CanSelectCell(cell.col, cell.row)) {
    current_ = cell;
    update();
  }
}

void TCalendarsp::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_ || event->button() != Qt::LeftButton) return;
  pressed_ = false;
  // The release acts on the current cell, not on the release point. A press on a blank cell leaves
  // the earlier selection current, and clicked is emitted even when that cell is blank.
  const QString text = DayCellText(current_.col, current_.row);
  if (!text.isEmpty()) SetDay(text.toInt());
  emit clicked(this);
}

void TCalendarsp::mouseMoveEvent(QMouseEvent* event) {
  // Mouse tracking is on, so moves are emitted with no button held too, together with the buttons
  // held.
  emit pointerMoved(this, event->position().toPoint(), event->buttons());
}

}  // namespace rz
