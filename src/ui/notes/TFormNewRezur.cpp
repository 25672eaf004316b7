#include "ui/notes/TFormNewRezur.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

#include <algorithm>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/errors/Errors.h"
#include "core/notes/AlarmRules.h"
#include "core/scramble/Scramble.h"
#include "ui/calendar/NoteDateCommand.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/mail/NoteMail.h"
#include "ui/notes/CaptionButtons.h"
#include "ui/notes/NoteAlarm.h"
#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/NoteCommands.h"
#include "ui/notes/NoteEditCommands.h"
#include "ui/notes/NoteGeometry.h"
#include "ui/notes/NoteLayout.h"
#include "ui/notes/NoteMoveAndSize.h"
#include "ui/notes/NotePrint.h"
#include "ui/notes/NoteTextArea.h"
#include "ui/notes/NoteTextView.h"
#include "ui/widgets/ReportedPlaceCheck.h"

namespace rz {
namespace {

constexpr char kStampPattern[] = "dd/mmm/yy   hh:mm:ss";

QString Formatted(std::string_view pattern, TDateTime value) {
  return ToQ(FormatDateTime(pattern, value));
}

}  // namespace

TFormNewRezur::TFormNewRezur(AppState& state, NoteManager& owner)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool),
      state_(state),
      owner_(owner),
      scale_(*this),
      section_(state.store.Section(std::string())),
      dates_(owner, state) {
  setObjectName(QStringLiteral("FormNewRezur"));
  setWindowTitle(ToQ(NoteWindowCaption()));
  setFont(scale_.Font(QStringLiteral("MS Sans Serif"), 13));
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAttribute(Qt::WA_AlwaysShowToolTips);  // its hints show while another window is active
  setMouseTracking(true);  // a new note follows the pointer before any button is pressed
  resize(200, 350);

  layout_ = std::make_unique<NoteLayout>(*this, scale_);
  NoteButtonColumn& column = layout_->Column();
  NoteTextView& memo = layout_->Memo();
  text_ = std::make_unique<NoteTextArea>(memo);
  SetMemoColor(kNoteYellow);
  connect(&memo, &NoteTextView::textChanged, this, [this] { MarkChanged(NoteStep::Text); });
  CaptionButtons& captionButtons = layout_->ClosePanel();
  connect(&captionButtons, &CaptionButtons::closeClicked, this, &TFormNewRezur::BtnCerrarClick);
  connect(&captionButtons, &CaptionButtons::sizeClicked, this, [this] { moving_->ToggleSmall(); });
  alarm_ = new NoteAlarm(*this, {&layout_->Caption(), &layout_->ClosePanel(), &column}, owner_);
  connect(alarm_, &NoteAlarm::changed, this, [this] { MarkChanged(NoteStep::Alarm); });
  connect(alarm_, &NoteAlarm::toolbarStripColorChanged, this,
          &TFormNewRezur::toolbarStripColorChanged);
  connect(&column, &NoteButtonColumn::alarmClicked, this,
          [this] { alarm_->ButtonClicked(noteDate_); });
  moving_ = new NoteMoveAndSize(*this, state_, owner_, layout_->Caption(), memo, column);
  new ReportedPlaceCheck(*this);  // the place is saved: a window manager's slip must not be
  commands_ = new NoteCommands(*this, state_, column, *alarm_);
  mail_ = new NoteMail(*this, state_, column, memo);
  print_ = new NotePrint(*this, column, memo);
  editing_ = new NoteEditCommands(*this, dates_, column, memo);
  dateCommand_ = new NoteDateCommand(*this, dates_, column);
  SetNoteDate(Today());
  column.setVisible(state_.options.noteButtonsVisible);
  AlignControls();
}

// Nothing is saved here: the owner saves every note before it destroys it.
TFormNewRezur::~TFormNewRezur() = default;

void TFormNewRezur::AlignControls() { layout_->Align(); }

void TFormNewRezur::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AlignControls();
}

TDateTime TFormNewRezur::AlarmTime() const { return alarm_->Time(); }

void TFormNewRezur::ClearLastUsedMark() {
  lastUsedMark_ = 0;
  MarkChanged(NoteStep::LastUsed);
}

bool TFormNewRezur::IsSmall() const { return moving_->IsSmall(); }

bool TFormNewRezur::ResizeMode() const { return moving_->ResizeMode(); }

bool TFormNewRezur::PositionRemembered() const { return moving_->PositionRemembered(); }

bool TFormNewRezur::IsBlinking() const { return alarm_->IsBlinking(); }

QString TFormNewRezur::Title() const { return layout_->Caption().text(); }

std::string TFormNewRezur::MemoText() const { return text_->Text(); }

void TFormNewRezur::SetMemoText(const std::string& text) { text_->SetText(text); }

