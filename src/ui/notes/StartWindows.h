#pragma once
// The windows of the start: the stored notes shown at start, and those with
// an alarm to ring from their window, get their windows in file order a few
// at a time from the event loop, so the toolbar shows first and the program
// answers meanwhile. The shown ones are mapped unpainted, each filled with
// its colour, and painted once all are on the screen.
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace rz {

class NoteManager;
class TFormNewRezur;

class StartWindows : public QObject {
  Q_OBJECT

 public:
  explicit StartWindows(NoteManager& notes);

  // The note's window is built at start; show: it is shown too.
  void Add(std::string id, bool show);
  // Builds from the event loop from now on; done() follows once all are
  // built and painted, also when there is none.
  void Start();
  // The notes the start has not shown yet stay hidden, as if they had been
  // shown first; a note with an alarm still gets its window to ring from.
  void CancelShows();
  // Nothing more is built (the final close).
  void Stop();

 signals:
  void done();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A note whose window is still to build; show goes off when the user
  // hides or closes the notes first.
  struct Pending {
    std::string id;
    bool show;
  };

  void RunSlice();
  void BuildNext();
  void ShowUnpainted(TFormNewRezur& window);
  void PaintNext();
  void EndHold(TFormNewRezur& window);
  std::optional<std::size_t> FindNote(const std::string& id);

  NoteManager& notes_;
  std::deque<Pending> pending_;
  std::size_t cursor_ = 0;  // where among the notes the next one is looked for
  // Windows mapped, waiting for their first paint.
  std::vector<QPointer<TFormNewRezur>> unpainted_;
  QTimer timer_;
};

}  // namespace rz
