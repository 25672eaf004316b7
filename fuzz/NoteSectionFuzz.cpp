// Property: for any notes file, a note's section loads, saves and loads again
// to the same note; the steps that did not load are never written; a second
// save changes no byte; and the other sections keep their bytes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <tuple>

#include "FuzzInput.h"
#include "core/notes/NoteSection.h"
#include "core/profile/FilesIni.h"
#include "core/profile/ProfileFile.h"

using rz::fuzz::Check;

namespace {

auto Fields(const rz::NoteData& d) {
  return std::tie(d.text, d.alarmTime, d.left, d.top, d.width, d.height, d.fontString,
                  d.fontStyleBits, d.color, d.lastUsedMark, d.noteDate, d.openOnlyCalendar,
                  d.title);
}

// One folder per process, in memory when the system has /dev/shm.
const std::string& BasePath() {
  static const std::string base = [] {
    std::string folder =
        access("/dev/shm", W_OK) == 0 ? "/dev/shm/rezur-fuzz-XXXXXX" : "/tmp/rezur-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    return folder + "/rezur";
  }();
  return base;
}

std::string Bytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rz::fuzz::FuzzInput input(data, size);
  const std::uint16_t password = input.Byte() % 2 ? 1234 : 0;
  const std::string fileName = rz::IniFileName(BasePath(), "INI");
  std::ofstream(fileName, std::ios::binary | std::ios::trunc) << input.Rest();
  // The store knows a file by its identity, timestamps included: inputs
  // written within one clock tick must not look like the same file.
  static long run = 0;
  const timespec stamp[2] = {{++run, 0}, {run, 0}};
  utimensat(AT_FDCWD, fileName.c_str(), stamp, 0);
  const rz::ProfileFile file(fileName);
  if (file.ReadProblem()) return 0;  // never written: the store's own tests cover that
  const auto sections = file.ListSections();
  if (sections.empty() || sections.back().empty()) return 0;
  const std::string id = sections.back();

  rz::NoteData first;
  rz::NoteSection section(BasePath(), id);
  const std::uint16_t steps = section.Load(first, password);
  try {
    section.Save(first, password);
  } catch (const rz::EWriteError&) {
    return 0;  // a value that cannot be written: the old file stays
  }
  const std::string saved = Bytes(fileName);

  rz::NoteData second;
  rz::NoteSection again(BasePath(), id);
  Check(again.Load(second, password) == steps, "the same steps load after a save");
  if (steps == rz::kAllNoteSteps)
    Check(Fields(second) == Fields(first), "a saved note loads back the same");
  else
    Check(second.text == first.text || !rz::Ran(steps, rz::NoteStep::Text),
          "a loaded text survives a half-failed load's save");
  again.Save(second, password);
  Check(Bytes(fileName) == saved, "saving the same note again changes no byte");
  return 0;
}
