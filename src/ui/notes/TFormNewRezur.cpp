#include "ui/notes/TFormNewRezur.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QWindow>

#include <cstdlib>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/errors/Errors.h"
#include "core/notes/AlarmRules.h"
#include "core/profile/FilesIni.h"
#include "core/scramble/Scramble.h"
#include "ui/app/AppState.h"
#include "ui/app/Dialogs.h"
#include "ui/app/Screen.h"
#include "ui/app/TextCodec.h"
#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/NoteCollection.h"
#include "ui/notes/NoteGeometry.h"
#include "ui/notes/TFormColores.h"
#include "ui/notes/TFormSetAlarma.h"
#include "ui/widgets/ButtonPictures.h"
#include "ui/widgets/ColorValue.h"
#include "ui/widgets/PanelColor.h"
#include "ui/widgets/ScreenCursor.h"
#include "ui/widgets/THighButton.h"

namespace rz {
namespace {

constexpr char kStampPattern[] = "dd/mmm/yy   hh:mm:ss";
constexpr int kSmallSize = 100;
constexpr int kStepOff = 5;
constexpr int kSameSpot = 3;
// A ring that may still be blinking gets this long to finish before the note goes.
constexpr int kDeleteWaitMs = 500;
// Longer lines are shown unwrapped (wrapping 20 000 characters takes 0.2 s, 100 000 some 3 s).
constexpr qsizetype kLongestWrappedLine = 10000;

qsizetype LongestLine(const QString& text) {
  qsizetype longest = 0;
  qsizetype start = 0;
  for (qsizetype end = text.indexOf(QLatin1Char('\n'));;
       end = text.indexOf(QLatin1Char('\n'), start)) {
    longest = std::max(longest, (end < 0 ? text.size() : end) - start);
    if (end < 0) return longest;
    start = end + 1;
  }
}
constexpr Qt::CursorShape kMovingCursor = Qt::ClosedHandCursor;
constexpr Qt::CursorShape kResizeModeCursor = Qt::SizeAllCursor;

const QString kMoveHint = QStringLiteral("Clic y arrastrar MOVER / Doble Clic OCULTAR");

QString Formatted(std::string_view pattern, TDateTime value) {
  return ToQ(FormatDateTime(pattern, value));
}

}  // namespace

TFormNewRezur::TFormNewRezur(AppState& state)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool),
      state_(state),
      scale_(*this),
      section_(state.basePath, std::string()) {
  setWindowTitle(ToQ(NoteWindowCaption()));
  setFont(scale_.Font(QStringLiteral("MS Sans Serif"), 13));
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setMouseTracking(true);  // a new note follows the pointer before any button is pressed
  resize(200, 350);

  BuildCaption();
  BuildMemoPanel();
  TimerAlarma.setInterval(1000);
  ConnectCommands();
  SetAlarm(0);
  SetNoteDate(Today());
  Panelbotones->setVisible(state_.options.noteButtonsVisible);
  placing_ = state_.placingNewNote;
  AlignControls();
  NoteCollection::Join(this);
}

TFormNewRezur::~TFormNewRezur() {
  NoteCollection::Leave(this);
  SaveToSection(NoteId());
}

void TFormNewRezur::BuildCaption() {
  PanelCaption = new QLabel(this);
  PanelCaption->setTextFormat(Qt::PlainText);
  PanelCaption->setAlignment(Qt::AlignCenter);
  PanelCaption->setToolTip(kMoveHint);
  SetPanelColor(*PanelCaption, clLime);
  PanelCaption->installEventFilter(this);

  PanelCerrarRezur = new QWidget(PanelCaption);
  PanelCerrarRezur->setGeometry(0, 0, scale_(40), scale_(18));
  const auto captionButton = [this](int left, const QString& hint, const QString& glyph) {
    return GlyphButton(PanelCerrarRezur, QRect(scale_(left), 0, scale_(17), scale_(18)), hint,
                       glyph, QColor(0x20, 0x30, 0x60));
  };
  BtnCerrar = captionButton(1, QStringLiteral("Cerrar este rezur"), QStringLiteral("\u2715"));
  BtnMaxMin = captionButton(20, QStringLiteral("Peque\u00F1o Grande"), QStringLiteral("\u2195"));
  connect(BtnCerrar, &QToolButton::clicked, this, &TFormNewRezur::BtnCerrarClick);
  connect(BtnMaxMin, &QToolButton::clicked, this, &TFormNewRezur::BtnMaxMinClick);
}

