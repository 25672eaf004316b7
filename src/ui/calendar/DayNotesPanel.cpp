/*
 * Builds the floating day panel's controls and switches them between assign mode (note picture
 * over a date) and browse mode (a header over one note's text, with a step button). Browse mode
 * keeps the day and the id of the note on show. SetDay clears that id, so the next ShowDayNotes
 * starts the day again. Each click of the step button asks NoteDates for the note after the
 * current id and restyles the text area with that note's look. The alarm flag picks which notes
 * are counted, stepped through and named in the header.
 */
#include "ui/calendar/DayNotesPanel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "ui/calendar/NoteDates.h"
#include "ui/common/TextCodec.h"
#include "ui/widgets/ButtonPictures.h"
#include "ui/widgets/ColorValue.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/PanelColor.h"

namespace rz {
namespace {

constexpr TColor kDatesHeader = 8454016;
constexpr TColor kAlarmsHeader = 11586303;

}  // namespace

// day_ starts at today, so ShowDayNotes has a day to work with before any SetDay.
DayNotesPanel::DayNotesPanel(NoteDates& dates, const DesignScale& scale, QWidget* parent)
    : QFrame(parent), dates_(dates), day_(Today()) {
  setObjectName(QStringLiteral("PanelRezur"));
  // Build places the children from width() and height(), so the panel must be sized before Build
  // runs.
  resize(scale(181), scale(212));
  SetPanelColor(*this, 13041663);
  hide();
  Build(scale);
}

void DayNotesPanel::Build(const DesignScale& scale) {
  PanelNumRezur = Named(new QLabel(this), "PanelNumRezur");
  PanelNumRezur->setGeometry(0, 0, width(), scale(17));
  PanelNumRezur->setFont(scale.Font(QStringLiteral("Arial"), 13));
  // The indent keeps the header text clear of the step button, which sits inside the header at its
  // left edge and is 13 design units wide.
  PanelNumRezur->setIndent(scale(15));
  SetPanelColor(*PanelNumRezur, kDatesHeader);
  BtnVerOtro =
      Named(GlyphButton(PanelNumRezur, QRect(0, 0, scale(13), scale(17)),
                        QStringLiteral("Ver siguiten rezur"), QStringLiteral("\u25B8"), Qt::black),
            "BtnVerOtro");
  connect(BtnVerOtro, &QToolButton::clicked, this, &DayNotesPanel::BtnVerOtroClick);
  ImageRezur = Named(new QLabel(this), "ImageRezur");
  ImageRezur->setGeometry(0, scale(17), scale(45), scale(32));
  ImageRezur->setAlignment(Qt::AlignCenter);
  ImageRezur->setPixmap(SignPicture(DrawnSign::Note, Qt::darkYellow, 28).pixmap(28));
  LabelFecha = Named(new QLabel(this), "LabelFecha");
  LabelFecha->move(0, scale(32));
  LabelFecha->setFont(scale.Font(QStringLiteral("Arial"), 12));
  SetPanelColor(*LabelFecha, 10092441);
  LabelNuevo = Named(new QLabel(QStringLiteral("Crear Rezur Nuevo"), this), "LabelNuevo");
  LabelNuevo->setGeometry(scale(19), scale(35), scale(148), scale(129));
  LabelNuevo->setAlignment(Qt::AlignCenter);
  LabelNuevo->setWordWrap(true);
  LabelNuevo->setFont(scale.Font(QStringLiteral("Arial"), 33, true));
  SetTextColor(*LabelNuevo, 4227327);
  Memo1 = Named(new QPlainTextEdit(this), "Memo1");
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setFont(scale.Font(QStringLiteral("Arial"), 13));
  // The text area is docked to the bottom 43 scaled units of the full-size panel; ShowOnlyNotes
  // later stretches it up to the header.
  Memo1->setGeometry(0, height() - scale(43), width(), scale(43));
  QPalette memo = Memo1->palette();
  memo.setColor(QPalette::Base, ToQColor(13697023));
  Memo1->setPalette(memo);
}

void DayNotesPanel::ShowOnlyDate(TDateTime date) {
  Memo1->hide();
  BtnVerOtro->hide();
  LabelNuevo->hide();
  PanelNumRezur->hide();
  LabelFecha->setText(ToQ(FormatDateTime("dd/mm/yy", date)));
  LabelFecha->adjustSize();
  // The panel shrinks to the picture over the date, at least as wide as the picture. For example,
  // a date label 60 wide and a picture 45 wide give a width of 64.
  resize(std::max(LabelFecha->width() + 4, ImageRezur->width()),
         ImageRezur->height() + LabelFecha->height());
  ImageRezur->move(0, 0);
  LabelFecha->move(0, ImageRezur->height());
}

void DayNotesPanel::ShowOnlyNotes() {
  ImageRezur->hide();
  LabelFecha->hide();
  // The text area fills everything below the header, measured from the panel's current size.
  Memo1->setGeometry(0, PanelNumRezur->height(), width(), height() - PanelNumRezur->height());
}

void DayNotesPanel::SetAlarmView(bool alarmView) { alarmView_ = alarmView; }

void DayNotesPanel::SetDay(TDateTime day) {
  // Clearing the id is what makes the restart happen: the next lookup has no current note to step
  // past.
  noteId_.clear();
  day_ = day;
}

// isHidden reflects the explicit show and hide calls made in ShowDayNotes, so the answer is the
// same while the panel itself is hidden.
bool DayNotesPanel::OffersNewNote() const { return !LabelNuevo->isHidden(); }

void DayNotesPanel::ShowDayNotes(bool highlighted) {
  // A day that is not highlighted gets only its date in the header. The alarm view says there is
  // no alarm instead of offering a new note, and the header colour is left as it was.
  if (!highlighted) {
    PanelNumRezur->setText(ToQ(FormatDateTime("dd/mmm/yy", day_)));
    Memo1->hide();
    BtnVerOtro->hide();
    LabelNuevo->setText(alarmView_ ? QStringLiteral("No hay definida Alarma")
                                   : QStringLiteral("Crear Rezur Nuevo"));
    LabelNuevo->show();
    return;
  }
  Memo1->show();
  LabelNuevo->hide();
  QString text;
  if (alarmView_) {
    SetPanelColor(*PanelNumRezur, kAlarmsHeader);
    BtnVerOtro->setVisible(dates_.CountAlarmsOfDay(day_) > 1);
    // The note must be picked before the header is written, because AlarmOfNote reads the new
    // noteId_.
    dates_.NextNoteWithAlarmOnDay(noteId_, text, day_);
    PanelNumRezur->setText(
        QStringLiteral("Alar: ") +
        ToQ(FormatDateTime("dd/mmm/yy  hh:mm:ss", dates_.AlarmOfNote(noteId_, day_))));
  } else {
    SetPanelColor(*PanelNumRezur, kDatesHeader);
    const int count = dates_.CountAllNotesOfDate(day_);
    BtnVerOtro->setVisible(count > 1);
    // For example, three notes dated that day with one of them not shown read " Hay: 3 Rezur, 1
    // sin abrir".
    PanelNumRezur->setText(QStringLiteral(" Hay: %1 Rezur, %2 sin abrir")
                               .arg(count)
                               .arg(dates_.CountNotesOfDate(day_, false)));
    dates_.NextNoteOfDate(noteId_, text, day_);
  }
  // When nothing was picked, the text is empty and the id is unchanged, so ShowNoteLook may keep
  // the current colours.
  Memo1->setPlainText(text);
  ShowNoteLook();
}

// Each note as it shows itself, the one the button steps to as well.
void DayNotesPanel::ShowNoteLook() {
  const std::optional<NoteDates::TextLook> look = dates_.LookOfNote(noteId_, *Memo1);
  // When the id names no note, the current palette and font stay as they are.
  if (!look) return;
  QPalette memo = Memo1->palette();
  memo.setColor(QPalette::Base, ToQColor(look->color));
  memo.setColor(QPalette::Text, ToQColor(look->font.color));
  Memo1->setPalette(memo);
  Memo1->setFont(look->font.font);
}

// For example, with a parent 800 wide, a panel 181 wide, position.x 700 and dx 10: 700 + 10 + 181
// is more than 800, so x becomes 710 − 191 = 519, and the panel's right edge lands on position.x.
// parentWidget() must not be null.
void DayNotesPanel::PlaceBy(QPoint position, int dx, int dy) {
  const QWidget& area = *parentWidget();
  QPoint corner = position + QPoint(dx, dy);
  if (position.x() + dx + width() > area.width()) corner.rx() -= width() + dx;
  if (position.y() + dy + height() > area.height()) corner.ry() -= height() + dy;
  move(corner);
}

// Steps on from the current id with the same choice of notes as ShowDayNotes. Only the text and
// its look change; the header and the button stay.
void DayNotesPanel::BtnVerOtroClick() {
  QString text;
  if (alarmView_)
    dates_.NextNoteWithAlarmOnDay(noteId_, text, day_);
  else
    dates_.NextNoteOfDate(noteId_, text, day_);
  Memo1->setPlainText(text);
  ShowNoteLook();
}

}  // namespace rz
