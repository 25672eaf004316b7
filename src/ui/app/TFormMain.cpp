#include "ui/app/TFormMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/errors/Errors.h"
#include "core/scramble/Scramble.h"
#include "platform/AllWorkspaces.h"
#include "ui/app/NoteFeatures.h"
#include "ui/app/TJCTrayIcon.h"
#include "ui/app/ToolbarDrag.h"
#include "ui/app/ToolbarLayout.h"
#include "ui/calendar/ToolbarDateCommand.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/config/TFormAyuda.h"
#include "ui/config/TFormCFG.h"
#include "ui/finding/TextSearch.h"
#include "ui/finding/TitleListOpener.h"
#include "ui/launcher/LauncherButtons.h"
#include "ui/launcher/ToolbarDrops.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/NoteSafetyNet.h"
#include "ui/protection/AccessCommands.h"
#include "ui/widgets/ButtonPictures.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/ReportedPlaceCheck.h"
#include "ui/widgets/SecondClickGuard.h"

namespace rz {
namespace {

// The strips were laid out for a narrow 8-point face: at 11 pixels the
// caption of fonts-liberation2's sans-serif fits whole beside the right panel
// at the toolbar's full width.
QFont ToolbarFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  return font;
}

}  // namespace

TFormMain::TFormMain(AppState& state, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      state_(state),
      notes_(std::make_unique<NoteManager>(state)) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(QStringLiteral("Rezur Zelvano"));
  setFont(ToolbarFont());
  setAttribute(Qt::WA_QuitOnClose, false);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  layout_ = std::make_unique<ToolbarLayout>(*this);
  ConnectButtons();
  connect(notes_.get(), &NoteManager::noteCountChanged, this, &TFormMain::UpdateNoteCountHints);
  connect(notes_.get(), &NoteManager::toolbarStripColorChanged, this,
          [this](TColor color) { layout_->SetStripColor(color); });
  safetyNet_ = new NoteSafetyNet(state_.copy.Journal(), *notes_, this);

  // One raise however many windows were shown in a turn of the event loop.
  keepAbove_ = new QTimer(this);
  keepAbove_->setSingleShot(true);
  keepAbove_->setInterval(0);
  connect(keepAbove_, &QTimer::timeout, this, &TFormMain::KeepAboveOtherWindows);

  Timer1 = Named(new QTimer(this), "Timer1");
  Timer1->setInterval(10000);
  connect(Timer1, &QTimer::timeout, this, &TFormMain::Timer1Timer);

  PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
  QAction* exit1 = PopupMenu1->addAction(SignPicture(DrawnSign::Power, Qt::darkRed),
                                         QStringLiteral("Cerrar Rezur Zelvano"));
  connect(exit1, &QAction::triggered, this, &TFormMain::Exit1Click);

  layout_->ShowCaption(QLatin1Char(' ') + ToQ(ToolbarCaption()));
  drag_ = new ToolbarDrag(*this, layout_->TopStrip(), layout_->DateStrip());
  new ReportedPlaceCheck(*this);  // its place is saved at every close
  LoadToolbarPosition();
  ReadStartOptions();
  FitToolbarWidth();
  notes_->OpenStoredNotes(state_.options.openAtStart);
  QTimer::singleShot(0, this, &TFormMain::TellUnreadableNotes);
  reallyClose_ = true;
  state_.mail = state_.store.Options().ReadMailSettings();

  JCTrayIcon1 = Named(new TJCTrayIcon(this), "JCTrayIcon1");
  JCTrayIcon1->SetIcon(GlyphPicture(QStringLiteral("R"), QColor(0, 0, 0x40), 32));
  JCTrayIcon1->SetHint(QStringLiteral("Rezur Zelvano"));
  connect(JCTrayIcon1, &TJCTrayIcon::OnLeftClick, this, &TFormMain::JCTrayIcon1LeftClick);
  connect(JCTrayIcon1, &TJCTrayIcon::OnRightClick, this, &TFormMain::JCTrayIcon1RightClick);
  JCTrayIcon1->SetVisibleIcon(true);
  JCTrayIcon1->SetVisibleForm(true);

  QTimer::singleShot(0, this, &TFormMain::ReportUnreadableFiles);
  QTimer::singleShot(0, this, &TFormMain::TellStartMessages);

  // Hints follow the user's switch in every window, windows shown later are
  // kept below the toolbar, and the strips' mouse events for dragging arrive
  // here too.
  qApp->installEventFilter(this);
  qApp->installEventFilter(new SecondClickGuard(this));
}

TFormMain::~TFormMain() { qApp->removeEventFilter(this); }

bool TFormMain::Dragging() const { return drag_->Dragging(); }

// A data file that could not be read is never written in this run: the user
// hears why, once, when the toolbar is up.
void TFormMain::ReportUnreadableFiles() {
  for (const EReadError& problem : state_.store.ReadProblems()) {
    if (closingForGood_ || unattended_) return;  // a box closed by the final close
    ShowMessageBox(ErrorText(problem) +
                       QStringLiteral("\nRezur Zelvano sigue sin este archivo y no lo modificar"
                                      "\u00E1 durante esta sesi\u00F3n."),
                   MessageType::Error, this);
  }
}