void TFormNewRezur::BuildMemoPanel() {
  PanelMemo = new QFrame(this);
  PanelMemo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PanelMemo->setLineWidth(1);

  // The text area comes first so that it, not a switch of the column, takes
  // the keyboard when the note is activated.
  Memo1 = new QPlainTextEdit(PanelMemo);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setFont(scale_.Font(QStringLiteral("Arial"), 15));
  Memo1->setToolTip(QStringLiteral(
      "Doble Clic Tama\u00F1o On / Off.\nBtn Izq pulsado y arrastrar cambia Tama\u00F1o"));
  Memo1->setPlainText(QStringLiteral("\n"));
  Memo1->viewport()->setMouseTracking(true);
  Memo1->viewport()->installEventFilter(this);
  Memo1->setFocus();
  SetMemoColor(kNoteYellow);
  connect(Memo1, &QPlainTextEdit::textChanged, this,
          [this] { section_.MarkChanged(NoteStep::Text); });

  LabelShowEncripted = new QLabel(QStringLiteral("Encriptado"), PanelMemo);
  LabelShowEncripted->setAlignment(Qt::AlignCenter);
  LabelShowEncripted->setFont(scale_.Font(QStringLiteral("Arial"), 17, true));
  SetPanelColor(*LabelShowEncripted, clRed);
  QPalette white = LabelShowEncripted->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  LabelShowEncripted->setPalette(white);
  LabelShowEncripted->hide();

  Panelbotones = new NoteButtonColumn(scale_, PanelMemo);
}

int TFormNewRezur::CaptionHeight() const { return scale_(18); }

// Caption strip on top, then the sunken text panel: the "Encriptado" label
// across its top, the button column at its left, the text area in the rest.
// The column's width follows the height at every size change.
void TFormNewRezur::AlignControls() {
  const int caption = CaptionHeight();
  PanelCaption->setGeometry(0, 0, width(), caption);
  PanelMemo->setGeometry(0, caption, width(), std::max(0, height() - caption));
  QRect inside = PanelMemo->contentsRect();
  if (!LabelShowEncripted->isHidden()) {
    LabelShowEncripted->setGeometry(inside.x(), inside.y(), inside.width(), scale_(19));
    inside.setTop(inside.top() + scale_(19));
  }
  const int column = Panelbotones->RuleWidth(inside.height());
  Panelbotones->setGeometry(inside.x(), inside.y(), column, inside.height());
  Panelbotones->Arrange();
  if (IsButtonColumnShown()) inside.setLeft(inside.left() + column);
  Memo1->setGeometry(inside);
}

void TFormNewRezur::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AlignControls();
}

void TFormNewRezur::SetFreeOnClose(bool freeOnClose) {
  freeOnClose_ = freeOnClose;
  setAttribute(Qt::WA_DeleteOnClose, freeOnClose);
}

QString TFormNewRezur::Title() const { return PanelCaption->text(); }

std::string TFormNewRezur::MemoText() const {
  // The raw text keeps every character (toPlainText would turn no-break
  // spaces into blanks); blocks end in paragraph separators.
  QString text = Memo1->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return FromQ(text);
}

void TFormNewRezur::SetMemoText(const std::string& text) {
  QString shown = ToQ(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Wrapping costs time that grows with the square of a line's length: a
  // text with a very long line (a file of one line, say) is shown unwrapped
  // rather than freezing the program.
  Memo1->setLineWrapMode(LongestLine(shown) > kLongestWrappedLine ? QPlainTextEdit::NoWrap
                                                                  : QPlainTextEdit::WidgetWidth);
  Memo1->setPlainText(shown);
}

void TFormNewRezur::SetMemoColor(TColor color) {
  memoColor_ = color;
  QPalette palette = Memo1->palette();
  palette.setColor(QPalette::Base, ToQColor(color));
  Memo1->setPalette(palette);
  section_.MarkChanged(NoteStep::Color);
}

void TFormNewRezur::InitNewNote() {
  section_ = NoteSection(state_.basePath, NoteSection::NewNoteId());
  SetMemoText(MemoText() + FormatDateTime(kStampPattern, Now()) + "\r\n");
}

void TFormNewRezur::WaitMs(int milliseconds) {
  if (QCoreApplication::closingDown()) return;
  QEventLoop loop;
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop,
                   &QEventLoop::quit);
  loop.exec();
}