TColor TFormNewRezur::MemoColor() const { return text_->Color(); }

void TFormNewRezur::SetMemoColor(TColor color) {
  text_->SetColor(color);
  MarkChanged(NoteStep::Color);
}

void TFormNewRezur::InitNewNote() {
  section_ = state_.store.NewSection();
  SetMemoText(MemoText() + FormatDateTime(kStampPattern, Now()) + "\r\n");
}

void TFormNewRezur::SetTitle(const QString& title) {
  layout_->ShowTitle(title);
  MarkChanged(NoteStep::Title);
}

void TFormNewRezur::SetNoteDate(TDateTime date) {
  noteDate_ = date;
  layout_->Caption().setText(Formatted(kTitleDatePattern, date));
  MarkChanged(NoteStep::NoteDate);
}

void TFormNewRezur::AssignNoteDate(TDateTime date) {
  SetNoteDate(date);
  try {
    section_.SaveNoteDate(date);
  } catch (const EWriteError& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
  }
}

bool TFormNewRezur::IsOpenOnlyFromCalendar() const { return layout_->Column().CalendarOnly(); }

void TFormNewRezur::SetOpenOnlyFromCalendar(bool on) {
  layout_->Column().SetCalendarOnly(on);
  MarkChanged(NoteStep::OpenOnlyCalendar);
}

bool TFormNewRezur::IsEncrypted() { return section_.IsEncrypted(); }

void TFormNewRezur::SetEncrypted(bool encrypted) {
  if (NoteId().empty()) return;
  try {
    section_.SetEncrypted(encrypted);
    emit changed(this);  // the text's stored form changed with the mark
  } catch (const EWriteError& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
  }
  layout_->Column().SetEncryptedMark(IsEncrypted());
  ShowText(CanShowText());
}

bool TFormNewRezur::CanShowText() {
  if (!IsEncrypted()) return true;
  try {
    return state_.password.HasAccess();
  } catch (const EConvertError&) {
    return false;  // an unreadable password record grants nothing
  }
}

void TFormNewRezur::ShowText(bool show) { layout_->ShowText(show); }

void TFormNewRezur::SetAlarm(TDateTime time) { alarm_->Set(time); }

// Loading and saving.

bool TFormNewRezur::LoadFromSection(const std::string& name) {
  LoadedNote note{state_.store.Section(name), NoteData{}, 0};
  note.data.color = text_->Color();
  note.data.lastUsedMark = lastUsedMark_;
  note.steps = note.section.Load(note.data, state_.password.PasswordForTexts());
  const bool whole = note.steps == kAllNoteSteps;
  ShowLoaded(std::move(note));
  return whole;
}

void TFormNewRezur::ShowLoaded(LoadedNote note) {
  section_ = std::move(note.section);
  const QScopedValueRollback<bool> loading(applyingLoaded_, true);
  ApplyLoaded(note.data, note.steps);
}

// Only the steps that ran are applied: the window keeps its own state for the
// rest, and the section keeps its stored keys for them.
void TFormNewRezur::ApplyLoaded(const NoteData& data, std::uint16_t steps) {
  // Size and font before the text, so that the text is laid out once.
  if (Ran(steps, NoteStep::Position)) ApplyLoadedPosition(data);
  if (Ran(steps, NoteStep::Font)) text_->ApplyStoredFont(data.fontString, data.fontStyleBits);
  if (Ran(steps, NoteStep::Text)) {
    if (IsEncrypted()) ShowText(CanShowText());
    SetMemoText(data.text);
  }
  if (Ran(steps, NoteStep::Alarm)) alarm_->ShowLoaded(data.alarmTime);
  layout_->Column().SetEncryptedMark(IsEncrypted());
  if (Ran(steps, NoteStep::Color)) SetMemoColor(data.color);
  if (Ran(steps, NoteStep::LastUsed)) lastUsedMark_ = data.lastUsedMark;
  if (Ran(steps, NoteStep::NoteDate)) SetNoteDate(data.noteDate);
  if (Ran(steps, NoteStep::OpenOnlyCalendar)) SetOpenOnlyFromCalendar(data.openOnlyCalendar);
  if (Ran(steps, NoteStep::Title)) SetTitle(ToQ(data.title));
}

// Stored numbers are whatever a file holds: the note comes back no smaller
// than a small note and whole on this screen. Numbers it cannot show as they
// are stay stored: another screen may show them.
void TFormNewRezur::ApplyLoadedPosition(const NoteData& data) {
  const QSize smallest(NoteMoveAndSize::kSmallSize, NoteMoveAndSize::kSmallSize);
  const QRect shown = NoteGeometry::StoredBounds(data.left, data.top, data.width, data.height,
                                                 ScreenSize(), smallest);
  SetBounds(shown);
  storedPlace_.reset();
  if (shown.x() != data.left || shown.y() != data.top || shown.width() != data.width ||
      shown.height() != data.height)
    storedPlace_ = StoredPlace{data.left, data.top, data.width, data.height};
}

