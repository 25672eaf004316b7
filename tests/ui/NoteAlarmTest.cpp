#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <memory>
#include <utility>
#include <vector>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/notes/AlarmRules.h"
#include "core/options/ColorText.h"
#include "core/profile/FilesIni.h"
#include "support/Children.h"
#include "support/ColumnButton.h"
#include "support/ScopedDateSettings.h"
#include "support/TempDir.h"
#include "ui/common/AppState.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/notes/TFormSetAlarma.h"
#include "ui/widgets/ColorValue.h"

namespace rz {
namespace {

// Tuesday 25 December 2007 at 09:30:05.
const TDateTime kNow = EncodeDate(2007, 12, 25) + EncodeTime(9, 30, 5);

// A blink step as (caption strip, toolbar strip).
using Blink = std::pair<TColor, TColor>;

// Counts the hide and show events a window receives.
class VisibilityEvents : public QObject {
 public:
  explicit VisibilityEvents(QWidget* window) { window->installEventFilter(this); }
  int hides = 0;
  int shows = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) ++hides;
    if (event->type() == QEvent::Show) ++shows;
    return false;
  }
};

class NoteAlarmTest : public ::testing::Test {
 protected:
  NoteAlarmTest() : state(dir.File("rezur")) {
    SetTestScreenSize(QSize(1024, 768));
    SetTestNow(kNow);
    // Each blink step as both strips show it when the toolbar is recoloured.
    QObject::connect(&manager, &NoteManager::toolbarStripColorChanged, [this](TColor toolbar) {
      const QColor caption =
          test::Child<QLabel>(note, "PanelCaption")->palette().color(QPalette::Window);
      blinks.emplace_back(FromQColor(caption), toolbar);
    });
    note = NewNote();
  }
  ~NoteAlarmTest() override {
    SetTestScreenSize(std::nullopt);
    SetTestNow(std::nullopt);
  }

  TFormNewRezur* NewNote() {
    TFormNewRezur* created = manager.AddNewNote();
    created->SetBounds({300, 100, 200, 350});
    return created;
  }

  std::string Hint() const { return test::ColumnButtonHint(note, "BtnAlarma").toStdString(); }

  static std::vector<Blink> OneRing() {
    std::vector<Blink> ring;
    for (const AlarmBlinkStep& step : kAlarmBlinkSteps)
      ring.emplace_back(step.caption, step.toolbar);
    return ring;
  }

 private:
  test::ScopedDateSettings settings_;

 protected:
  test::TempDir dir;
  AppState state;
  NoteManager manager{state};
  TFormNewRezur* note = nullptr;
  std::vector<Blink> blinks;
};

TEST_F(NoteAlarmTest, NoneWaitingRingingAndOffByTheAlarmButton) {
  const TDateTime alarm = kNow + EncodeTime(0, 0, 30);
  test::Tick(note, "TimerAlarma");
  EXPECT_FALSE(test::Child<QTimer>(note, "TimerAlarma")->isActive());
  EXPECT_EQ(Hint(), "Fijar Alarma");
  EXPECT_FALSE(test::Child<NoteButtonColumn>(note, "Panelbotones")->AlarmSignShown());
  EXPECT_EQ(
      FromQColor(test::Child<QWidget>(note, "PanelCerrarRezur")->palette().color(QPalette::Window)),
      kNoteYellow);

  note->SetAlarm(alarm);  // waiting
  EXPECT_TRUE(test::Child<QTimer>(note, "TimerAlarma")->isActive());
  EXPECT_EQ(test::Child<QTimer>(note, "TimerAlarma")->interval(), 1000);
  EXPECT_EQ(Hint(), "ALARMA= 25/Dic/2007    09:30:35");
  EXPECT_TRUE(test::Child<NoteButtonColumn>(note, "Panelbotones")->AlarmSignShown());
  EXPECT_EQ(
      FromQColor(test::Child<QWidget>(note, "PanelCerrarRezur")->palette().color(QPalette::Window)),
      clRed);
  test::Tick(note, "TimerAlarma");
  EXPECT_TRUE(blinks.empty());
  EXPECT_FALSE(note->isVisible());

  SetTestNow(alarm);  // ringing: both strips blink red and green, and the note comes out
  // The running timer's own tick.
  ASSERT_TRUE(QTest::qWaitFor([&] { return blinks.size() >= kAlarmBlinkSteps.size(); }));
  EXPECT_EQ(blinks, OneRing());
  EXPECT_EQ(
      FromQColor(test::Child<QLabel>(note, "PanelCaption")->palette().color(QPalette::Window)),
      clLime);
  EXPECT_TRUE(note->isVisible());

  test::ClickColumnButton(note, "BtnAlarma");
  EXPECT_EQ(note->AlarmTime(), kNoAlarm);
  EXPECT_FALSE(test::Child<QTimer>(note, "TimerAlarma")->isActive());
  EXPECT_EQ(Hint(), "Fijar Alarma");
}