void TFormNewRezur::SetTitle(const QString& title) {
  PanelCaption->setToolTip(QStringLiteral("T\u00EDtulo= ") + title + QStringLiteral("\n\n") +
                           kMoveHint);
  PanelCaption->setText(title);
  section_.MarkChanged(NoteStep::Title);
}

void TFormNewRezur::SetNoteDate(TDateTime date) {
  noteDate_ = date;
  PanelCaption->setText(Formatted(kTitleDatePattern, date));
  section_.MarkChanged(NoteStep::NoteDate);
}

bool TFormNewRezur::IsOpenOnlyFromCalendar() const {
  return Panelbotones->BtnOpenOnlyCalen->BevelOuter() == THighButton::Bevel::Lowered;
}

void TFormNewRezur::SetOpenOnlyFromCalendar(bool on) {
  THighButton& toggle = *Panelbotones->BtnOpenOnlyCalen;
  toggle.SetBevelOuter(on ? THighButton::Bevel::Lowered : THighButton::Bevel::Raised);
  toggle.SetUpColor(on ? clRed : clNavy);
  section_.MarkChanged(NoteStep::OpenOnlyCalendar);
}

bool TFormNewRezur::IsEncrypted() { return section_.IsEncrypted(); }

bool TFormNewRezur::CanShowText() {
  if (!IsEncrypted()) return true;
  try {
    return state_.password.HasAccess();
  } catch (const EConvertError&) {
    return false;  // an unreadable password record grants nothing
  }
}

void TFormNewRezur::ShowText(bool show) {
  LabelShowEncripted->setVisible(!show);
  Memo1->setVisible(show);
  Panelbotones->ScrollBox1->setVisible(show);
  AlignControls();
}

void TFormNewRezur::SetAlarm(TDateTime time) {
  if (time != kNoAlarm) {
    ShowAlarmSigns(time, ToQ(AlarmHintAfterSet(time)));
    alarmFirstRing_ = true;
  } else {
    alarmTime_ = kNoAlarm;
    Panelbotones->BtnAlarma->setToolTip(ToQ(kNoAlarmHint));
    TimerAlarma.stop();
    Panelbotones->ShapeAlarma->hide();
    SetPanelColor(*PanelCerrarRezur, kNoAlarmPanelColor);
  }
  section_.MarkChanged(NoteStep::Alarm);
}

void TFormNewRezur::ShowAlarmSigns(TDateTime time, const QString& hint) {
  alarmTime_ = time;
  TimerAlarma.start();
  Panelbotones->BtnAlarma->setToolTip(hint);
  Panelbotones->ShapeAlarma->show();
  SetPanelColor(*PanelCerrarRezur, kAlarmSetPanelColor);
}

void TFormNewRezur::ClearLastUsedMarks() {
  for (TFormNewRezur* note : NoteCollection::Notes()) {
    note->lastUsedMark_ = 0;
    note->section_.MarkChanged(NoteStep::LastUsed);
  }
}

// Runs once for every note at start: geometry() is read because x() and y()
// ask the window system for frame margins each time, which a frameless note
// does not have.
bool TFormNewRezur::IsPositionTaken(int left, int top, const std::string& noteId) {
  for (const TFormNewRezur* note : NoteCollection::Notes()) {
    const QPoint corner = note->geometry().topLeft();
    if (std::abs(corner.x() - left) < kSameSpot && std::abs(corner.y() - top) < kSameSpot &&
        note->NoteId() != noteId)
      return true;
  }
  return false;
}

// A password record that cannot be read leaves scrambled lines as they are
// stored, so that saving them again keeps them intact.
std::uint16_t TFormNewRezur::PasswordOrZero() {
  try {
    return state_.password.GetPassword();
  } catch (const EConvertError&) {
    return 0;
  }
}

bool TFormNewRezur::LoadFromSection(const std::string& name) {
  section_ = NoteSection(state_.basePath, name);
  NoteData data;
  data.color = memoColor_;
  data.lastUsedMark = lastUsedMark_;
  const std::uint16_t steps = section_.Load(data, PasswordOrZero());
  ApplyLoaded(data, steps);
  return steps == kAllNoteSteps;
}