InkFont TFormNewRezur::MemoFont() const { return text_->Font(); }

void TFormNewRezur::SetMemoFont(const InkFont& chosen) {
  text_->SetFont(chosen);
  MarkChanged(NoteStep::Font);
}

void TFormNewRezur::RescrambleText(std::uint16_t password) {
  section_.RescrambleText(CurrentData(), password);
}

void TFormNewRezur::Save() {
  section_.SaveChanges(CurrentData(), state_.password.PasswordForTexts());
}

NoteSection::SavedValues TFormNewRezur::PendingValues() {
  return section_.PendingValues(CurrentData(), state_.password.PasswordForTexts());
}

NoteData TFormNewRezur::CurrentData() const {
  NoteData data;
  data.text = MemoText();
  data.alarmTime = alarm_->Time();
  PlaceInto(data);
  data.fontString = text_->FontString();
  data.fontStyleBits = text_->FontStyleBits();
  data.color = text_->Color();
  data.lastUsedMark = lastUsedMark_;
  data.noteDate = noteDate_;
  data.openOnlyCalendar = IsOpenOnlyFromCalendar();
  data.title = FromQ(Title());
  return data;
}

void TFormNewRezur::PlaceInto(NoteData& data) const {
  if (storedPlace_) {
    data.left = storedPlace_->left;
    data.top = storedPlace_->top;
    data.width = storedPlace_->width;
    data.height = storedPlace_->height;
    return;
  }
  const QRect place = PlaceWithoutColumnShift();
  data.left = place.x();
  data.top = place.y();
  const QSize size = IsSmall() ? moving_->LargeSize() : place.size();
  data.width = size.width();
  data.height = size.height();
}

// The column that slides out while the note is active widens the window to
// the left and may push it back onto the screen; the note is stored where it
// stands without it, or it would come back wider and further left each time.
QRect TFormNewRezur::PlaceWithoutColumnShift() const {
  QRect place = geometry();
  if (PositionRemembered()) place.moveTopLeft(moving_->RememberedPosition());
  if (IsButtonColumnShown() && !state_.options.noteButtonsVisible)
    place.setLeft(place.left() + layout_->Column().width());
  return place;
}

void TFormNewRezur::EraseSection() {
  try {
    section_.Erase();
  } catch (const EWriteError& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
    return;
  }
  emit erased(this);
}

// Life cycle.

void TFormNewRezur::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  shownInSession_ = true;
  ShowText(CanShowText());
  moving_->StartPlacing();
}

void TFormNewRezur::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow())
    FormActivate();
  else
    FormDeactivate();
}

void TFormNewRezur::FormActivate() {
  moving_->Activated();
  emit activated(this);
  lastUsedMark_ = kLastUsedMark;
  MarkChanged(NoteStep::LastUsed);
}

void TFormNewRezur::FormDeactivate() { moving_->Deactivated(); }

// The note hides all the same; its state stays in memory and is saved again
// at the next close, but the user hears that the disk refused it.
void TFormNewRezur::closeEvent(QCloseEvent* event) {
  try {
    Save();
  } catch (const EWriteError& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
  }
  event->accept();
}

void TFormNewRezur::BtnCerrarClick() {
  shownInSession_ = false;
  close();
}

// Moving and sizing.

void TFormNewRezur::SetBounds(const QRect& bounds) {
  setGeometry(bounds);
  AlignControls();
}

void TFormNewRezur::SnapToEdges() { moving_->SnapToEdges(); }

void TFormNewRezur::ShowButtonColumn() { moving_->ShowButtonColumn(); }

void TFormNewRezur::HideButtonColumn() { moving_->HideButtonColumn(); }

bool TFormNewRezur::IsButtonColumnShown() const { return !layout_->Column().isHidden(); }

void TFormNewRezur::SetButtonColumnVisible(bool visible) {
  if (visible)
    ShowButtonColumn();
  else
    HideButtonColumn();
}

void TFormNewRezur::mouseMoveEvent(QMouseEvent* event) {
  moving_->PlacingMouseMove(*event);
  QWidget::mouseMoveEvent(event);
}

void TFormNewRezur::mousePressEvent(QMouseEvent* event) {
  moving_->PlacingMouseDown();
  QWidget::mousePressEvent(event);
}

// The key that places a new note is the first one typed into it.
void TFormNewRezur::keyPressEvent(QKeyEvent* event) {
  if (!moving_->PlacingKeyPress()) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (!isActiveWindow()) activateWindow();
  QPlainTextEdit& editor = layout_->Memo().Editor();
  editor.setFocus();
  QCoreApplication::sendEvent(&editor, event);
}

}  // namespace rz
