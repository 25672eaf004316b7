/*
 * Drives the month grid and the twelve-month window with mouse events on the offscreen platform,
 * and checks what the user would see: the day a click or hover lands on, the note panel a hover
 * opens, alarm marks, year limits, drawn pictures and captions, date picking for a note or its
 * text, and the printed year. TwelveMonths builds one AppState in a temporary folder, with a
 * manager, features and dates over it, and fixes the clock and screen size. Open builds each
 * window on a note's date or on today. Between openings the tests serve posted deferred deletions
 * before looking up the next window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QToolButton>

#include <vector>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/errors/Errors.h"
#include "core/notes/NoteData.h"
#include "core/profile/FilesIni.h"
#include "support/Children.h"
#include "support/ColumnButton.h"
#include "support/MissingGlyph.h"
#include "support/MouseEvents.h"
#include "support/NoteEditor.h"
#include "support/ScriptedDialogs.h"
#include "support/StoredNotes.h"
#include "support/TempDir.h"
#include "ui/app/NoteFeatures.h"
#include "ui/calendar/NoteDates.h"
#include "ui/calendar/TCalendarsp.h"
#include "ui/calendar/TForm12Meses.h"
#include "ui/common/AppState.h"
#include "ui/common/Screen.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/report/PrintPreview.h"

namespace rz {
namespace {

// A click on the middle of a calendar's cell, as the user clicks a day.
void ClickCell(TCalendarsp* calendar, int col, int row) {
  // test::Click is given a global point, so the cell's centre is mapped to screen coordinates and
  // the click lands where a user's would.
  test::Click(calendar, calendar->mapToGlobal(calendar->CellRect(col, row).center()));
}

// Moves the mouse with no button held over a cell's centre, which is how the twelve-month window
// learns which day is pointed at.
void HoverCell(TCalendarsp* calendar, int col, int row) {
  test::SendMouse(calendar, QEvent::MouseMove,
                  calendar->mapToGlobal(calendar->CellRect(col, row).center()), Qt::NoButton,
                  Qt::NoButton);
}

class CalendarGrid : public ::testing::Test {
 protected:
  // January 2001 starts on a Monday, so its 1st sits in column 0 of row 1, under the title row.
  CalendarGrid() {
    calendar.resize(140, 97);
    calendar.SetDay(1);
    calendar.SetYear(2001);
    calendar.SetMonth(1);
  }
  TCalendarsp calendar;
};

TEST_F(CalendarGrid, DateElementsNotifyOnlyRealChanges) {
  // Day 31 is set before the spy, so the later switch to February has to clamp it.
  calendar.SetDay(31);
  QSignalSpy changes(&calendar, &TCalendarsp::changed);
  // The same month and an out-of-range day (40) both leave the date alone and emit nothing.
  calendar.SetMonth(1);
  calendar.SetDay(40);
  EXPECT_EQ(changes.count(), 0);
  // February 2001 has 28 days, so day 31 becomes 28 and a single changed signal covers the whole
  // step.
  calendar.SetMonth(2);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(calendar.Day(), 28);
  EXPECT_EQ(calendar.CurrentCell(), CellOfDay(calendar.MonthOffsetValue(), 28));
  calendar.SetFestivos(calendar.Festivos());  // refreshes, tells nothing
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(CalendarGrid, AYearNoDateHoldsIsRefusedAndTheMonthStays) {
  calendar.SetYear(9999);
  // The year and month stay as they were before the refused call.
  EXPECT_THROW(calendar.SetYear(10000), EConvertError);
  EXPECT_EQ(calendar.Year(), 9999);
  EXPECT_EQ(calendar.Month(), 1);
}

TEST_F(CalendarGrid, ClicksOnTitlesAndEmptyCellsKeepTheDay) {
  calendar.SetDay(10);
  QSignalSpy clicks(&calendar, &TCalendarsp::clicked);
  ClickCell(&calendar, 3, 0);  // a day title
  ClickCell(&calendar, 6, 6);  // after the 31st
  EXPECT_EQ(calendar.Day(), 10);
  ClickCell(&calendar, 0, 2);  // Monday 8 January 2001
  EXPECT_EQ(calendar.Day(), 8);
  // Every click emits clicked, including the one on a title and the one on an empty cell, so the
  // count is three.
  EXPECT_EQ(clicks.count(), 3);
  calendar.SetReadOnly(true);
  // Monday 15 January; read-only, the day stays at 8.
  ClickCell(&calendar, 0, 3);
  EXPECT_EQ(calendar.Day(), 8);
}

TEST_F(CalendarGrid, TitlesAndCellSizesFollowTheSettings) {
  // Two-letter titles, in the Monday-first order of the grid's columns.
  calendar.SetNumCarTitleDia(TCarTitleDia::Dos);
  QStringList titles;
  for (int col = 0; col < 7; ++col) titles << calendar.DayCellText(col, 0);
  EXPECT_EQ(titles, (QStringList{"Lu", "Ma", "Mi", "Ju", "Vi", "S\u00E1", "Do"}));
  EXPECT_EQ(calendar.CellRect(1, 1), QRect(20, 14, 19, 13));
}

// Notes of 5 May 2024, made as the user makes them: A shown, B hidden.
class TwelveMonths : public ::testing::Test {
 protected:
  // dir is declared before state, so the folder exists when state is built from its path; 0.5 is
  // half a day, so the clock reads noon on 1 June 2024 and Today() opens on 2024.
  TwelveMonths() : state(dir.File("rezur")) {
    SetTestScreenSize(QSize(1024, 768));
    SetTestNow(EncodeDate(2024, 6, 1) + 0.5);
  }
  ~TwelveMonths() override {
    SetTestScreenSize(std::nullopt);
    SetTestNow(std::nullopt);
  }

  // Made through the manager as a new note would be, saved so the notes file holds it, then shown
  // or hidden; a hidden note is counted as not opened in the panel.
  TFormNewRezur* Note(TDateTime date, const char* text, bool shown) {
    TFormNewRezur* note = manager.AddNewNote();
    note->SetNoteDate(date);
    note->SetMemoText(text);
    note->Save();
    note->setVisible(shown);
    return note;
  }
  // A note of 5 May as the start finds it in the notes file; one that opens
  // only from the calendar gets no window at the start.
  void StoreNote(const std::string& id, const std::string& font, bool calendarOnly) {
    // Written straight into the store's section with no window, so only OpenStoredNotes decides
    // which of these notes gets one.
    NoteData data;
    data.text = id;
    data.noteDate = may5;
    data.fontString = font;
    data.openOnlyCalendar = calendarOnly;
    NoteSection section = state.store.Section(id);
    section.Save(data, 0);
  }
  TForm12Meses* Open(bool assignMode, TFormNewRezur* note = nullptr) {
    // window is a QPointer, so once the window it tracks is deleted it reads as null rather than
    // dangling.
    window = new TForm12Meses(dates, note);
    const TDateTime date = note ? note->NoteDate() : Today();
    // The marks come from NoteDaysOfYear for the date's year, so notes made before Open show on
    // their days.
    window->SelectDate(YearOfDate(date), date, dates.NoteDaysOfYear(YearOfDate(date)), assignMode,
                       false);
    return window;
  }
  TCalendarsp* May() { return test::Child<TCalendarsp>(window, "CalendarSP5"); }
  std::string Stored(const std::string& id, const char* key) const {
    // Read back from the notes file on disk, so a test sees what was actually written rather than
    // what the window holds.
    return ReadIniString(state.store.BasePath(), id, key, kNotesExtension);
  }

  const TDateTime may5 = EncodeDate(2024, 5, 5);
  test::TempDir dir;
  AppState state;
  test::ScriptedDialogs dialogs;
  // manager needs state, and features and dates need manager, so the declaration order here is the
  // build order.
  NoteManager manager{state};
  NoteFeatures features{manager, state};
  NoteDates dates{manager, state};
  QPointer<TForm12Meses> window;
};

TEST_F(TwelveMonths, HoverShowsTheDaysNotesHiddenFirst) {
  Note(may5, "primera", true);
  Note(may5, "escondida", false);
  Open(false);
  // With Monday first, Sunday 5 May 2024 is in column 6 of row 1.
  EXPECT_EQ(May()->DayCellText(6, 1), "5");
  HoverCell(May(), 6, 1);
  auto* panel = test::Child<QWidget>(window, "PanelRezur");
  EXPECT_FALSE(panel->isHidden());
  // Two notes on the day, one of them hidden, which gives both counts.
  EXPECT_EQ(test::Child<QLabel>(window, "PanelNumRezur")->text(), " Hay: 2 Rezur, 1 sin abrir");
  auto* memo = test::Child<QPlainTextEdit>(window, "Memo1");
  // The hidden note is shown first.
  EXPECT_EQ(memo->toPlainText(), "escondida");
  auto* next = test::Child<QToolButton>(window, "BtnVerOtro");
  EXPECT_FALSE(next->isHidden());
  // The next button steps on to the shown note.
  next->click();
  EXPECT_EQ(memo->toPlainText(), "primera");

  HoverCell(May(), 0, 1);  // 6 May: no notes
  EXPECT_TRUE(panel->isHidden());
  HoverCell(May(), 0, 0);  // the title row
  EXPECT_TRUE(panel->isHidden());
  window->reject();

  // A later window of the run: the day last pointed at shows nothing.
  Open(false);
  HoverCell(May(), 0, 1);
  EXPECT_TRUE(test::Child<QWidget>(window, "PanelRezur")->isHidden());
  window->reject();
}

// Each note shows in its own font and text colour, one that has no window
// yet as well as the one the button steps to.
TEST_F(TwelveMonths, HoverShowsEachNoteInItsOwnFontAndColour) {
  // Each font text is family, colour, point size and a style number; expectLook reads them back as
  // blue bold and red italic, the colours stored with red in the low byte.
  StoreNote("azul", "Liberation Mono/16711680/11/1", false);
  StoreNote("roja", "DejaVu Serif/255/14/2", true);
  // With openTodayOnly off, the start is not limited to today's notes, so azul gets a window
  // although it is dated 5 May.
  state.options.openTodayOnly = false;
  manager.OpenStoredNotes(true);
  ASSERT_TRUE(test::WaitForStoredNotes(manager));
  // roja opens only from the calendar, so the panel must show it without any window.
  ASSERT_EQ(manager.WindowOf("roja"), nullptr);
  ASSERT_NE(manager.WindowOf("azul"), nullptr);

  Open(false);
  HoverCell(May(), 6, 1);
  auto* memo = test::Child<QPlainTextEdit>(window, "Memo1");
  struct Look {
    QString text;
    std::string family;
    int points;
    bool bold;
    bool italic;
    QColor color;
  };
  const auto expectLook = [memo](const Look& look) {
    EXPECT_EQ(memo->toPlainText(), look.text);
    EXPECT_EQ(memo->font().family().toStdString(), look.family) << look.text.toStdString();
    EXPECT_EQ(memo->font().pointSize(), look.points) << look.text.toStdString();
    EXPECT_EQ(memo->font().bold(), look.bold) << look.text.toStdString();
    EXPECT_EQ(memo->font().italic(), look.italic) << look.text.toStdString();
    EXPECT_EQ(memo->palette().color(QPalette::Text).name(), look.color.name())
        << look.text.toStdString();
  };
  // The note without a window comes first here.
  expectLook({"roja", "DejaVu Serif", 14, false, true, Qt::red});
  test::Child<QToolButton>(window, "BtnVerOtro")->click();
  expectLook({"azul", "Liberation Mono", 11, true, false, Qt::blue});
  window->reject();
}

TEST_F(TwelveMonths, AlarmViewHighlightsAlarmDays) {
  // Dated 15 April, 20 days earlier, so only the alarm ties it to 5 May; 9.5/24 of a day is 09:30.
  TFormNewRezur* note = Note(may5 - 20, "alarma", true);
  note->SetAlarm(may5 + 9.5 / 24);
  Open(false);
  // The plain view marks no days in May.
  EXPECT_EQ(May()->Festivos(), 0u);
  test::Child<QToolButton>(window, "BtnAlarmas")->click();
  // Bit 5 set means day 5 is marked, now in red.
  EXPECT_EQ(May()->Festivos(), 1u << 5);
  EXPECT_EQ(May()->ColorFest(), clRed);
  HoverCell(May(), 6, 1);
  EXPECT_EQ(test::Child<QLabel>(window, "PanelNumRezur")->text(), "Alar: 05/May/24  09:30:00");
  test::Child<QToolButton>(window, "BtnAnoSig")->click();  // still alarms a year later
  EXPECT_EQ(May()->ColorFest(), clRed);
  window->reject();
}

TEST_F(TwelveMonths, YearButtonsStopAtTheCalendarsEnds) {
  Open(false);
  auto* years = test::Child<QLabel>(window, "Label3DAnoActu");
  // The current-year button stays disabled while the current year is shown.
  EXPECT_FALSE(test::Child<QToolButton>(window, "BtnAnoActual")->isEnabled());
  test::Child<QToolButton>(window, "BtnAnoAnt")->click();
  EXPECT_EQ(years->text(), "2023");
  EXPECT_TRUE(test::Child<QToolButton>(window, "BtnAnoActual")->isEnabled());
  // Jumps to the last year the calendar holds; the next-year button then keeps 9999 and shows one
  // message naming it.
  window->SelectDate(9999, EncodeDate(9999, 12, 31), YearDayMarks(), false, false);
  test::Child<QToolButton>(window, "BtnAnoSig")->click();
  EXPECT_EQ(years->text(), "9999");
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_TRUE(dialogs.shown[0].contains("9999"));
  window->reject();
}

// Every picture shows a sign, none the empty box of a glyph no font has.
TEST_F(TwelveMonths, PicturesAreDrawnWhereNoFontHasTheSign) {
  Open(false);
  const struct {
    const char* name;
    QColor ink;
  } buttons[] = {{"BitBtnImprimir", Qt::black}, {"BtnAlarmas", Qt::darkRed}};
  for (const auto& b : buttons) {
    auto* button = test::Child<QToolButton>(window, b.name);
    const int size = button->iconSize().width();
    // The icon is rendered at its own size and checked against the empty box in the ink that
    // button draws with.
    EXPECT_FALSE(test::IsMissingGlyphBox(button->icon().pixmap(size).toImage(), b.ink)) << b.name;
  }
  // The note picture in the panel is checked the same way, in dark yellow.
  const QPixmap note = test::Child<QLabel>(window, "ImageRezur")->pixmap();
  EXPECT_FALSE(test::IsMissingGlyphBox(note.toImage(), Qt::darkYellow));
  window->reject();
}

// The texts a style draws, as they show: a caption too long for its place
// is drawn elided.
class ShownTexts : public QProxyStyle {
 public:
  // Records each text as the style is asked to draw it, then draws it as usual, so an elided
  // caption shows up as a different string.
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text, QPalette::ColorRole role) const override {
    shown << text;
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
  }
  // Mutable because drawItemText is const.
  mutable QStringList shown;
};

TEST_F(TwelveMonths, ButtonCaptionsShowWhole) {
  Open(false);
  for (const char* name : {"BtnOpenAll", "BitBtnCan"}) {
    auto* button = test::Child<QToolButton>(window, name);
    // Parented to the button so it is deleted with it; grab paints the button once, so the style
    // sees its caption.
    auto* style = new ShownTexts;
    style->setParent(button);
    button->setStyle(style);
    button->grab();
    // Joined with '|' so a caption drawn in several pieces cannot pass as the whole text.
    EXPECT_EQ(style->shown.join(QLatin1Char('|')).toStdString(), button->text().toStdString());
  }
  window->reject();
}

// The picked day is the note's date at once; a cancel after changing the
// year writes nothing and the date comes back with the new year.
TEST_F(TwelveMonths, TheNotesDateButtonWritesTheDateAtOnce) {
  TFormNewRezur* note = Note(may5, "nota", true);
  // Kept to show that a cancel writes nothing.
  const std::string before = Stored(note->NoteId(), "FECHAPOSIT");
  test::ClickColumnButton(note, "BtnFecha");
  // The picker is a child of the note, found by its type.
  window = note->findChild<TForm12Meses*>();
  ASSERT_TRUE(window);
  test::Child<QToolButton>(window, "BtnAnoSig")->click();
  window->reject();
  // After the cancel the window still reports 5 May, moved to 2025 by the year button, while the
  // note and the file keep 2024.
  EXPECT_EQ(window->SelectedDate(), EncodeDate(2025, 5, 5));
  EXPECT_EQ(note->NoteDate(), may5);
  EXPECT_EQ(Stored(note->NoteId(), "FECHAPOSIT"), before);
  // Serves deferred deletions so the cancelled picker is gone before the next findChild.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  test::ClickColumnButton(note, "BtnFecha");
  window = note->findChild<TForm12Meses*>();
  // A click alone, with no confirming button, sets the note's date and writes it to the file.
  ClickCell(May(), 0, 2);  // 6 May
  EXPECT_EQ(note->NoteDate(), EncodeDate(2024, 5, 6));
  EXPECT_EQ(Stored(note->NoteId(), "FECHAPOSIT"), DateToStr(EncodeDate(2024, 5, 6)));
}

// The text menu's dates come from this year's window, typed over the
// selection in the item's form; a cancel types nothing.
TEST_F(TwelveMonths, TheTextMenusDatesAreTypedAsPicked) {
  // The text each item types for 6 May 2024: numeric, with a month abbreviation, and the long
  // Spanish form.
  const struct {
    const char* item;
    const char* typed;
  } cases[] = {
      {"InsertarFecha1", "06/05/24"},
      {"InsertarFechaddmmmaa1", "06/May/24"},
      {"Insertarfechadddddddemmmmdeaaaa1", "Lunes, 06 de Mayo de 2024"},
  };
  TFormNewRezur* note = Note(may5, "dia: XX", true);
  QPlainTextEdit* memo = test::NoteEditor(note);
  const auto choose = [&](const char* item) {
    QTextCursor cursor = memo->textCursor();
    // Selects characters 5 to 7, the XX of "dia: XX", so the picked date is typed over them.
    cursor.setPosition(5);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    // Raises the editor's context-menu signal as a right click would, then triggers the item in
    // the note's PopupMenu1.
    emit memo->customContextMenuRequested(QPoint(10, 10));
    test::Child<QMenu>(note, "PopupMenu1")->findChild<QAction*>(item)->trigger();
    window = note->findChild<TForm12Meses*>();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    note->SetMemoText("dia: XX");
    choose(c.item);
    ASSERT_TRUE(window);
    window->reject();
    // A cancel leaves the text exactly as it was.
    EXPECT_EQ(note->MemoText(), "dia: XX");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    choose(c.item);
    ClickCell(May(), 0, 2);  // 6 May
    EXPECT_EQ(note->MemoText(), std::string("dia: ") + c.typed);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The printer button previews the year shown on one page.
TEST_F(TwelveMonths, ThePrinterButtonPreviewsTheYearShown) {
  class PdfPreview : public PrintPreview {
   public:
    // Replace(this) routes previews to this object, and the destructor calls Replace(nullptr), so
    // the swap lasts only as long as this test.
    explicit PdfPreview(QString file) : file_(std::move(file)) { Replace(this); }
    ~PdfPreview() override { Replace(nullptr); }
    // Instead of showing a preview, paints the pages into a PDF with the full-page setting and
    // layout the window gave its printer, and counts the calls.
    void Show(QPrinter& printer, const PaintPages& paint, QWidget*) override {
      QPrinter pdf(QPrinter::HighResolution);
      pdf.setOutputFormat(QPrinter::PdfFormat);
      pdf.setOutputFileName(file_);
      pdf.setFullPage(printer.fullPage());
      pdf.setPageLayout(printer.pageLayout());
      paint(pdf);
      ++shown;
    }
    int shown = 0;

   private:
    QString file_;
  };
  const QString pdf = QString::fromStdString(dir.File("ano.pdf"));
  PdfPreview preview(pdf);
  Note(may5, "primera", false);
  Open(false);
  test::Child<QToolButton>(window, "BitBtnImprimir")->click();
  EXPECT_EQ(preview.shown, 1);
  QProcess text;
  // The "-" argument makes pdftotext write the PDF's text to standard output, and the test waits
  // up to 30 seconds for it.
  text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString printed = QString::fromUtf8(text.readAllStandardOutput());
  // The year and the upper-case month name must both appear in the printed text.
  EXPECT_TRUE(printed.contains(QStringLiteral("2024"))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("MAYO"))) << printed.toStdString();
  window->reject();
}

}  // namespace
}  // namespace rz