// Only the steps that ran are applied: the window keeps its own state for the
// rest, and the section keeps its stored keys for them.
void TFormNewRezur::ApplyLoaded(const NoteData& data, std::uint16_t steps) {
  if (Ran(steps, NoteStep::Text)) {
    if (IsEncrypted()) ShowText(CanShowText());
    SetMemoText(data.text);
  }
  if (Ran(steps, NoteStep::Alarm) && data.alarmTime != kNoAlarm)
    ShowAlarmSigns(data.alarmTime, ToQ(AlarmHintAfterLoad(data.alarmTime)));
  Panelbotones->BtnEncrip->setChecked(IsEncrypted());
  if (Ran(steps, NoteStep::Position)) ApplyLoadedPosition(data);
  if (Ran(steps, NoteStep::Font)) ApplyLoadedFont(data);
  if (Ran(steps, NoteStep::Color)) SetMemoColor(data.color);
  if (Ran(steps, NoteStep::LastUsed)) lastUsedMark_ = data.lastUsedMark;
  if (Ran(steps, NoteStep::NoteDate)) SetNoteDate(data.noteDate);
  if (Ran(steps, NoteStep::OpenOnlyCalendar)) SetOpenOnlyFromCalendar(data.openOnlyCalendar);
  if (Ran(steps, NoteStep::Title)) SetTitle(ToQ(data.title));
}

// A note stored beyond the bottom or right edge of this screen comes back onto it.
void TFormNewRezur::ApplyLoadedPosition(const NoteData& data) {
  QRect bounds(data.left, data.top, data.width, data.height);
  const QSize screen = ScreenSize();
  if (bounds.y() >= screen.height()) bounds.moveTop(screen.height() - bounds.height());
  if (bounds.x() >= screen.width()) bounds.moveLeft(screen.width() - bounds.width());
  SetBounds(bounds);
}

void TFormNewRezur::ApplyLoadedFont(const NoteData& data) {
  if (data.fontString.empty()) return;
  fontString_ = data.fontString;
  FontSpec font = MemoFontSpec();
  StringToFont(fontString_, font);
  if (data.fontStyleBits > 0) {
    fontStyleBits_ = data.fontStyleBits;
    IntToFontStyle(fontStyleBits_, font);
  }
  ApplyMemoFont(font);
}

FontSpec TFormNewRezur::MemoFontSpec() const { return FontSpecOf(Memo1->font()); }

// The font in the text area's colour, with its size in points.
FontSpec TFormNewRezur::FontSpecOf(const QFont& font) const {
  FontSpec spec;
  spec.name = FromQ(font.family());
  spec.color = static_cast<std::int32_t>(memoFontColor_);
  spec.size =
      font.pointSize() > 0 ? font.pointSize() : qRound(font.pixelSize() * 72.0 / logicalDpiY());
  spec.bold = font.bold();
  spec.italic = font.italic();
  spec.underline = font.underline();
  spec.strikeOut = font.strikeOut();
  return spec;
}

// A positive size is in points, a negative one in pixels; 0 keeps the size.
void TFormNewRezur::ApplyMemoFont(const FontSpec& spec) {
  QFont font = Memo1->font();
  font.setFamily(ToQ(spec.name));
  if (spec.size > 0) font.setPointSize(spec.size);
  if (spec.size < 0) font.setPixelSize(-spec.size);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikeOut);
  Memo1->setFont(font);
  memoFontColor_ = static_cast<TColor>(spec.color);
  QPalette palette = Memo1->palette();
  palette.setColor(QPalette::Text, ToQColor(memoFontColor_));
  Memo1->setPalette(palette);
}

bool TFormNewRezur::SaveToSection(const std::string& name) {
  if (name.empty()) return false;
  const NoteData data = CurrentData();
  if (name == NoteId()) return section_.Save(data, PasswordOrZero());
  NoteSection other(state_.basePath, name);
  return other.Save(data, PasswordOrZero());
}

