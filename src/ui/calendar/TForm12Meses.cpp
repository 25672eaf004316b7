/*
 * Runs the year window: a top bar of year controls above twelve month calendars, each a
 * TCalendarsp whose Festivos set shows the days in marks_, either the note days or the alarm days
 * of the shown year. SelectDate sets the mode and the starting year and month. ShowYear refreshes
 * all twelve months. A click on a calendar sets selectedMonth_ and selectedDay_ and ends the
 * dialog with accept(), either directly or through the day menu. Hovering a day number feeds
 * DayNotesPanel through the LastHoverDate kept in NoteDates, and the caller reads the result
 * afterwards from SelectedDate and the request flags.
 */
#include "ui/calendar/TForm12Meses.h"

#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "ui/calendar/DayNotesPanel.h"
#include "ui/calendar/NoteDates.h"
#include "ui/calendar/TCalendarsp.h"
#include "ui/calendar/TQRPrintAno2.h"
#include "ui/common/Dialogs.h"
#include "ui/common/TextCodec.h"
#include "ui/widgets/ButtonPictures.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/PanelColor.h"

namespace rz {
namespace {

constexpr TColor kWindowColor = 12574687;
constexpr TColor kYearTextColor = 2962221;
constexpr int kFirstYear = 1900;
constexpr int kLastListedYear = 5000;
constexpr int kLastYear = 9999;

int CurrentYear() { return YearOfDate(Today()); }

// Empty text counts as not all digits, so both the blank cells around a month and the title row
// read as no day.
bool AllDigits(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The order of steps matters. BuildMonths adds its grid to the layout made here, and PanelRezur
// must exist before the alarm button is connected to it. The saved colours are read from the first
// calendar only after BuildMonths has styled it, so SelectMonth can restore that style when the
// insert-mode highlight moves.
TForm12Meses::TForm12Meses(NoteDates& dates, QWidget* parent)
    : QDialog(parent), dates_(dates), scale_(*this) {
  setObjectName(QStringLiteral("Form12Meses"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowTitle(QStringLiteral("Asignar Fecha a Rezur"));
  SetPanelColor(*this, kWindowColor);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildTopBar();
  layout->addWidget(Panel1, 1);
  BuildMonths();
  PanelRezur = new DayNotesPanel(dates_, scale_, this);
  connect(BtnAlarmas, &QToolButton::toggled, PanelRezur, &DayNotesPanel::SetAlarmView);
  BuildDayMenu();
  resize(scale_(571), scale_(404));
  savedCalendarColor_ = CalendarSP[0]->Color();
  savedCalendarFontColor_ = CalendarSP[0]->Font().color;
}

void TForm12Meses::BuildTopBar() {
  Panel1 = Named(new QFrame(this), "Panel1");
  SetPanelColor(*Panel1, 10995411);
  Panel1->setMinimumHeight(scale_(50));
  // Turns a rectangle given in design units into pixels by applying scale_ to each of its four
  // values.
  const auto at = [this](QRect place) {
    return QRect(scale_(place.x()), scale_(place.y()), scale_(place.width()),
                 scale_(place.height()));
  };
  const auto button = [&](const char* name, QRect place, const QString& hint, const QString& glyph,
                          const QColor& ink) {
    return Named(GlyphButton(Panel1, at(place), hint, glyph, ink), name);
  };
  BtnAnoAnt = button("BtnAnoAnt", {2, 3, 29, 28}, QStringLiteral("A\u00F1o anterior"),
                     QStringLiteral("\u25C0"), Qt::red);
  Label3DAnoActu = Named(new QLabel(Panel1), "Label3DAnoActu");
  Label3DAnoActu->setGeometry(scale_(36), 0, scale_(68), scale_(35));
  Label3DAnoActu->setFont(scale_.Font(QStringLiteral("Arial"), 30, true));
  BtnAnoSig = button("BtnAnoSig", {111, 2, 28, 27}, QStringLiteral("Siguiente a\u00F1o"),
                     QStringLiteral("\u25B6"), Qt::red);
  ComboBoxAnos = Named(new QComboBox(Panel1), "ComboBoxAnos");
  ComboBoxAnos->setGeometry(scale_(146), scale_(2), scale_(72), scale_(27));
  ComboBoxAnos->setFont(scale_.Font(QStringLiteral("Arial"), 17, true));
  ComboBoxAnos->setMaxVisibleItems(20);
  ComboBoxAnos->setToolTip(QStringLiteral("Seleccionar a\u00F1o"));
  // The list runs from 1900 to 5000, a narrower range than the 1 to 9999 that ShowYear accepts;
  // the arrow buttons can step to years outside it.
  for (int year = kFirstYear; year <= kLastListedYear; ++year)
    ComboBoxAnos->addItem(QString::number(year));
  ComboBoxAnos->setCurrentText(QString::number(CurrentYear()));
  BtnAnoActual = button("BtnAnoActual", {224, 1, 46, 29}, QStringLiteral("A\u00F1o actual"),
                        QString(), QColor());
  BtnAnoActual->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // The caption is set only once here, so it keeps the year in which the window was built.
  BtnAnoActual->setText(QString::number(CurrentYear()));
  BtnAnoActual->setFont(scale_.Font(QStringLiteral("Arial"), 15, true));
  SetTextColor(*BtnAnoActual, kYearTextColor);
  BitBtnImprimir =
      Named(SignButton(Panel1, at({275, 1, 40, 29}), QString(), DrawnSign::Printer, Qt::black),
            "BitBtnImprimir");
  BtnAlarmas =
      Named(SignButton(Panel1, at({330, 1, 33, 29}), QStringLiteral("Ver Alarmas On / Off"),
                       DrawnSign::AlarmClock, Qt::darkRed),
            "BtnAlarmas");
  // Checkable, and hidden until SelectDate opens browse mode; its checked state is what AlarmView
  // reports.
  BtnAlarmas->setCheckable(true);
  BtnAlarmas->hide();
  // A caption beside the picture leaves it the small size of the other
  // windows' captioned buttons, and takes an installed face narrow enough to
  // show whole in the designed width.
  const auto captioned = [&](const char* name, QRect place, const QString& hint,
                             const QString& caption, const QString& glyph, const QColor& ink) {
    QToolButton* captionedButton = button(name, place, hint, glyph, ink);
    const int picture = scale_(16);
    captionedButton->setIcon(GlyphPicture(glyph, ink, picture));
    captionedButton->setIconSize(QSize(picture, picture));
    captionedButton->setText(caption);
    captionedButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    captionedButton->setFont(scale_.Font(QStringLiteral("Liberation Sans"), 14));
    return captionedButton;
  };
  BtnOpenAll = captioned("BtnOpenAll", {376, 1, 105, 28},
                         QStringLiteral("Abrir Todos los Rezur Del a\u00F1o"),
                         QStringLiteral("Abrir Todos"), QStringLiteral("\u2714"), Qt::darkGreen);
  BtnOpenAll->hide();
  BitBtnCan = captioned("BitBtnCan", {483, 1, 85, 27}, QString(), QStringLiteral("Cancelar"),
                        QStringLiteral("\u2716"), Qt::red);
  LabelFechaHoy = Named(new QLabel(Panel1), "LabelFechaHoy");
  SetPanelColor(*LabelFechaHoy, 16384);
  SetTextColor(*LabelFechaHoy, 65408);
  LabelFechaHoy->setFont(scale_.Font(QStringLiteral("Arial"), 13));
  LabelFechaHoy->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  LabelFechaHoy->setText(QStringLiteral("Hoy:  ") +
                         ToQ(FormatDateTime("dddd, dd  \"de\"  mmmm  \"de\"  yyyy", Today())));
  LabelFechaHoy->setFixedHeight(scale_(15));
  auto* bar = new QVBoxLayout(Panel1);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->addStretch();
  bar->addWidget(LabelFechaHoy);

  // Every year control goes through ShowYear, which refuses years outside 1 to 9999 and then keeps
  // the year already shown.
  connect(BtnAnoAnt, &QToolButton::clicked, this, [this] { ShowYear(shownYear_ - 1); });
  connect(BtnAnoSig, &QToolButton::clicked, this, [this] { ShowYear(shownYear_ + 1); });
  connect(BtnAnoActual, &QToolButton::clicked, this, [this] { ShowYear(CurrentYear()); });
  // activated fires only on a user choice, not on the setCurrentText call above, so filling the
  // list does not trigger ShowYear.
  connect(ComboBoxAnos, &QComboBox::activated, this,
          [this](int index) { ShowYear(ComboBoxAnos->itemText(index).toInt()); });
  connect(BtnAlarmas, &QToolButton::clicked, this, &TForm12Meses::BtnAlarmasClick);
  // The flag is set before accept() so that the accepted handler already sees it.
  connect(BtnOpenAll, &QToolButton::clicked, this, [this] {
    openAllRequested_ = true;
    accept();
  });
  connect(BitBtnCan, &QToolButton::clicked, this, &QDialog::reject);
  connect(BitBtnImprimir, &QToolButton::clicked, this, &TForm12Meses::BitBtnImprimirClick);
}

// The year shown, one page, with the days that carry notes marked (also in
// the alarm view: the page is a calendar of the notes).
void TForm12Meses::BitBtnImprimirClick() {
  // ShowYear only ever stores years from 1 to 9999, and the initial value is 0, so shownYear_
  // always fits the 16-bit year parameter.
  TQRPrintAno2 page(static_cast<std::uint16_t>(shownYear_), dates_.NoteDaysOfYear(shownYear_));
  page.Preview(this);
}

void TForm12Meses::BuildMonths() {
  auto* months = new QGridLayout;
  months->setSpacing(0);
  months->setContentsMargins(0, 0, 0, 0);
  // layout() is the vertical layout made in the constructor, so the months sit below Panel1.
  static_cast<QVBoxLayout*>(layout())->addLayout(months);
  for (int month = 1; month <= 12; ++month) {
    const std::size_t i = static_cast<std::size_t>(month - 1);
    auto* box = new QWidget(this);
    box->setFixedSize(scale_(142), scale_(119));
    PanelMes[i] = new QLabel(ToQ(MonthNamesLong[month]), box);
    PanelMes[i]->setObjectName(QStringLiteral("PanelMes%1").arg(month));
    PanelMes[i]->setGeometry(0, 0, box->width(), scale_(20));
    PanelMes[i]->setAlignment(Qt::AlignCenter);
    PanelMes[i]->setFont(scale_.Font(QStringLiteral("Arial"), 15, true));
    SetPanelColor(*PanelMes[i], 14873598);
    SetTextColor(*PanelMes[i], month == 1 ? 64 : clBlack);

    TCalendarsp* calendar = CalendarSP[i] = new TCalendarsp(box);
    calendar->setObjectName(QStringLiteral("CalendarSP%1").arg(month));
    calendar->setGeometry(0, scale_(20), box->width(), box->height() - scale_(20));
    calendar->setCursor(Qt::PointingHandCursor);
    calendar->SetColorHoy(65408);
    calendar->SetFontHoy({scale_.Font(QStringLiteral("Arial"), 13, true), clWindowText});
    calendar->SetColorFest(clYellow);
    calendar->SetFontFest({scale_.Font(QStringLiteral("Arial"), 13, true), clBlack});
    calendar->SetColorMarca(clRed);
    calendar->SetFontMarca({scale_.Font(QStringLiteral("MS Sans Serif"), 13, true), clBlack});
    calendar->SetShowSelection(false);
    calendar->SetColor(14213348);
    calendar->SetFixedColor(kWindowColor);
    calendar->SetFixedFont({scale_.Font(QStringLiteral("Arial"), 12, true), clBlack});
    calendar->SetNumCarTitleDia(TCarTitleDia::Dos);
    calendar->SetFont({scale_.Font(QStringLiteral("Arial"), 13), clBlack});
    calendar->SetGridLines(TCalendarsp::GridLines::UnderTitleOnly);
    calendar->SetStartOfWeek(1);
    calendar->SetUseCurrentDate(false);
    calendar->SetResaltaDia(true);
    calendar->SetDay(1);  // so that no month has to shorten the day
    calendar->SetMonth(month);
    connect(calendar, &TCalendarsp::clicked, this, &TForm12Meses::CalendarSP1Click);
    connect(calendar, &TCalendarsp::pointerMoved, this, &TForm12Meses::CalendarSP1MouseMove);
    // Three rows of four: month m goes to row (m-1)/4 and column (m-1)%4, so June (i = 5) lands in
    // row 1, column 1.
    months->addWidget(box, static_cast<int>(i / 4), static_cast<int>(i % 4),
                      Qt::AlignLeft | Qt::AlignBottom);
  }
  // Stretching the empty fifth column keeps the months packed to the left when the window widens.
  months->setColumnStretch(4, 1);
}

// A click on a day that has notes asks whether to open them or create another.
void TForm12Meses::BuildDayMenu() {
  PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
  QAction* open = PopupMenu1->addAction(QStringLiteral("Abrir Rezur"));
  open->setObjectName(QStringLiteral("AbrirRezur1"));
  QAction* create = PopupMenu1->addAction(QStringLiteral("Crear uno Nuevo"));
  create->setObjectName(QStringLiteral("CrearunoNuevo1"));
  // Both actions accept, and createNewRequested_ tells the caller which one was chosen. Dismissing
  // the menu chooses nothing and leaves the window open.
  connect(open, &QAction::triggered, this, [this] {
    createNewRequested_ = false;
    accept();
  });
  connect(create, &QAction::triggered, this, [this] {
    createNewRequested_ = true;
    accept();
  });
}

void TForm12Meses::SelectDate(int year, TDateTime date, const YearDayMarks& marks, bool assignMode,
                              bool insertMode) {
  // When both flags are set, insert mode wins because its branch is tested first.
  assignMode_ = assignMode;
  insertMode_ = insertMode;
  if (insertMode_) {
    setWindowTitle(QStringLiteral("Seleccionar Fecha a Insertar"));
    SetCalendarHints(QStringLiteral("Clic Seleccionar Fecha a Insertar"));
  } else if (assignMode_) {
    SetCalendarHints(QStringLiteral("Clic Asignar a Fecha"));
    PanelRezur->ShowOnlyDate(date);
  } else {
    BtnOpenAll->show();
    BtnAlarmas->show();
    SetCalendarHints(QStringLiteral("Clic Abrir/Crear Rezur"));
    setWindowTitle(QStringLiteral("Seleccionar Rezur por Fecha / por fecha alarma"));
    PanelRezur->ShowOnlyNotes();
  }
  selectedDay_ = DayOfDate(date);
  // Storing marks_ under marksYear_ first makes the ShowYear call below keep the marks passed in
  // rather than reload them for that year.
  marksYear_ = year;
  marks_ = marks;
  ShowYear(year);
  // selectedMonth_ starts at 0, so this first SelectMonth never returns early for a real month.
  SelectMonth(MonthOfDate(date));
  setWindowModality(Qt::ApplicationModal);
  showMaximized();
}

TDateTime TForm12Meses::SelectedDate() const {
  // selectedMonth_ is 0 until a month is selected, hence the clamp. The day is cut to fit the
  // month: 29 February 2024 kept while the shown year becomes 2023 gives 28 February 2023.
  const int month = std::clamp(selectedMonth_, 1, 12);
  return EncodeDate(shownYear_, month, std::min(selectedDay_, DaysInMonth(shownYear_, month)));
}

bool TForm12Meses::AlarmView() const { return BtnAlarmas->isChecked(); }

void TForm12Meses::SetCalendarHints(const QString& text) {
  for (TCalendarsp* calendar : CalendarSP) calendar->setToolTip(text);
}

void TForm12Meses::ShowYear(int year) {
  if (year < 1 || year > kLastYear) {
    ShowMessageBox(QStringLiteral("El calendario llega del a\u00F1o 1 al %1.").arg(kLastYear),
                   MessageType::Warning, this);
    return;
  }
  // Updates are turned off while the twelve calendars change, so the window repaints once rather
  // than once per month.
  setUpdatesEnabled(false);
  // Marks are fetched only when the year changes, taken from the alarm days or the note days
  // according to the current view.
  if (year != marksYear_) {
    marks_ = AlarmView() ? dates_.AlarmDaysOfYear(year) : dates_.NoteDaysOfYear(year);
    marksYear_ = year;
  }
  for (TCalendarsp* calendar : CalendarSP) {
    calendar->SetYear(year);
    // LowDays gives each calendar the day set of its own month, which the calendar shows as
    // Festivos.
    calendar->SetFestivos(marks_.LowDays(calendar->Month()));
  }
  setUpdatesEnabled(true);
  shownYear_ = year;
  const bool current = year == CurrentYear();
  BtnAnoActual->setEnabled(!current);
  Label3DAnoActu->setText(QString::number(year));
  SetTextColor(*Label3DAnoActu, current ? kYearTextColor : clRed);
}

// Finds a calendar by the month it shows. Month 0, the initial selectedMonth_, matches none and
// gives nullptr, so the first insert-mode switch has no old calendar to restore.
TCalendarsp* TForm12Meses::CalendarOfMonth(int month) const {
  for (TCalendarsp* calendar : CalendarSP)
    if (calendar->Month() == month) return calendar;
  return nullptr;
}

void TForm12Meses::SelectMonth(int month) {
  if (month == selectedMonth_) return;
  // Only insert mode highlights the chosen month. The previous month gets back the colours saved
  // from it, and the new month's colour is saved before it turns white with blue numbers. The font
  // colour restored is always the one read in the constructor.
  if (insertMode_) {
    if (TCalendarsp* old = CalendarOfMonth(selectedMonth_)) {
      old->SetColor(savedCalendarColor_);
      old->SetFont({old->Font().font, savedCalendarFontColor_});
      old->SetResaltaDia(false);
      old->SetShowSelection(false);
    }
    if (TCalendarsp* chosen = CalendarOfMonth(month)) {
      savedCalendarColor_ = chosen->Color();
      chosen->SetColor(clWhite);
      chosen->SetFont({chosen->Font().font, clBlue});
      chosen->SetResaltaDia(true);
      chosen->SetShowSelection(false);
    }
  }
  selectedMonth_ = month;
}

void TForm12Meses::BtnAlarmasClick() {
  // clicked arrives after the check state has flipped, so AlarmView() already reports the new
  // view. marksYear_ equals the shown year once ShowYear has run.
  if (AlarmView())
    ApplyMarks(dates_.AlarmDaysOfYear(marksYear_), clRed);
  else
    ApplyMarks(dates_.NoteDaysOfYear(marksYear_), clYellow);
}

void TForm12Meses::ApplyMarks(const YearDayMarks& marks, TColor color) {
  // Recolours the Festivos sets as well, red for alarm days and yellow for note days. marks_ keeps
  // the new set, so a later ShowYear of the same year reuses it.
  marks_ = marks;
  setUpdatesEnabled(false);
  for (TCalendarsp* calendar : CalendarSP) {
    calendar->SetColorFest(color);
    calendar->SetFestivos(marks_.LowDays(calendar->Month()));
  }
  setUpdatesEnabled(true);
}

void TForm12Meses::CalendarSP1Click(TCalendarsp* calendar) {
  // SelectMonth runs first so that in insert mode the clicked month takes the highlight; the day
  // is read from the calendar itself.
  SelectMonth(calendar->Month());
  selectedDay_ = calendar->Day();
  // Only browse mode asks first: a day with notes opens the menu, and the window stays open until
  // one of its actions accepts. Any other click accepts at once.
  if (!assignMode_ && !insertMode_ && dates_.CountAllNotesOfDate(SelectedDate()) > 0) {
    PopupMenu1->popup(QCursor::pos());
    return;
  }
  accept();
}

void TForm12Meses::CalendarSP1MouseMove(TCalendarsp* calendar, QPoint position,
                                        Qt::MouseButtons buttons) {
  // Insert mode never shows the floating panel.
  if (insertMode_) return;
  // While the right button is held, the panel follows the pointer only if it offers a new note.
  if ((buttons & Qt::RightButton) && !PanelRezur->OffersNewNote()) return;
  // Cells are scanned column by column. Because edges count, a point on a shared edge goes to the
  // first matching cell, in that order, that holds a day number.
  for (int col = 0; col < kGridColumns; ++col) {
    for (int row = 0; row < kGridRows; ++row) {
      const QRect cell = calendar->CellRect(col, row);
      // Edges count on all four sides.
      if (position.x() < cell.left() || position.x() > cell.left() + cell.width() ||
          position.y() < cell.top() || position.y() > cell.top() + cell.height())
        continue;
      const QString text = calendar->DayCellText(col, row);
      // Title cells and blank cells hide the panel.
      if (!AllDigits(text)) {
        PanelRezur->hide();
        continue;
      }
      const TDateTime day = EncodeDate(calendar->Year(), calendar->Month(), text.toInt());
      // Moving within the same day does nothing. Because LastHoverDate is kept in NoteDates, the
      // panel is rebuilt only when the day under the pointer changes.
      if (day == dates_.LastHoverDate()) return;
      dates_.LastHoverDate() = day;
      PanelRezur->SetDay(day);
      const QPoint inWindow = calendar->mapTo(this, position);
      // In assign mode the panel is always shown for the hovered day, placed closer to the
      // pointer.
      if (assignMode_) {
        PanelRezur->PlaceBy(inWindow, 3, 12);
        PanelRezur->show();
        PanelRezur->raise();
        return;
      }
      // The bit test reads the day from Festivos: for day 14, bit 14 of the set tells whether the
      // day carries notes, or alarms in the alarm view.
      PanelRezur->ShowDayNotes(((calendar->Festivos() >> DayOfDate(day)) & 1u) != 0);
      PanelRezur->PlaceBy(inWindow, 5, 7);
      // In browse mode the panel stays hidden while it offers a new note.
      PanelRezur->setVisible(!PanelRezur->OffersNewNote());
      PanelRezur->raise();
      return;
    }
  }
}

}  // namespace rz
