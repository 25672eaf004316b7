#pragma once
// A month calendar drawn as 7 x 7 cells: a title row of abbreviated day names
// and six rows of day numbers. Besides today and the selected day it shows two
// independent day sets of its month: `Festivos` (own background and font) and
// `Marcados` (own font and a small coloured block in the cell's corner).
// The twelve-month window places twelve of these; the year printout paints
// one into report pictures with PaintToCanvas.
#include <QFont>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

#include "core/calendar/MonthLayout.h"
#include "core/dates/Utildate.h"
#include "core/options/ColorText.h"
#include "ui/widgets/InkFont.h"

namespace rz {

// A day set of one month: bit n = day n, bit 0 unused.
using TFestivos = std::uint32_t;
enum class TCarTitleDia { Uno, Dos, Tres };

class TCalendarsp : public QWidget {
  Q_OBJECT

 public:
  enum class GridLines { All, UnderTitleOnly };

  explicit TCalendarsp(QWidget* parent = nullptr);

  int Year() const { return GetDateElement(1); }
  int Month() const { return GetDateElement(2); }
  int Day() const { return GetDateElement(3); }
  // Throws EConvertError for a year a date cannot hold; the month stays.
  void SetYear(int year) { SetDateElement(1, year); }
  void SetMonth(int month) { SetDateElement(2, month); }
  void SetDay(int day) { SetDateElement(3, day); }
  int GetDateElement(int element) const;
  // Values the calendar cannot show (below 1, a month above 12, a day beyond
  // the month) and the present value are ignored without notice.
  void SetDateElement(int element, int value);
  TDateTime ShownDate() const { return shownDate_; }
  int MonthOffsetValue() const { return monthOffset_; }
  int DaysInShownMonth() const;

  // The text of a cell: a day title in row 0, else a day number or nothing.
  QString DayCellText(int col, int row) const;
  GridCell CurrentCell() const { return current_; }
  QRect CellRect(int col, int row) const;
  bool CanSelectCell(int col, int row) const;

  TFestivos Festivos() const { return festivos_; }
  void SetFestivos(TFestivos days);
  TFestivos Marcados() const { return marcados_; }
  void SetMarcados(TFestivos days);
  int StartOfWeek() const { return startOfWeek_; }
  void SetStartOfWeek(int weekday);
  TCarTitleDia NumCarTitleDia() const { return numCarTitleDia_; }
  void SetNumCarTitleDia(TCarTitleDia letters);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on) { readOnly_ = on; }
  bool UseCurrentDate() const { return useCurrentDate_; }
  void SetUseCurrentDate(bool on) { useCurrentDate_ = on; }
  bool ResaltaDia() const { return resaltaDia_; }
  void SetResaltaDia(bool on);
  bool ShowSelection() const { return showSelection_; }
  void SetShowSelection(bool on);

  TColor ColorHoy() const { return colorHoy_; }
  void SetColorHoy(TColor color);
  TColor ColorFest() const { return colorFest_; }
  void SetColorFest(TColor color);
  TColor ColorMarca() const { return colorMarca_; }
  void SetColorMarca(TColor color);
  // Background of the day cells and of the title row.
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TColor FixedColor() const { return fixedColor_; }
  void SetFixedColor(TColor color);
  // The font of the day numbers.
  const InkFont& Font() const { return font_; }
  void SetFont(const InkFont& font);
  const InkFont& FixedFont() const { return fixedFont_; }
  void SetFixedFont(const InkFont& font);
  const InkFont& FontHoy() const { return fontHoy_; }
  void SetFontHoy(const InkFont& font);
  const InkFont& FontFest() const { return fontFest_; }
  void SetFontFest(const InkFont& font);
  const InkFont& FontMarca() const { return fontMarca_; }
  void SetFontMarca(const InkFont& font);
  void SetGridLines(GridLines lines);

  // Draws the grid once more into target, with the same drawing rules, as
  // the year printout puts a month on a report picture.
  void PaintToCanvas(QPainter& painter, const QRect& target) const;

 signals:
  // The shown date changed (OnChange).
  void changed(TCalendarsp* sender);
  // A click on the grid, after a day cell clicked became the day (OnClick).
  void clicked(TCalendarsp* sender);
  // The pointer moved over the calendar (OnMouseMove), in client coordinates.
  void pointerMoved(TCalendarsp* sender, QPoint position, Qt::MouseButtons buttons);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void RefreshMonthLayout();
  void BuildDayTitles(int letters);
  void DrawGrid(QPainter& painter) const;
  void DrawDayCell(QPainter& painter, int col, int row, const QRect& rect) const;
  bool IsToday(int day) const;
  GridCell CellAt(QPoint position) const;

  TDateTime shownDate_ = 0;
  int monthOffset_ = 1;
  bool readOnly_ = false;
  int startOfWeek_ = 1;
  bool updating_ = false;
  bool useCurrentDate_ = true;
  TFestivos festivos_ = 0;
  TFestivos marcados_ = 0;
  TColor colorHoy_ = clYellow;
  TColor colorFest_ = clBtnFace;
  TColor colorMarca_ = clRed;
  TColor color_ = clWhite;
  TColor fixedColor_ = clBtnFace;
  InkFont font_;
  InkFont fixedFont_;
  InkFont fontHoy_;
  InkFont fontFest_;
  InkFont fontMarca_;
  TCarTitleDia numCarTitleDia_ = TCarTitleDia::Tres;
  bool resaltaDia_ = true;
  bool showSelection_ = true;
  std::array<QString, 7> dayTitles_;
  GridLines gridLines_ = GridLines::All;
  int gridLineWidth_ = 1;
  GridCell current_{1, 1};
  bool pressed_ = false;
};

}  // namespace rz