NoteData TFormNewRezur::CurrentData() const {
  NoteData data;
  data.text = MemoText();
  data.alarmTime = alarmTime_;
  const QRect place = PlaceWithoutColumnShift();
  data.left = place.x();
  data.top = place.y();
  data.width = isSmall_ ? largeWidth_ : place.width();
  data.height = isSmall_ ? largeHeight_ : place.height();
  data.fontString = fontString_;
  data.fontStyleBits = fontStyleBits_;
  data.color = memoColor_;
  data.lastUsedMark = lastUsedMark_;
  data.noteDate = noteDate_;
  data.openOnlyCalendar = IsOpenOnlyFromCalendar();
  data.title = FromQ(Title());
  return data;
}

// The column that slides out while the note is active widens the window to
// the left and may push it back onto the screen; the note is stored where it
// stands without it, or it would come back wider and further left each time.
QRect TFormNewRezur::PlaceWithoutColumnShift() const {
  QRect place = geometry();
  if (positionRemembered_) place.moveTopLeft(QPoint(rememberedLeft_, rememberedTop_));
  if (IsButtonColumnShown() && !state_.options.noteButtonsVisible)
    place.setLeft(place.left() + Panelbotones->width());
  return place;
}

// Life cycle.

void TFormNewRezur::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  shownInSession_ = true;
  ShowText(CanShowText());
  // A new note holds the mouse until it is placed with a click. A window
  // system may refuse the grab until the window is really on the screen, so
  // it is asked again when the window is exposed.
  if (!placing_ || !state_.placingNewNote) return;
  grabMouse();
  windowHandle()->installEventFilter(this);
}

void TFormNewRezur::GrabWhenExposed() {
  if (placing_ && state_.placingNewNote && windowHandle()->isExposed()) grabMouse();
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
  ClearLastUsedMarks();
  lastUsedMark_ = kLastUsedMark;
}

// The note hides (or goes) all the same; its state stays in memory and is
// saved again at the next close, but the user hears that the disk refused it.
void TFormNewRezur::closeEvent(QCloseEvent* event) {
  if (!NoteId().empty() && !SaveToSection(NoteId()))
    ShowMessageBox(ErrorText(EWriteError(IniFileName(state_.basePath, kNotesExtension))),
                   MessageType::Error, this);
  event->accept();
}

void TFormNewRezur::PanelCaptionDblClick() { close(); }

void TFormNewRezur::BtnCerrarClick() {
  shownInSession_ = false;
  close();
}

// Moving and sizing.

void TFormNewRezur::SetBounds(const QRect& bounds) {
  setGeometry(bounds);
  AlignControls();
}

void TFormNewRezur::mouseMoveEvent(QMouseEvent* event) {
  FormMouseMove(*event);
  QWidget::mouseMoveEvent(event);
}

void TFormNewRezur::mousePressEvent(QMouseEvent* event) {
  FormMouseDown();
  QWidget::mousePressEvent(event);
}

void TFormNewRezur::FormMouseMove(const QMouseEvent& event) {
  if (!state_.placingNewNote) return;
  ScreenCursor::Set(kMovingCursor);
  move(event.globalPosition().toPoint());
}

void TFormNewRezur::FormMouseDown() {
  if (!state_.placingNewNote) return;
  state_.placingNewNote = false;
  placing_ = false;
  releaseMouse();
  ScreenCursor::Reset();
}

bool TFormNewRezur::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose) GrabWhenExposed();
  if (watched == PanelCaption) return CaptionEvent(event);
  if (watched == Memo1->viewport()) return MemoEvent(event);
  return QWidget::eventFilter(watched, event);
}

bool TFormNewRezur::CaptionEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      PanelCaptionMouseDown(static_cast<QMouseEvent&>(*event));
      return false;
    case QEvent::MouseMove:
      PanelCaptionMouseMove(static_cast<QMouseEvent&>(*event));
      return false;
    case QEvent::MouseButtonRelease:
      PanelCaptionMouseUp(static_cast<QMouseEvent&>(*event));
      return false;
    case QEvent::MouseButtonDblClick:
      PanelCaptionDblClick();
      return true;
    default:
      return false;
  }
}

void TFormNewRezur::PanelCaptionMouseDown(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  captionDragging_ = true;
  dragAnchor_ = event.position().toPoint();
}

// The strip lies at the window's top-left corner, so its coordinates are the window's.
void TFormNewRezur::PanelCaptionMouseMove(const QMouseEvent& event) {
  if (!captionDragging_ || !(event.buttons() & Qt::LeftButton)) return;
  ScreenCursor::Set(kMovingCursor);
  move(event.globalPosition().toPoint() - dragAnchor_);
}

