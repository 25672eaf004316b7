// Start-up loads every note section of the notes file; the final close saves
// them all inside one replacement of the file. Both must stay fast with
// thousands of notes and with very long notes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/notes/NotePlacement.h"
#include "core/notes/NoteSection.h"
#include "core/notes/NotesStore.h"
#include "support/TempDir.h"

namespace rz {
namespace {

class NotesFolder {
 public:
  std::string Base() const { return dir_.File("rezur"); }
  std::string File() const { return Base() + ".INI"; }

  // Replaces the file, so the next access parses it again as at start-up.
  void Write(const std::string& bytes) const {
    std::filesystem::remove(File());
    test::WriteBytes(File(), bytes);
  }

 private:
  test::TempDir dir_;
};

std::string NoteSectionText(int n, std::size_t textLength) {
  std::string text;
  while (text.size() < textLength) text += "Comprar pan, leche y caf\xE9 para la semana<<CRCF>>";
  text.resize(textLength);
  std::string out = "[REZUR--> 25/12/07 09:30:05" + std::to_string(10000000000000 + n) + "]\r\n";
  for (std::size_t c = 0; c * 100 < text.size(); ++c)
    out += "DATOS" + std::to_string(c) + "=" + text.substr(c * 100, 100) + "\r\n";
  out +=
      "ALARMA=0\r\nPOSX=120\r\nPOSY=80\r\nPOSW=200\r\nPOSH=350\r\nFONT=Arial/-2147483640/9/0\r\n"
      "COLOR=$00DBFFFF\r\nULTIMOUSADO=0\r\nFECHAPOSIT=25/12/2007\r\nOPENONLYCALEN=N\r\n"
      "TITULO=Nota " +
      std::to_string(n) + "\r\n";
  return out;
}

std::string NotesFile(int notes, std::size_t textLength) {
  std::string bytes;
  for (int n = 0; n < notes; ++n) bytes += NoteSectionText(n, textLength);
  return bytes;
}

std::vector<LoadedNote> LoadAll(const std::string& base) {
  return NotesStore(base).LoadNotes(0);
}

void SaveAll(const std::string& base, std::vector<LoadedNote>& notes) {
  NotesStore(base).SaveAsOne([&] {
    for (LoadedNote& note : notes) note.section.Save(note.data, 0);
  });
}

// Arguments: number of notes, characters of text per note.
void BM_LoadAllNotes(benchmark::State& state) {
  NotesFolder folder;
  const std::string bytes =
      NotesFile(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    folder.Write(bytes);
    state.ResumeTiming();
    benchmark::DoNotOptimize(LoadAll(folder.Base()));
  }
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void BM_SaveAllNotesAsOne(benchmark::State& state) {
  NotesFolder folder;
  folder.Write(
      NotesFile(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1))));
  std::vector<LoadedNote> notes = LoadAll(folder.Base());
  for (auto _ : state) SaveAll(folder.Base(), notes);
}

// One very long note among ordinary ones: loading it and saving it alone.
void BM_LongNoteLoadAndSave(benchmark::State& state) {
  NotesFolder folder;
  const auto textLength = static_cast<std::size_t>(state.range(0));
  folder.Write(NotesFile(100, 300) + NoteSectionText(100, textLength));
  const NotesStore store(folder.Base());
  const std::string longNote = store.NoteIds().back();
  for (auto _ : state) {
    NoteSection section = store.Section(longNote);
    NoteData data;
    section.Load(data, 0);
    section.Save(data, 0);
  }
}

// Notes stored one pixel apart at one place: each must step past all the
// others, on a 1024 x 768 screen, until every spot is taken.
void BM_PlaceNotesAtOneSpot(benchmark::State& state) {
  const NoteCorner farthest{1024 - 200, 768 - 350};
  for (auto _ : state) {
    NotePlacement placement;
    for (int n = 0; n < state.range(0); ++n)
      benchmark::DoNotOptimize(placement.Place({10 + n, 10 + n}, farthest));
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_LoadAllNotes)
    ->Args({2000, 300})
    ->Args({5000, 300})
    ->Args({5000, 3000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAllNotesAsOne)
    ->Args({2000, 300})
    ->Args({5000, 300})
    ->Args({5000, 3000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongNoteLoadAndSave)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PlaceNotesAtOneSpot)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace rz
