#include "ui/notes/TFormNewRezur.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

#include <algorithm>

#include "core/errors/Errors.h"
#include "core/notes/AlarmRules.h"
#include "core/scramble/Scramble.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/notes/CaptionButtons.h"
#include "ui/notes/NoteAlarm.h"
#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/NoteCommands.h"
#include "ui/notes/NoteEditCommands.h"
#include "ui/notes/NoteGeometry.h"
#include "ui/notes/NoteLayout.h"
#include "ui/notes/NoteMoveAndSize.h"
#include "ui/notes/NoteTextView.h"
#include "ui/widgets/ReportedPlaceCheck.h"

namespace rz {
TFormNewRezur::TFormNewRezur(AppState& state, NoteManager& owner, Note& note)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool),
      state_(state),
      owner_(owner),
      note_(note),
      scale_(*this) {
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
  connect(&memo, &NoteTextView::textChanged, this,
          [this] { FromView([this] { note_.TextEdited(); }); });
  CaptionButtons& captionButtons = layout_->ClosePanel();
  connect(&captionButtons, &CaptionButtons::closeClicked, this, &TFormNewRezur::BtnCerrarClick);
  connect(&captionButtons, &CaptionButtons::sizeClicked, this, [this] { moving_->ToggleSmall(); });
  alarm_ = new NoteAlarm(*this, {&layout_->Caption(), &layout_->ClosePanel(), &column}, owner_);
  connect(alarm_, &NoteAlarm::changed, this,
          [this] { FromView([this] { note_.SetAlarm(alarm_->Time()); }); });
  connect(alarm_, &NoteAlarm::toolbarStripColorChanged, this,
          &TFormNewRezur::toolbarStripColorChanged);
  connect(&column, &NoteButtonColumn::alarmClicked, this,
          [this] { alarm_->ButtonClicked(NoteDate()); });
  moving_ = new NoteMoveAndSize(*this, state_, owner_, layout_->Caption(), memo, column);
  new ReportedPlaceCheck(*this);  // the place is saved: a window manager's slip must not be
  commands_ = new NoteCommands(*this, state_, column, *alarm_);
  editing_ = new NoteEditCommands(*this, column, memo);
  connect(editing_, &NoteEditCommands::typedDateRequested, this,
          [this](const QString& pattern) { emit typedDateRequested(this, pattern); });
  connect(&column, &NoteButtonColumn::mailClicked, this, [this] { emit mailRequested(this); });
  connect(&column, &NoteButtonColumn::printClicked, this, [this] { emit printRequested(this); });
  connect(&column, &NoteButtonColumn::dateClicked, this, [this] { emit noteDateRequested(this); });
  column.setVisible(state_.options.noteButtonsVisible);
  AlignControls();
  ShowNote();
  note_.SetListener([this](NoteStep step) { NoteChanged(step); });
  note_.SetTextSource([this] { return text_->Text(); });
}

// Nothing is saved here: the owner saves every note before it destroys it.
TFormNewRezur::~TFormNewRezur() {
  note_.SetTextSource({});
  note_.SetListener({});
}

void TFormNewRezur::AlignControls() { layout_->Align(); }

void TFormNewRezur::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AlignControls();
  StorePlace();
}

bool TFormNewRezur::IsSmall() const { return moving_->IsSmall(); }

bool TFormNewRezur::ResizeMode() const { return moving_->ResizeMode(); }

bool TFormNewRezur::PositionRemembered() const { return moving_->PositionRemembered(); }

bool TFormNewRezur::IsBlinking() const { return alarm_->IsBlinking(); }

QString TFormNewRezur::Title() const { return ToQ(note_.Data().title); }

std::string TFormNewRezur::MemoText() const { return note_.Data().text; }

void TFormNewRezur::SetMemoText(const std::string& text) { note_.SetText(text); }

TColor TFormNewRezur::MemoColor() const { return note_.Data().color; }

void TFormNewRezur::SetMemoColor(TColor color) { note_.SetColor(color); }

void TFormNewRezur::SetTitle(const QString& title) { note_.SetTitle(FromQ(title)); }

void TFormNewRezur::SetNoteDate(TDateTime date) { note_.SetNoteDate(date); }

void TFormNewRezur::AssignNoteDate(TDateTime date) {
  try {
    note_.AssignNoteDate(date);
  } catch (const EWriteError& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
  }
}

bool TFormNewRezur::IsOpenOnlyFromCalendar() const { return note_.Data().openOnlyCalendar; }

void TFormNewRezur::SetOpenOnlyFromCalendar(bool on) { note_.SetOpenOnlyCalendar(on); }

void TFormNewRezur::SetEncrypted(bool encrypted) {
  try {
    FromView([&] { note_.SetEncrypted(encrypted); });
  } catch (const EWriteError& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
  }
  layout_->Column().SetEncryptedMark(IsEncrypted());
  ShowText(CanShowText());
}

bool TFormNewRezur::CanShowText() const {
  if (!IsEncrypted()) return true;
  try {
    return state_.password.HasAccess();
  } catch (const EConvertError&) {
    return false;  // an unreadable password record grants nothing
  }
}

