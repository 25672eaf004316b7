/*
 * Builds the alarm dialog in fixed pixel geometry: a top panel with the accept and cancel buttons,
 * and a coloured panel below it with a date picker, a time picker and a checkable toggle. The
 * pickers' display formats come from the program's current short date and long time patterns.
 * ExecuteAlarmDialog chains three steps: ShowAlarmTime loads the value into the pickers, exec runs
 * the modal loop, and TakeChoice reads the pickers back. A failing step shows the same warning and
 * leaves the caller's values untouched.
 */
#include "ui/notes/TFormSetAlarma.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>

#include <algorithm>
#include <optional>

#include "core/dates/DatePattern.h"
#include "core/dates/DateSettings.h"
#include "core/errors/Errors.h"
#include "ui/common/Dialogs.h"
#include "ui/common/TextCodec.h"
#include "ui/widgets/ColorValue.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/SpanishCalendar.h"

namespace rz {
namespace {

// The designed outer size is 255 x 168; the client area is that less a
// classic dialog frame (3 pixels a side) and caption (19 pixels).
constexpr int kClientWidth = 249;
// Worked: width 255 − 2 × 3 = 249; height 168 − 19 − 2 × 3 = 143.
constexpr int kClientHeight = 143;
// Applied once by move() in the constructor.
constexpr QPoint kScreenPosition(388, 258);
// Equal to the buttons' height of 33; the picker panel gets the remaining 143 − 33 = 110 pixels.
constexpr int kButtonPanelHeight = 33;
// The picker panel's background, turned into a QColor by ToQColor.
constexpr TColor kPickerPanelColor = 12574687;

// The pickers hold the dates Qt's date editor can show.
const QDate kFirstDate(100, 1, 1);
// ToPickerValue rejects any date outside this range, so setDate is never given a date beyond the
// editor's bounds.
const QDate kLastDate(9999, 12, 31);

// Sized in pixels rather than points, so the text height does not change with the screen's dpi and
// fits the fixed pixel layout.
QFont Arial(int pixelHeight) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelHeight);
  return font;
}

// In Qt display formats, quoted text is literal and two single quotes stand for one. Worked: h'x
// becomes 'h''x'.
QString QuotedLiteral(std::string_view text) {
  QString literal = ToQ(text);
  literal.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + literal + QLatin1Char('\'');
}

QString Repeated(char letter, int count) { return QString(count, QLatin1Char(letter)); }

// One element of the program's patterns in the display format of Qt's date
// and time editors; the clock is always 24-hour.
QString EditorElement(const DateToken& token, const DateSettings& settings) {
  // Qt's numeric sections take one or two letters, so a one-digit token stays 1 and any longer
  // token is cut to 2. For example, Digits 4 on a day gives "dd".
  const int digits = token.Digits >= 2 ? 2 : 1;
  switch (token.Kind) {
    case DateElement::Literal:
      return QuotedLiteral(token.Text);
    case DateElement::DateSeparator:
      return QuotedLiteral(std::string(1, settings.DateSeparator));
    case DateElement::TimeSeparator:
      return QuotedLiteral(std::string(1, settings.TimeSeparator));
    case DateElement::Day:
      return Repeated('d', digits);
    // Three or four letters make Qt show the day's short or long name instead of its number;
    // months follow the same rule.
    case DateElement::DayNameShort:
      return Repeated('d', 3);
    case DateElement::DayNameLong:
      return Repeated('d', 4);
    case DateElement::Month:
      return Repeated('M', digits);
    case DateElement::MonthNameShort:
      return Repeated('M', 3);
    case DateElement::MonthNameLong:
      return Repeated('M', 4);
    case DateElement::Year:
      // One or two digits give "yy" and anything longer gives "yyyy". For example, Digits 3 gives
      // "yyyy".
      return token.Digits <= 2 ? Repeated('y', 2) : Repeated('y', 4);
    case DateElement::Hour:
      return Repeated('H', digits);
    case DateElement::Minute:
      return Repeated('m', digits);
    case DateElement::Second:
      return Repeated('s', digits);
  }
  // A kind outside the cases above adds nothing to the format.
  return {};
}

// A date or time pattern of the program, so the pickers show dates and times
// as the program writes them.
QString EditorFormat(std::string_view pattern, const DateSettings& settings) {
  // Worked: for tokens day (2), date separator, month (2), date separator, year (4), with '/' as
  // the separator, the result is dd'/'MM'/'yyyy.
  QString format;
  for (const DateToken& token : TokenizeDatePattern(pattern))
    format += EditorElement(token, settings);
  return format;
}

// What the pickers show for a date-time; nothing for one they cannot hold.
struct PickerValue {
  QDate date;
  QTime time;
};

// A value that DecodeDate or DecodeTime cannot decode throws EConvertError, which is turned into
// an empty result.
std::optional<PickerValue> ToPickerValue(TDateTime value) {
  DateParts date;
  TimeParts time;
  try {
    date = DecodeDate(value);
    time = DecodeTime(value);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
  const QDate day(date.Year, date.Month, date.Day);
  // Years before 100 or after 9999 are rejected here rather than left to the editor.
  if (day < kFirstDate || day > kLastDate) return std::nullopt;
  // Milliseconds enter the QTime, but TakeChoice reads back only whole seconds. Worked:
  // 10:15:30.750 comes back as 10:15:30.
  return PickerValue{day, QTime(time.Hour, time.Minute, time.Second, time.Millisecond)};
}

}  // namespace

