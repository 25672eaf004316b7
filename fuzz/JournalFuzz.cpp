// Property: the journal reader takes the whole entries at the start of any
// bytes and nothing else: framing what it read gives exactly those bytes.
#include "FuzzInput.h"
#include "core/notes/NotesJournal.h"

using rz::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string framed;
  for (const rz::JournalEntry& entry : rz::NotesJournal::Parse(bytes))
    framed += rz::NotesJournal::Frame(entry);
  Check(bytes.substr(0, framed.size()) == framed, "the entries read are the bytes read");
  return 0;
}