void TFormNewRezur::ShowText(bool show) { layout_->ShowText(show); }

void TFormNewRezur::SetAlarm(TDateTime time) { alarm_->Set(time); }

// Showing the note.

bool TFormNewRezur::LoadFromSection(const std::string& name) {
  LoadedNote loaded{state_.store.Section(name), NoteData{}, 0};
  loaded.steps = loaded.section.Load(loaded.data, state_.password.PasswordForTexts());
  const bool whole = loaded.steps == kAllNoteSteps;
  note_.Reload(std::move(loaded));
  ShowNote();
  return whole;
}

// Size and font before the text, so that the text is laid out once. Only a
// stored place is applied: a note without one stands where its owner puts it.
void TFormNewRezur::ShowNote() {
  const NoteData& data = note_.Data();
  if (note_.Loaded(NoteStep::Position)) ShowStoredPosition();
  StorePlace();
  ShowStep(NoteStep::Font);
  ShowStep(NoteStep::Text);
  const QScopedValueRollback<bool> showing(showing_, true);
  alarm_->ShowLoaded(data.alarmTime);
  layout_->Column().SetEncryptedMark(IsEncrypted());
  ShowStep(NoteStep::Color);
  ShowStep(NoteStep::NoteDate);
  ShowStep(NoteStep::OpenOnlyCalendar);
  if (note_.Loaded(NoteStep::Title)) ShowStep(NoteStep::Title);
}

void TFormNewRezur::ShowStep(NoteStep step) {
  const QScopedValueRollback<bool> showing(showing_, true);
  const NoteData& data = note_.Data();
  switch (step) {
    case NoteStep::Text:
      if (IsEncrypted()) ShowText(CanShowText());
      text_->SetText(data.text);
      break;
    case NoteStep::Font:
      text_->ApplyStoredFont(data.fontString, data.fontStyleBits);
      break;
    case NoteStep::Color:
      text_->SetColor(data.color);
      break;
    case NoteStep::NoteDate:
      layout_->Caption().setText(ToQ(data.title));
      break;
    case NoteStep::OpenOnlyCalendar:
      layout_->Column().SetCalendarOnly(data.openOnlyCalendar);
      break;
    case NoteStep::Title:
      layout_->ShowTitle(ToQ(data.title));
      break;
    case NoteStep::Alarm:
    case NoteStep::Position:
    case NoteStep::LastUsed:
      break;  // the alarm and the place change only here; the mark does not show
  }
}

// Stored numbers are whatever a file holds: the note comes back no smaller
// than a small note and whole on this screen. Numbers it cannot show as they
// are stay stored: another screen may show them.
void TFormNewRezur::ShowStoredPosition() {
  const NoteData& data = note_.Data();
  const QSize smallest(NoteMoveAndSize::kSmallSize, NoteMoveAndSize::kSmallSize);
  const QRect shown = NoteGeometry::StoredBounds(data.left, data.top, data.width, data.height,
                                                 ScreenSize(), smallest);
  // Compared number by number: a QRect of stored numbers may overflow.
  if (shown.x() != data.left || shown.y() != data.top || shown.width() != data.width ||
      shown.height() != data.height)
    note_.HoldStoredPlace();
  SetBounds(shown);
}

// A change made elsewhere (a text dropped on the toolbar, the last-used mark
// another note's activation takes) shows here; every change, the window's own
// included, reaches the recovery journal.
void TFormNewRezur::NoteChanged(NoteStep step) {
  if (!fromView_) ShowStep(step);
  emit changed(this);
}

void TFormNewRezur::FromView(const std::function<void()>& change) {
  if (showing_) return;
  const QScopedValueRollback<bool> fromView(fromView_, true);
  change();
}

InkFont TFormNewRezur::MemoFont() const { return text_->Font(); }

void TFormNewRezur::SetMemoFont(const InkFont& chosen) {
  text_->SetFont(chosen);
  FromView([this] { note_.SetFont(text_->FontString(), text_->FontStyleBits()); });
}

void TFormNewRezur::Save() { note_.Save(state_.password.PasswordForTexts()); }

NoteSection::SavedValues TFormNewRezur::PendingValues() {
  return note_.PendingValues(state_.password.PasswordForTexts());
}

// Where the note stands, told to the note each time it may have changed:
// the corner the window is at, and the place a save stores.
void TFormNewRezur::StorePlace() {
  const QRect place = PlaceWithoutColumnShift();
  const QSize size = IsSmall() ? moving_->LargeSize() : place.size();
  note_.UpdatePlace(place.x(), place.y(), size.width(), size.height());
  note_.SetCorner({geometry().x(), geometry().y()});
}

void TFormNewRezur::PlaceChanged() {
  FromView([this] { note_.MarkChanged(NoteStep::Position); });
  StorePlace();
}

void TFormNewRezur::MoveTo(QPoint corner) {
  move(corner);
  StorePlace();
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
    note_.Erase();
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

// The window manager may move a note too.
void TFormNewRezur::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  StorePlace();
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
  note_.SetLastUsedMark(kLastUsedMark);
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
  StorePlace();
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
  StorePlace();  // the switch decides whether a shown column counts in the place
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