void TFormNewRezur::PanelCaptionMouseUp(const QMouseEvent& event) {
  if (!captionDragging_ || event.button() != Qt::LeftButton) return;
  captionDragging_ = false;
  positionRemembered_ = false;
  SnapToEdges();
  section_.MarkChanged(NoteStep::Position);
}

void TFormNewRezur::SnapToEdges() {
  if (state_.options.edgeAttraction)
    move(NoteGeometry::SnapToEdges(geometry(), ScreenSize(), state_.options.edgeMargin));
  ScreenCursor::Reset();
  if (IsPositionTaken(x(), y(), NoteId())) move(x() + kStepOff, y() + kStepOff);
}

void TFormNewRezur::FormDeactivate() {
  if (positionRemembered_) RestorePosition();
  if (state_.options.noteButtonsVisible) return;
  HideButtonColumn();
  SnapToEdges();
}

void TFormNewRezur::BtnMaxMinClick() {
  if (!isSmall_) {
    largeWidth_ = width();
    largeHeight_ = height();
    HideButtonColumn();
    SetBounds(QRect(x(), y(), kSmallSize, kSmallSize));
  } else {
    SetBounds(QRect(x(), y(), largeWidth_, largeHeight_));
  }
  isSmall_ = !isSmall_;
  section_.MarkChanged(NoteStep::Position);
}

bool TFormNewRezur::IsButtonColumnShown() const { return !Panelbotones->isHidden(); }

void TFormNewRezur::SetButtonColumnVisible(bool visible) {
  if (visible)
    ShowButtonColumn();
  else
    HideButtonColumn();
}

// The window grows to the left by the column, so the text stays where it was
// on the screen; a window pushed past an edge goes back onto the screen and
// remembers where it stood.
void TFormNewRezur::ShowButtonColumn() {
  if (IsButtonColumnShown()) return;
  setUpdatesEnabled(false);
  AlignControls();
  const int column = Panelbotones->width();
  Panelbotones->show();
  SetBounds(QRect(x() - column, y(), width() + column, height()));
  const QSize screen = ScreenSize();
  if (NoteGeometry::PastScreenEdge(geometry(), screen)) {
    RememberPosition();
    move(NoteGeometry::OnScreen(geometry(), screen));
  }
  setUpdatesEnabled(true);
}

void TFormNewRezur::HideButtonColumn() {
  if (!IsButtonColumnShown()) return;
  setUpdatesEnabled(false);
  AlignControls();
  const int column = Panelbotones->width();
  Panelbotones->hide();
  SetBounds(QRect(x() + column, y(), width() - column, height()));
  setUpdatesEnabled(true);
}

void TFormNewRezur::RememberPosition() {
  positionRemembered_ = true;
  rememberedLeft_ = x();
  rememberedTop_ = y();
}

void TFormNewRezur::RestorePosition() {
  move(rememberedLeft_, rememberedTop_);
  positionRemembered_ = false;
}

bool TFormNewRezur::MemoEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      memoPressed_ = static_cast<QMouseEvent&>(*event).button() == Qt::LeftButton;
      return false;
    case QEvent::MouseButtonRelease:
      if (memoPressed_ && static_cast<QMouseEvent&>(*event).button() == Qt::LeftButton) {
        memoPressed_ = false;
        Memo1Click();
      }
      return false;
    case QEvent::MouseButtonDblClick:
      // The release that follows a double click is not another click.
      memoPressed_ = false;
      Memo1DblClick(static_cast<QMouseEvent&>(*event));
      return true;
    case QEvent::MouseMove:
      if (!resizeMode_) return false;
      Memo1MouseMove(static_cast<QMouseEvent&>(*event));
      return true;  // no text selection while the mouse resizes the window
    default:
      return false;
  }
}

void TFormNewRezur::Memo1Click() {
  if (resizeMode_)
    HideButtonColumn();
  else
    ShowButtonColumn();
}

void TFormNewRezur::Memo1DblClick(const QMouseEvent& event) {
  if (resizeMode_) {
    resizeMode_ = false;
    ScreenCursor::Reset();
    Memo1->viewport()->setCursor(Qt::IBeamCursor);
    CollapseMemoSelection();
    return;
  }
  HideButtonColumn();
  dragAnchor_ = event.position().toPoint();
  Memo1->viewport()->setCursor(kResizeModeCursor);
  resizeMode_ = true;
}