void TFormMain::TellStartMessages() {
  for (const StartMessage& message : state_.startMessages) {
    if (closingForGood_ || unattended_) return;
    ShowMessageBox(message.text, message.type, this);
  }
  state_.startMessages.clear();
}

// The toolbar's own buttons act here; the others are handled by objects the
// toolbar owns, which it hands the buttons they watch.
void TFormMain::ConnectButtons() {
  const ToolbarLayout& layout = *layout_;
  connect(&layout.CloseButton(), &QToolButton::clicked, this, &TFormMain::BtnCerrarClick);
  connect(&layout.ConfigButton(), &QToolButton::clicked, this, &TFormMain::BtnCopirightClick);
  connect(&layout.HelpButton(), &QToolButton::clicked, this, &TFormMain::BtnAyudaClick);
  connect(&layout.NewButton(), &QToolButton::clicked, this, &TFormMain::BtnNuevoClick);
  connect(&layout.LastUsedButton(), &QToolButton::clicked, this, &TFormMain::BtnMostrarUltimoClick);
  connect(&layout.ShowAllButton(), &QToolButton::clicked, this, &TFormMain::BtnMostrarClick);
  connect(&layout.HideAllButton(), &QToolButton::clicked, this, &TFormMain::BtnOcultarClick);

  auto* launcher =
      new LauncherButtons(*this, layout.ProgramsButton(), layout.FoldersButton(), state_);
  new ToolbarDrops(*this, {&layout.NewButton(), &layout.ProgramsButton(), &layout.FoldersButton()},
                   *notes_, *launcher);
  auto* search = new TextSearch(*this, *notes_, state_);
  connect(&layout.SearchButton(), &QToolButton::clicked, search, &TextSearch::Start);
  new TitleListOpener(*this, layout.LastUsedButton(), *notes_, state_);
  new AccessCommands(*this, layout.KeyButton(), *notes_, state_);
  auto* dates = new ToolbarDateCommand(*this, *notes_, state_);
  connect(&layout.DateButton(), &QToolButton::clicked, dates, &ToolbarDateCommand::Open);
  new NoteFeatures(*notes_, state_, this);
}

void TFormMain::ReadStartOptions() {
  const QSize screen = ScreenSize();
  state_.options = state_.store.Options().ReadStartOptions(screen.width(), screen.height());
  dateVisible_ = false;
  SetDateVisible(state_.options.dateVisible);
  layout_->ShowLauncherButtons(state_.options.execButtonVisible,
                               state_.options.foldersButtonVisible);
}

void TFormMain::FitToolbarWidth() { layout_->FitWidth(); }

void TFormMain::SetDateVisible(bool visible) {
  if (visible == dateVisible_) return;
  dateVisible_ = visible;
  if (visible)
    Timer1->start();
  else
    Timer1->stop();
  layout_->ShowDateStrip(visible);
  RefreshDatePanel();
}

void TFormMain::ApplyOptions(const StartOptions& chosen) {
  const bool buttonsChanged = chosen.noteButtonsVisible != state_.options.noteButtonsVisible;
  state_.options = chosen;
  if (buttonsChanged) notes_->SetNoteButtonsVisible(chosen.noteButtonsVisible);
  SetDateVisible(chosen.dateVisible);
  layout_->ShowLauncherButtons(chosen.execButtonVisible, chosen.foldersButtonVisible);
  FitToolbarWidth();
}

void TFormMain::BtnCopirightClick() {
  auto* window = new TFormCFG(state_, this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &TFormCFG::optionsChosen, this, &TFormMain::ApplyOptions);
  window->open();
}

void TFormMain::BtnAyudaClick() { (new TFormAyuda(this))->open(); }

void TFormMain::RefreshDatePanel() {
  if (!dateVisible_) return;
  layout_->ShowDate(ToQ(FormatDateTime("ddd dd mmm  hh:mm", Now())));
}

void TFormMain::Timer1Timer() { RefreshDatePanel(); }

// A position wholly off the screen (a screen since unplugged, a hand-edited
// file, numbers no screen has) would leave the toolbar unreachable: it then
// starts at the default.
void TFormMain::LoadToolbarPosition() {
  const ScreenPoint p = state_.store.Options().ReadToolbarPosition();
  const QSize screen = ScreenSize();
  const bool visible =
      p.x > -width() && p.x < screen.width() && p.y > -height() && p.y < screen.height();
  move(visible ? QPoint(p.x, p.y) : QPoint(ScreenPoint{}.x, ScreenPoint{}.y));
}

// A full disk must not keep the program open, but the user hears of it.
bool TFormMain::SaveToolbarPosition() {
  try {
    state_.store.Options().WriteToolbarPosition({x(), y()});
    return true;
  } catch (const EWriteError& error) {
    ReportError(ErrorText(error), unattended_);
    return false;
  }
}