// The first ring hides, shows and raises the note, and brings it back onto
// the screen; later rings only show it where it is.
TEST_F(NoteAlarmTest, FirstRingBringsTheNoteForwardAndLaterRingsOnlyShowIt) {
  note->move(1100, 100);  // beyond the right edge of the screen
  note->show();
  note->SetAlarm(kNow);
  VisibilityEvents first(note);
  test::Tick(note, "TimerAlarma");
  EXPECT_EQ(first.hides, 1);
  EXPECT_EQ(first.shows, 1);
  EXPECT_EQ(note->pos(), QPoint(1024 - 200, 100));

  VisibilityEvents later(note);
  test::Tick(note, "TimerAlarma");
  EXPECT_EQ(later.hides, 0);
  EXPECT_EQ(later.shows, 0);

  note->hide();  // a note hidden while it rings comes back at the next ring
  VisibilityEvents hidden(note);
  test::Tick(note, "TimerAlarma");
  EXPECT_EQ(hidden.hides, 0);
  EXPECT_EQ(hidden.shows, 1);
  EXPECT_TRUE(note->isVisible());
  // A ring that comes while one blinks starts the blink again; it always ends in the strips' own
  // colours.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !note->IsBlinking(); }));
  EXPECT_EQ(blinks.back(), OneRing().back());
}

// While the tray menu is open rings are skipped, not queued.
TEST_F(NoteAlarmTest, NoRingWhileAlarmsAreSuspended) {
  note->SetAlarm(kNow - EncodeTime(1, 0, 0));
  manager.SuspendAlarms(true);
  test::Tick(note, "TimerAlarma");
  EXPECT_TRUE(blinks.empty());
  EXPECT_FALSE(note->isVisible());

  manager.SuspendAlarms(false);
  test::Tick(note, "TimerAlarma");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !note->IsBlinking(); }));
  EXPECT_EQ(blinks, OneRing());
}

// A set alarm that is not yet due opens the dialog on itself; without an
// alarm the dialog proposes the note's day at the current time. "Anular
// Alarma" always leaves no alarm.
TEST_F(NoteAlarmTest, AlarmButtonOpensTheDialogAndAppliesItsAnswer) {
  const TDateTime noteDate = EncodeDate(2007, 12, 28);
  const TDateTime tomorrow = kNow + 1;
  const TDateTime proposed = noteDate + EncodeTime(9, 30, 5);
  const struct {
    const char* name;
    TDateTime alarm;
    TDateTime shown;
    bool anular;
    bool accept;
    TDateTime expected;
  } cases[] = {
      {"accept on a note without alarm", kNoAlarm, proposed, false, true, proposed},
      {"anular without an alarm sets none", kNoAlarm, proposed, true, true, kNoAlarm},
      {"anular clears the alarm", tomorrow, tomorrow, true, true, kNoAlarm},
      {"cancelar keeps the alarm", tomorrow, tomorrow, true, false, tomorrow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TFormNewRezur* opened = NewNote();
    opened->SetNoteDate(noteDate);
    if (c.alarm != kNoAlarm) opened->SetAlarm(c.alarm);
    test::ClickColumnButton(opened, "BtnAlarma");
    TFormSetAlarma* dialog = opened->findChild<TFormSetAlarma*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(FromQ(test::Child<QDateEdit>(dialog, "DatePicker1")->text()), DateToStr(c.shown));
    EXPECT_EQ(FromQ(test::Child<QTimeEdit>(dialog, "TimePicker1")->text()), TimeToStr(c.shown));
    if (c.anular)
      QTest::mouseClick(test::Child<QToolButton>(dialog, "BtnAnulaAlarma"), Qt::LeftButton);
    QTest::mouseClick(test::Child<QPushButton>(dialog, c.accept ? "BitBtn1" : "BitBtn2"),
                      Qt::LeftButton);
    EXPECT_EQ(opened->AlarmTime(), c.expected);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(opened->findChild<TFormSetAlarma*>(), nullptr) << "the dialog is destroyed";
  }
}

// Set in the dialog: four blanks between date and time. Read back from the
// notes file: one blank and the hint to switch it off.
TEST_F(NoteAlarmTest, HintAfterLoadingHasOneBlankAndTheSuffix) {
  const std::string id = note->NoteId();
  note->SetAlarm(EncodeDate(2007, 12, 24) + EncodeTime(18, 5, 9));
  note->Save();
  TFormNewRezur* loaded = NewNote();
  ASSERT_TRUE(loaded->LoadFromSection(id));
  EXPECT_EQ(test::ColumnButtonHint(loaded, "BtnAlarma").toStdString(),
            "ALARMA= 24/Dic/2007 18:05:09 // \"Clic\" Desactivar");
  EXPECT_TRUE(test::Child<QTimer>(loaded, "TimerAlarma")->isActive());
}

}  // namespace
}  // namespace rz