// The button panel is built before the picker panel, so by Qt's default creation order the buttons
// come first in the tab order.
TFormSetAlarma::TFormSetAlarma(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Fijar Alarma Rezur"));
  // Removes the help button from the caption.
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFont(Arial(14));
  QPalette black = palette();
  black.setColor(QPalette::WindowText, Qt::black);
  setPalette(black);
  // A fixed size keeps the pixel layout from being stretched.
  setFixedSize(kClientWidth, kClientHeight);
  move(kScreenPosition);
  BuildButtonPanel();
  BuildPickerPanel();
}

void TFormSetAlarma::BuildButtonPanel() {
  Panel1 = Named(new QWidget(this), "Panel1");
  Panel1->setGeometry(0, 0, kClientWidth, kButtonPanelHeight);
  BitBtn1 = Named(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                                  QStringLiteral("&Aceptar"), Panel1),
                  "BitBtn1");
  BitBtn1->setGeometry(0, 0, 94, 33);
  // As the default button, Enter pressed in a picker accepts the dialog.
  BitBtn1->setDefault(true);
  // Accept makes exec return Accepted, which ExecuteAlarmDialog needs before it calls TakeChoice.
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  BitBtn2 = Named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                  QStringLiteral("&Cancelar"), Panel1),
                  "BitBtn2");
  BitBtn2->setGeometry(102, 0, 101, 33);
  // Reject is also what Esc does; exec then returns Rejected and nothing is written back.
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormSetAlarma::BuildPickerPanel() {
  Panel2 = Named(new QWidget(this), "Panel2");
  Panel2->setGeometry(0, kButtonPanelHeight, kClientWidth, kClientHeight - kButtonPanelHeight);
  Panel2->setAutoFillBackground(true);
  QPalette panel = Panel2->palette();
  panel.setColor(QPalette::Window, ToQColor(kPickerPanelColor));
  Panel2->setPalette(panel);

  Label11 = Named(new QLabel(QStringLiteral("Avisar el dia"), Panel2), "Label11");
  Label11->move(13, 12);
  Label2 = Named(new QLabel(QStringLiteral("a las:"), Panel2), "Label2");
  Label2->move(156, 12);

  const DateSettings& settings = DateSettings::Current();
  DatePicker1 = Named(new QDateEdit(Panel2), "DatePicker1");
  DatePicker1->setGeometry(8, 32, 113, 27);
  DatePicker1->setFont(Arial(17));
  // The Spanish locale shows month and day names in Spanish whatever the system locale is.
  DatePicker1->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
  DatePicker1->setDateRange(kFirstDate, kLastDate);
  DatePicker1->setDisplayFormat(EditorFormat(settings.ShortDateFormat, settings));
  DatePicker1->setCalendarPopup(true);
  // The date edit takes ownership of the calendar widget.
  DatePicker1->setCalendarWidget(new SpanishCalendar(DatePicker1));

  TimePicker1 = Named(new QTimeEdit(Panel2), "TimePicker1");
  TimePicker1->setGeometry(133, 32, 99, 27);
  TimePicker1->setFont(Arial(17));
  TimePicker1->setDisplayFormat(EditorFormat(settings.LongTimeFormat, settings));

  BtnAnulaAlarma = Named(new QToolButton(Panel2), "BtnAnulaAlarma");
  BtnAnulaAlarma->setText(QStringLiteral("Anular Alarma"));
  BtnAnulaAlarma->setGeometry(53, 76, 140, 24);
  BtnAnulaAlarma->setAutoRaise(true);
  // Checkable, so the button stays down after a click; TakeChoice reads it through isChecked.
  BtnAnulaAlarma->setCheckable(true);
}

bool TFormSetAlarma::ExecuteAlarmDialog(TDateTime& dateTime, bool& cancelAlarm) {
  // If the value cannot be shown, no dialog appears at all.
  if (!ShowAlarmTime(dateTime)) return false;
  if (exec() != QDialog::Accepted) return false;
  return TakeChoice(dateTime, cancelAlarm);
}

bool TFormSetAlarma::ShowAlarmTime(TDateTime dateTime) {
  const std::optional<PickerValue> shown = ToPickerValue(dateTime);
  if (!shown) {
    ShowInvalidAlarmMessage();
    return false;
  }
  DatePicker1->setDate(shown->date);
  TimePicker1->setTime(shown->time);
  return true;
}

// Seconds are the finest part the pickers show and the notes file keeps.
bool TFormSetAlarma::TakeChoice(TDateTime& dateTime, bool& cancelAlarm) const {
  const QDate date = DatePicker1->date();
  const QTime time = TimePicker1->time();
  // Either encoding failing rejects the whole choice. dateTime and cancelAlarm are written only
  // after both have succeeded.
  const std::optional<TDateTime> day = TryEncodeDate(date.year(), date.month(), date.day());
  const std::optional<TDateTime> timeOfDay =
      TryEncodeTime(time.hour(), time.minute(), time.second());
  if (!day || !timeOfDay) {
    ShowInvalidAlarmMessage();
    return false;
  }
  dateTime = ComposeDateTime(*day, *timeOfDay);
  // The chosen date-time is returned even when the toggle is down; the caller decides what
  // cancelAlarm means.
  cancelAlarm = BtnAnulaAlarma->isChecked();
  return true;
}

// The const_cast gives ShowMessageBox a non-const parent while TakeChoice is const. The message is
// true because a failure never writes the outputs.
void TFormSetAlarma::ShowInvalidAlarmMessage() const {
  ShowMessageBox(QString::fromUtf8("La fecha y hora de la alarma no son válidas; "
                                   "la alarma sigue como estaba."),
                 MessageType::Warning, const_cast<TFormSetAlarma*>(this));
}

}  // namespace rz