void TFormMain::UpdateNoteCountHints(bool exceptCalendar) {
  layout_->ShowNoteCount(notes_->CountNotes(), exceptCalendar);
}

void TFormMain::BtnNuevoClick() { notes_->CreateNote({}, true, 0, false); }

void TFormMain::BtnOcultarClick() { notes_->HideAllNotes(); }

void TFormMain::BtnMostrarClick() { notes_->ShowAllNotes(false); }

void TFormMain::BtnMostrarUltimoClick() { notes_->ShowLastUsedNote(); }

void TFormMain::BtnCerrarClick() {
  reallyClose_ = false;
  close();
}

void TFormMain::Exit1Click() {
  if (Dialogs::Current().AskOkCancel(QStringLiteral("Cerrar Rezur Zelvano"),
                                     QStringLiteral("Cerrar"), this))
    CloseForGood();
}

void TFormMain::CloseForGood() {
  // A question or dialog still open may belong to a note about to be
  // destroyed: it is cancelled first, and the close comes back once its own
  // event loop has ended.
  QWidget* open = QApplication::activePopupWidget();
  if (!open) open = QApplication::activeModalWidget();
  if (open) {
    open->close();
    QTimer::singleShot(0, this, &TFormMain::CloseForGood);
    return;
  }
  reallyClose_ = true;
  close();
}

void TFormMain::EndSession() {
  unattended_ = true;
  CloseForGood();
}

void TFormMain::closeEvent(QCloseEvent* event) {
  if (closingForGood_) return;
  const bool positionSaved = SaveToolbarPosition();
  if (!reallyClose_) {
    reallyClose_ = true;
    notes_->CloseVisibleNotes();
    if (TJCTrayIcon::Available())
      hide();
    else
      HideToDesktopWithoutTray();
    event->ignore();
    return;
  }
  closingForGood_ = true;
  notes_->SuspendAlarms(true);
  JCTrayIcon1->SetVisibleIcon(false);
  // Typing not yet in the journal goes there before the notes that hold it
  // are destroyed: should the final save fail, the next start brings it back.
  safetyNet_->SecureNow();
  const bool notesSaved = notes_->CloseAllNotesForGood(unattended_);
  savedAtClose_ = positionSaved && notesSaved;
  safetyNet_->FinalCloseDone(notesSaved, unattended_);
  event->accept();
  QApplication::exit(savedAtClose_ ? 0 : 1);
}

// Without a notification area nothing could bring a hidden toolbar back, so it
// becomes an ordinary window that waits minimised in the task bar.
void TFormMain::HideToDesktopWithoutTray() {
  setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Window);
  setWindowTitle(QStringLiteral("Rezur Zelvano"));
  showMinimized();
  ShowMessageBox(QStringLiteral("Este escritorio no tiene \u00E1rea de notificaci\u00F3n: "
                                "Rezur Zelvano sigue abierto, minimizado en la barra de tareas. "
                                "Se cierra del todo cerrando esa ventana."),
                 MessageType::Information, nullptr);
}

// Once per start, after the toolbar is up: one box for every note, however many.
void TFormMain::TellUnreadableNotes() {
  if (notes_->UnreadableNotes().empty()) return;
  ShowMessageBox(
      UnreadableNotesMessage(notes_->UnreadableNotes(), DateSettings::Current().ShortDateFormat),
      MessageType::Warning, this);
}

// The toolbar is the program's handle: on every workspace, so a tray click,
// "Mostrar Todos" or a ringing alarm never shows it on another one.
void TFormMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (windowHandle()) ShowOnAllWorkspaces(*windowHandle());
}

void TFormMain::JCTrayIcon1LeftClick() {
  if (windowType() == Qt::Tool) {
    show();
  } else {
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    showNormal();
  }
  raise();
  activateWindow();
}

void TFormMain::JCTrayIcon1RightClick() {
  notes_->SuspendAlarms(true);
  const QPoint where = QCursor::pos();
  raise();
  activateWindow();
  PopupMenu1->exec(where);
  notes_->SuspendAlarms(false);
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip && !state_.options.showHints) return true;
  if (event->type() == QEvent::Show && watched->isWidgetType())
    WindowShown(*static_cast<QWidget*>(watched));
  return QWidget::eventFilter(watched, event);
}

// Qt shows a window's hints only while it is active unless the window asks
// otherwise. Without a window manager the window mapped last covers the
// others: once the new window is mapped the toolbar goes back on top, and an
// open modal dialog above it, so that a ringing note never hides the dialog
// that blocks it.
void TFormMain::WindowShown(QWidget& widget) {
  if (!widget.isWindow() || &widget == this) return;
  const Qt::WindowType type = widget.windowType();
  if (type == Qt::Popup || type == Qt::ToolTip) return;
  widget.setAttribute(Qt::WA_AlwaysShowToolTips);
  keepAbove_->start();
}

void TFormMain::KeepAboveOtherWindows() {
  if (isVisible()) raise();
  if (QWidget* modal = QApplication::activeModalWidget()) modal->raise();
}

}  // namespace rz
