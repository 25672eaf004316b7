// rezur-notes: looks into a notes file without ever changing it.
//   rezur-notes list FILE
//   rezur-notes export FILE --json [--password N]
//   rezur-notes check FILE [--password N]
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "NotesCommands.h"
#include "core/dates/DateFormat.h"
#include "core/text/Convert.h"
#include "core/text/Utiles.h"

namespace {

// Usage errors exit with 2, apart from the 1 used for a missing file, a thrown error or failed
// output.
constexpr int kUsageError = 2;

struct Command {
  std::string name;
  std::string file;
  bool json = false;
  // Stays 0 without --password, and the header treats 0 as "do not unscramble".
  std::uint16_t password = 0;
};

int Usage() {
  std::cerr << "uso / usage: rezur-notes list ARCHIVO | rezur-notes export ARCHIVO --json "
               "[--password N] | rezur-notes check ARCHIVO [--password N]\n";
  return kUsageError;
}

// A password is what the program accepts: at most four decimal digits.
std::optional<std::uint16_t> ParsePassword(const std::string& text) {
  // The length check comes first, so the converted value is at most 9999 and always fits in 16
  // bits; "12345" is refused.
  if (text.size() > 4 || !rz::IsAllDigits(text)) return std::nullopt;
  return static_cast<std::uint16_t>(rz::StrToInt(text));
}

std::optional<Command> ParseCommand(const std::vector<std::string>& args) {
  if (args.size() < 2) return std::nullopt;
  Command c{args[0], args[1]};
  if (c.name != "list" && c.name != "export" && c.name != "check") return std::nullopt;
  // --json is taken once and only for export; --password is taken for export and check, may repeat
  // (the last one wins), and needs a following argument.
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--json" && c.name == "export" && !c.json) {
      c.json = true;
    } else if (args[i] == "--password" && c.name != "list" && i + 1 < args.size()) {
      const auto password = ParsePassword(args[++i]);
      if (!password) return std::nullopt;
      c.password = *password;
    } else {
      return std::nullopt;
    }
  }
  // Export has no other output form, so it is refused without --json.
  if (c.name == "export" && !c.json) return std::nullopt;
  return c;
}

int Run(const Command& c) {
  const rz::NotesLocation notes = rz::LocateNotesFile(c.file);
  if (c.name == "list") {
    rz::ListNotes(notes, std::cout);
    return 0;
  }
  if (c.name == "export") {
    rz::ExportNotesJson(notes, c.password, std::cout);
    return 0;
  }
  // Check exits with 1 when any note has unreadable values, and 0 otherwise.
  return rz::CheckNotes(notes, c.password, std::cout) > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const auto command = ParseCommand(std::vector<std::string>(argv + 1, argv + argc));
  if (!command) return Usage();
  std::error_code ec;
  // The error_code overload does not throw, so an unreadable path also counts as missing here.
  if (!std::filesystem::is_regular_file(command->file, ec)) {
    std::cerr << "rezur-notes: no existe el archivo / no such file: " << command->file << '\n';
    return 1;
  }
  try {
    // Stored dates are in the user's own forms, as the program writes them.
    rz::InstallLocaleDateSettings();
    const int status = Run(*command);
    std::cout.flush();
    // Flushing first makes a failed write surface in the stream state, turning a successful run
    // into 1.
    return std::cout ? status : 1;
  } catch (const std::exception& e) {
    std::cerr << "rezur-notes: " << e.what() << '\n';
    return 1;
  }
}
