#include "ui/notes/StartWindows.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>

#include <algorithm>

#include "platform/WindowFill.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/widgets/ColorValue.h"

namespace rz {
namespace {

// Long enough that going back to the event loop costs little beside the
// windows built, short enough that painting, signals and clicks wait no
// longer than a frame or so.
constexpr qint64 kSliceMs = 10;

}  // namespace

StartWindows::StartWindows(NoteManager& notes) : QObject(&notes), notes_(notes), timer_(this) {
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &StartWindows::RunSlice);
}

void StartWindows::Add(std::string id, bool show) { pending_.push_back({std::move(id), show}); }

void StartWindows::Start() {
  cursor_ = 0;
  timer_.start();
}

void StartWindows::CancelShows() {
  for (Pending& pending : pending_) pending.show = false;
}

void StartWindows::Stop() {
  timer_.stop();
  pending_.clear();
}

// One slice: windows in file order until the slice's time is up, then back
// to the event loop; once all are mapped, their painting in slices the same
// way. A note erased meanwhile is gone; one the user opened already (search,
// calendar, "show all") is the user's to show.
void StartWindows::RunSlice() {
  QElapsedTimer slice;
  slice.start();
  while (!pending_.empty() && !slice.hasExpired(kSliceMs)) BuildNext();
  while (pending_.empty() && !unpainted_.empty() && !slice.hasExpired(kSliceMs)) PaintNext();
  if (!pending_.empty() || !unpainted_.empty()) return;
  timer_.stop();
  emit done();
}

void StartWindows::BuildNext() {
  const Pending next = std::move(pending_.front());
  pending_.pop_front();
  const std::optional<std::size_t> at = FindNote(next.id);
  if (!at || notes_.WindowAt(*at)) return;
  if (next.show)
    ShowUnpainted(notes_.ShowableWindowAt(*at));
  else if (notes_.NoteAt(*at).HasAlarm())
    notes_.ShowableWindowAt(*at);
}

// Painting is half of a start's work: held until every window is mapped, it
// lets the user see where all the notes stand, each in its colour, in half
// the time, and the text follows.
void StartWindows::ShowUnpainted(TFormNewRezur& window) {
  window.setUpdatesEnabled(false);
  window.winId();  // the native window the fill goes on, before it is mapped
  FillUntilPainted(*window.windowHandle(), ToQColor(window.MemoColor()));
  window.windowHandle()->installEventFilter(this);
  window.show();
  unpainted_.emplace_back(&window);
}

// The last shown stands above the others, so painting from the last fills the
// screen first and leaves the covered notes for the end.
void StartWindows::PaintNext() {
  const QPointer<TFormNewRezur> window = unpainted_.back();
  unpainted_.pop_back();
  if (!window) return;
  EndHold(*window);
  window->repaint();
}

void StartWindows::EndHold(TFormNewRezur& window) {
  window.windowHandle()->removeEventFilter(this);
  window.setUpdatesEnabled(true);
  StopFilling(*window.windowHandle());
}

// A held note the user clicks or types into is painted at once, not when its
// turn comes: with thousands of notes that could be seconds.
bool StartWindows::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::KeyPress) return false;
  for (const QPointer<TFormNewRezur>& window : unpainted_)
    if (window && window->windowHandle() == watched) EndHold(*window);
  return false;
}

// The notes keep their file order and leave the list only when erased, so the
// next note stands after the one found last unless notes before it were
// erased; then it is looked for from the first.
std::optional<std::size_t> StartWindows::FindNote(const std::string& id) {
  const std::size_t count = notes_.CountNotes();
  const std::size_t from = std::min(cursor_, count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = (from + i) % count;
    if (notes_.NoteAt(at).Id() != id) continue;
    cursor_ = at + 1;
    return at;
  }
  return std::nullopt;
}

}  // namespace rz