// The window's top-left corner stays put while it is resized, so positions in
// the text area stay comparable from one move to the next.
void TFormNewRezur::Memo1MouseMove(const QMouseEvent& event) {
  CollapseMemoSelection();
  const QPoint mouse = event.position().toPoint();
  if (!(event.buttons() & Qt::LeftButton)) {
    ScreenCursor::Reset();
    dragAnchor_ = mouse;
    return;
  }
  isSmall_ = false;
  HideButtonColumn();
  const QSize minimum(Panelbotones->ScrollBox1->width() + 100, CaptionHeight() + 100);
  const NoteGeometry::ResizeStep step =
      NoteGeometry::Resize(size(), dragAnchor_, mouse, ScreenSize(), minimum);
  dragAnchor_ = mouse;
  if (step.cursor) ScreenCursor::Set(*step.cursor);
  if (step.size == size()) return;
  SetBounds(QRect(pos(), step.size));
  section_.MarkChanged(NoteStep::Position);
}

void TFormNewRezur::CollapseMemoSelection() {
  QTextCursor cursor = Memo1->textCursor();
  if (!cursor.hasSelection()) return;
  cursor.clearSelection();
  Memo1->setTextCursor(cursor);
}

// Commands of the button column.

void TFormNewRezur::ConnectCommands() {
  NoteButtonColumn& column = *Panelbotones;
  connect(column.SpeedButton2, &QToolButton::clicked, this, &TFormNewRezur::SpeedButton2Click);
  connect(column.BtnTitulo, &QToolButton::clicked, this, &TFormNewRezur::BtnTituloClick);
  connect(column.BtnFont, &QToolButton::clicked, this, &TFormNewRezur::BtnFontClick);
  connect(column.BtnEncrip, &QToolButton::clicked, this, &TFormNewRezur::BtnEncripClick);
  connect(column.BtnAlarma, &QToolButton::clicked, this, &TFormNewRezur::BtnAlarmaClick);
  connect(column.HighButtonColorDefecto, &THighButton::OnClick, this,
          &TFormNewRezur::HighButtonColorDefectoClick);
  connect(column.Btncolor, &QToolButton::clicked, this, &TFormNewRezur::BtncolorClick);
  connect(column.BtnOpenOnlyCalen, &THighButton::OnClick, this,
          &TFormNewRezur::BtnOpenOnlyCalenClick);
  connect(&TimerAlarma, &QTimer::timeout, this, &TFormNewRezur::TimerAlarmaTimer);
}

// Cancelling the box keeps the title, which then counts as set.
void TFormNewRezur::BtnTituloClick() {
  const QString current = PanelCaption->text();
  SetTitle(Dialogs::Current()
               .InputBox(QStringLiteral("T\u00EDtulo del Rezur"), QStringLiteral("Titulo"), current,
                         this)
               .value_or(current));
}

void TFormNewRezur::BtnFontClick() {
  const std::optional<QFont> chosen = Dialogs::Current().ChooseFont(Memo1->font(), this);
  if (!chosen) return;
  const FontSpec font = FontSpecOf(*chosen);
  fontString_ = FontToString(font);
  fontStyleBits_ = FontStyleToInt(font);
  ApplyMemoFont(font);
  section_.MarkChanged(NoteStep::Font);
}

void TFormNewRezur::BtnOpenOnlyCalenClick() { SetOpenOnlyFromCalendar(!IsOpenOnlyFromCalendar()); }

void TFormNewRezur::BtnEncripClick() { SetEncrypted(Panelbotones->BtnEncrip->isChecked()); }

void TFormNewRezur::SetEncrypted(bool encrypted) {
  if (NoteId().empty()) return;
  try {
    section_.SetEncrypted(encrypted);
  } catch (const EWriteError& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
  }
  Panelbotones->BtnEncrip->setChecked(IsEncrypted());
  ShowText(CanShowText());
}

// The note may be destroyed while WaitMs lets other handlers run, so it
// checks that it still exists before going on.
void TFormNewRezur::SpeedButton2Click() {
  if (!Dialogs::Current().AskOkCancelAt(QStringLiteral("Eliminar Rezur"), QStringLiteral("Confirm"),
                                        pos(), this))
    return;
  if (TimerAlarma.isActive()) {
    SetAlarm(kNoAlarm);
    const QPointer<TFormNewRezur> self(this);
    WaitMs(kDeleteWaitMs);
    if (!self) return;
  }
  if (!EraseSection()) return;
  SetFreeOnClose(true);
  close();
}

