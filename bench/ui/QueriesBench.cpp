// Questions asked of every note while thousands sit hidden: one step of
// "Buscar texto" that passes them all to reach the only match, in the last
// note, and the twelve-month window's panel for a hovered day.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <fstream>
#include <memory>
#include <string>

#include "support/TempDir.h"
#include "ui/app/TFormMain.h"
#include "ui/calendar/DayNotesPanel.h"
#include "ui/calendar/NoteDates.h"
#include "ui/common/AppState.h"
#include "ui/finding/TFormFind.h"
#include "ui/finding/TextSearch.h"
#include "ui/notes/NoteManager.h"
#include "ui/widgets/DesignScale.h"

namespace {

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Notes dated over the days of 2026, none shown at start; only the last holds "aguja".
void WriteNotes(const rz::test::TempDir& folder, int notes) {
  rz::test::WriteBytes(folder.File("rezur.OPC"), "[INICIO]\r\nABRIRPOSIT=N\r\n");
  std::ofstream out(folder.File("rezur.INI"), std::ios::binary);
  for (int i = 0; i < notes; ++i)
    out << "[NOTE " << i << "]\r\nDATOS0=" << std::string(90, 'x') << "<<CRCF>>linea "
        << (i + 1 == notes ? "aguja" : "paja") << "\r\nPOSX=" << (i * 7) % 900
        << "\r\nPOSY=" << (i * 13) % 600 << "\r\nPOSW=200\r\nPOSH=150\r\nTITULO=Nota " << i
        << "\r\nFECHAPOSIT=" << TwoDigits(1 + i % 28) << "/" << TwoDigits(1 + (i / 28) % 12)
        << "/2026\r\n";
}

struct Program {
  explicit Program(int notes) {
    WriteNotes(folder, notes);
    app = std::make_unique<rz::AppState>(folder.File("rezur"));
    form = std::make_unique<rz::TFormMain>(*app);
    QApplication::processEvents();
  }
  ~Program() {
    form->CloseForGood();
    QApplication::processEvents();
  }
  rz::test::TempDir folder;
  std::unique_ptr<rz::AppState> app;
  std::unique_ptr<rz::TFormMain> form;
};

void BM_SearchStep(benchmark::State& state) {
  Program program(static_cast<int>(state.range(0)));
  rz::TextSearch& search = *program.form->findChild<rz::TextSearch*>();
  for (auto _ : state) {
    search.Start();
    auto* prompt = program.form->findChild<rz::TFormFind*>();
    prompt->findChild<QLineEdit*>()->setText(QStringLiteral("aguja"));
    prompt->done(rz::TFormFind::Next);  // passes every note, shows the last
    state.PauseTiming();
    prompt->done(rz::TFormFind::Close);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed prompt
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SearchStep)->Arg(5'000)->Arg(50'000)->Iterations(3)->Unit(benchmark::kMillisecond);

// What the panel asks when the pointer reaches a new day with notes.
void BM_HoverDay(benchmark::State& state) {
  Program program(static_cast<int>(state.range(0)));
  rz::NoteDates dates(program.form->Notes(), *program.app);
  QWidget owner;
  const rz::DesignScale scale(owner);
  rz::DayNotesPanel panel(dates, scale, &owner);
  const rz::TDateTime day = rz::EncodeDate(2026, 3, 14);
  for (auto _ : state) {
    panel.SetDay(day);
    panel.ShowDayNotes(true);
  }
}
BENCHMARK(BM_HoverDay)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

}  // namespace
