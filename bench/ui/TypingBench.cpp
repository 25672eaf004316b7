// Typing into a note while thousands are stored: one key press as the text
// area gets it (with the change reaching the recovery journal's queue), and
// one round of the journal that hands the changed note to its writer.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <fstream>

#include "support/TempDir.h"
#include "ui/app/TFormMain.h"
#include "ui/common/AppState.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/NoteSafetyNet.h"
#include "ui/notes/NoteTextView.h"
#include "ui/notes/TFormNewRezur.h"

namespace {

void WriteNotes(const rz::test::TempDir& folder, int notes) {
  rz::test::WriteBytes(folder.File("rezur.OPC"), "[INICIO]\r\nABRIRPOSIT=N\r\n");
  std::ofstream out(folder.File("rezur.INI"), std::ios::binary);
  for (int i = 0; i < notes; ++i)
    out << "[NOTE " << i << "]\r\nDATOS0=" << std::string(90, 'x') << "<<CRCF>>linea " << i
        << "\r\nPOSX=" << (i * 7) % 900 << "\r\nPOSY=" << (i * 13) % 600
        << "\r\nPOSW=200\r\nPOSH=150\r\nTITULO=Nota " << i << "\r\n";
}

struct TypingSetup {
  explicit TypingSetup(int notes) {
    WriteNotes(folder, notes);
    app = std::make_unique<rz::AppState>(folder.File("rezur"));
    form = std::make_unique<rz::TFormMain>(*app);
    note = &form->Notes().ShowableWindow("NOTE 0");
    note->show();
    memo = &note->findChild<rz::NoteTextView*>(QStringLiteral("Memo1"))->Editor();
    net = form->findChild<rz::NoteSafetyNet*>();
    QApplication::processEvents();
  }
  ~TypingSetup() {
    form->CloseForGood();
    QApplication::processEvents();
  }
  rz::test::TempDir folder;
  std::unique_ptr<rz::AppState> app;
  std::unique_ptr<rz::TFormMain> form;
  rz::TFormNewRezur* note = nullptr;
  QPlainTextEdit* memo = nullptr;
  rz::NoteSafetyNet* net = nullptr;
};

void BM_KeyPress(benchmark::State& state) {
  TypingSetup setup(static_cast<int>(state.range(0)));
  // Lines of sixty letters, as typing goes: a single ever-growing line would
  // time the text area's long-line layout instead.
  int column = 0;
  for (auto _ : state) {
    const bool lineEnd = ++column % 60 == 0;
    QTest::keyClick(setup.memo, lineEnd ? Qt::Key_Return : Qt::Key_A);
  }
}
BENCHMARK(BM_KeyPress)->Arg(2000)->Unit(benchmark::kMicrosecond);

// What the journal's timer does at most every kSecureAfterMs while typing goes on.
void BM_SecureTypedNote(benchmark::State& state) {
  TypingSetup setup(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QTest::keyClick(setup.memo, Qt::Key_A);
    setup.net->SecureNow();
  }
}
BENCHMARK(BM_SecureTypedNote)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