// A note whose section could not be erased is reported and stays, still
// saving itself, rather than vanishing now and coming back at the next start.
bool TFormNewRezur::EraseSection() {
  try {
    section_.Erase();
    return true;
  } catch (const EWriteError& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
    return false;
  }
}

// The alarm.

void TFormNewRezur::BtnAlarmaClick() {
  if (IsAlarmDue(alarmTime_, Now()))
    SetAlarm(kNoAlarm);
  else
    EditAlarm();
}

// The dialog is modal to the whole program but runs in the main event loop,
// so the alarm timers keep ticking while it is open.
void TFormNewRezur::EditAlarm() {
  auto* dialog = new TFormSetAlarma(this);
  connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
  if (!dialog->ShowAlarmTime(ProposedAlarmTime(alarmTime_, noteDate_, Now()))) {
    delete dialog;
    return;
  }
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    TDateTime chosen = kNoAlarm;
    bool cancelPressed = false;
    if (dialog->TakeChoice(chosen, cancelPressed))
      SetAlarm(AlarmAfterDialog(chosen, cancelPressed));
  });
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->show();
}

void TFormNewRezur::TimerAlarmaTimer() {
  switch (AlarmTimerTick(alarmTime_, Now(), alarmFirstRing_, state_.alarmsSuspended)) {
    case AlarmTick::Skip:
      return;
    case AlarmTick::FirstRing:
      alarmFirstRing_ = false;
      hide();
      show();
      raise();
      activateWindow();
      break;
    case AlarmTick::Ring:
      show();
      break;
  }
  BringOntoScreen();
  BlinkAlarm();
}

// The caption strip and the toolbar's top strip blink together. Other
// handlers run between the steps and may delete the note (the run's state
// outlives it); the toolbar strip then still ends in its own colour.
void TFormNewRezur::BlinkAlarm() {
  const QPointer<TFormNewRezur> self(this);
  AppState& state = state_;
  const auto colorToolbar = [&state](TColor color) {
    if (state.setToolbarStripColor) state.setToolbarStripColor(color);
  };
  for (std::size_t i = 0; i < kAlarmBlinkSteps.size(); ++i) {
    if (i > 0) WaitMs(kAlarmBlinkPauseMs);
    if (!self) {
      colorToolbar(kAlarmBlinkSteps.back().toolbar);
      return;
    }
    SetPanelColor(*PanelCaption, kAlarmBlinkSteps[i].caption);
    colorToolbar(kAlarmBlinkSteps[i].toolbar);
  }
}

// A ringing note must be seen, also when it stands off the visible screen.
void TFormNewRezur::BringOntoScreen() {
  const QSize screen = ScreenSize();
  if (NoteGeometry::PastScreenEdge(geometry(), screen))
    move(NoteGeometry::OnScreen(geometry(), screen));
}

// The colour.

void TFormNewRezur::BtncolorClick() {
  auto* palette = new TFormColores(state_.basePath, this);
  connect(palette, &QDialog::finished, palette, &QObject::deleteLater);
  connect(palette, &QDialog::accepted, this,
          [this, palette] { ApplyPaletteColor(palette->SelectedColor()); });
  palette->SetSelectedColor(memoColor_);
  palette->setWindowModality(Qt::ApplicationModal);
  palette->show();
}

// After a palette choice the toggle offers the default colour again.
void TFormNewRezur::ApplyPaletteColor(TColor color) {
  SetMemoColor(color);
  Panelbotones->HighButtonColorDefecto->SetUpColor(kNoteYellow);
}

// The toggle's up colour is the colour a click gives the text area.
void TFormNewRezur::HighButtonColorDefectoClick() {
  THighButton& toggle = *Panelbotones->HighButtonColorDefecto;
  const TColor offered = toggle.UpColor();
  const TColor shown = memoColor_;
  if (shown == kNoteYellow && offered == kNoteYellow) return;
  toggle.SetUpColor(shown);
  SetMemoColor(shown == kNoteYellow ? offered : kNoteYellow);
}

}  // namespace rz
