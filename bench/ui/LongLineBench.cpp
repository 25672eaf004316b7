// A note whose text is one very long line: showing it, and typing at its end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "support/TempDir.h"
#include "ui/common/AppState.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/NoteTextView.h"
#include "ui/notes/TFormNewRezur.h"

namespace {

// Words of different lengths and no line break, as pasted prose would be.
std::string OneLine(std::size_t length) {
  static const std::string words = "nota larga de una sola l\xEDnea, sin saltos ";
  std::string line;
  line.reserve(length);
  while (line.size() < length) line += words;
  line.resize(length);
  return line;
}

// Show: the text set and the window shown and painted.
void BM_ShowLongLine(benchmark::State& state) {
  const rz::test::TempDir folder;
  rz::AppState app(folder.File("rezur"));
  rz::NoteManager manager(app);
  const std::string line = OneLine(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    rz::TFormNewRezur* note = manager.AddNote();
    note->SetMemoText(line);
    note->show();
    QApplication::processEvents();
    state.PauseTiming();
    note->hide();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShowLongLine)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// One key typed at the end of the line and painted.
void BM_TypeAtEndOfLongLine(benchmark::State& state) {
  const rz::test::TempDir folder;
  rz::AppState app(folder.File("rezur"));
  rz::NoteManager manager(app);
  rz::TFormNewRezur* note = manager.AddNote();
  note->SetMemoText(OneLine(static_cast<std::size_t>(state.range(0))));
  note->show();
  QPlainTextEdit* memo = &note->findChild<rz::NoteTextView*>(QStringLiteral("Memo1"))->Editor();
  memo->moveCursor(QTextCursor::End);
  QApplication::processEvents();
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(memo, &press);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_TypeAtEndOfLongLine)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
