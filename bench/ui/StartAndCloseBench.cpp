// The whole program's life with many notes: the toolbar's start (one window
// per stored note) and its final close (every note saved, one write).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QSignalSpy>

#include <fstream>

#include "core/dates/Clock.h"
#include "support/TempDir.h"
#include "ui/app/TFormMain.h"
#include "ui/common/AppState.h"
#include "ui/common/Screen.h"
#include "ui/notes/NoteManager.h"

namespace {

// The start builds its notes' windows from the event loop, a slice at a time:
// events are served until there are none left, the last slice included.
void ServeTheStart(benchmark::State& state, rz::TFormMain& form) {
  QSignalSpy shown(&form.Notes(), &rz::NoteManager::storedNotesShown);
  QApplication::processEvents(QEventLoop::AllEvents, 600000);
  if (shown.isEmpty()) state.SkipWithError("the start did not end");
}

void WriteNotesFolder(const rz::test::TempDir& folder, int notes) {
  rz::test::WriteBytes(folder.File("rezur.OPC"), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
  std::ofstream out(folder.File("rezur.INI"), std::ios::binary);
  for (int i = 0; i < notes; ++i)
    out << "[NOTE " << i << "]\r\nDATOS0=" << std::string(90, 'x') << "<<CRCF>>linea " << i
        << "\r\nPOSX=" << (i * 7) % 900 << "\r\nPOSY=" << (i * 13) % 600
        << "\r\nPOSW=200\r\nPOSH=150\r\nTITULO=Nota " << i << "\r\nFECHAPOSIT=01/02/2026\r\n";
}

// Start: every note window built and shown, and the event loop idle again.
void BM_Start(benchmark::State& state) {
  const rz::test::TempDir folder;
  WriteNotesFolder(folder, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    rz::AppState app(folder.File("rezur"));
    auto* form = new rz::TFormMain(app);
    ServeTheStart(state, *form);
    state.PauseTiming();
    form->CloseForGood();
    delete form;
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Start)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// Final close: every note saves its section and is destroyed, one write of the file.
void BM_CloseForGood(benchmark::State& state) {
  const rz::test::TempDir folder;
  WriteNotesFolder(folder, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    rz::AppState app(folder.File("rezur"));
    auto* form = new rz::TFormMain(app);
    ServeTheStart(state, *form);
    state.ResumeTiming();
    form->CloseForGood();
    delete form;
    QApplication::processEvents();
  }
}
BENCHMARK(BM_CloseForGood)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

struct Weight {
  double widgets;
  double heapBytes;
};

// Widgets and heap bytes of a start with the given number of shown notes.
Weight StartWeight(benchmark::State& state, int notes) {
  const rz::test::TempDir folder;
  WriteNotesFolder(folder, notes);
  const std::size_t heapBefore = mallinfo2().uordblks;
  const auto widgetsBefore = QApplication::allWidgets().size();
  rz::AppState app(folder.File("rezur"));
  auto* form = new rz::TFormMain(app);
  ServeTheStart(state, *form);
  const Weight weight{static_cast<double>(QApplication::allWidgets().size() - widgetsBefore),
                      static_cast<double>(mallinfo2().uordblks - heapBefore)};
  form->CloseForGood();
  delete form;
  QApplication::processEvents();
  return weight;
}

// What one more shown note costs: widgets and heap bytes (its window's
// pixels included), from the difference between two starts.
void BM_ShownNoteWeight(benchmark::State& state) {
  const int notes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const Weight none = StartWeight(state, 0);
    const Weight many = StartWeight(state, notes);
    state.counters["widgets_per_note"] = (many.widgets - none.widgets) / notes;
    state.counters["heap_kB_per_note"] = (many.heapBytes - none.heapBytes) / notes / 1024;
  }
}
BENCHMARK(BM_ShownNoteWeight)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Offscreen unless a platform is asked for: the offscreen platform activates
// every window it shows, and an activated note makes its text editor, which
// a note shown on a desktop does not (QT_QPA_PLATFORM=xcb under Xvfb).
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  rz::SetTestScreenSize(QSize(1024, 768));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
