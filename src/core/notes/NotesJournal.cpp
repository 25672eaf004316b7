#include "core/notes/NotesJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "core/errors/Errors.h"
#include "core/profile/FilesIni.h"
#include "core/profile/ProfileFile.h"
#include "core/profile/WholeFile.h"
#include "core/text/Crc32.h"
#include "core/text/Utiles.h"

namespace rz {
namespace {

constexpr std::string_view kEntryMark = "RZJ1";
constexpr std::size_t kHeaderSize = 12;  // mark, payload length, checksum
// A journal that grew past this and holds mostly superseded entries is
// written anew with the last entry of each note.
constexpr std::uint64_t kCompactAfterBytes = 1 << 20;
// Compacting keeps a journal within a few times what its notes hold: one far
// larger is no journal of ours, and reading it would cost the start seconds
// and gigabytes. Allowed: this, plus eight times the notes file.
constexpr std::uint64_t kJournalAllowance = 64 << 20;

void PutU32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutString(std::string& out, std::string_view text) {
  PutU32(out, static_cast<std::uint32_t>(text.size()));
  out.append(text);
}

// Reads the fields of a payload; any read past its end makes it invalid.
class PayloadReader {
 public:
  explicit PayloadReader(std::string_view bytes) : bytes_(bytes) {}
  bool Ok() const { return ok_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }

  std::uint32_t U32() {
    if (!Need(4)) return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return value;
  }
  std::string String() {
    const std::uint32_t size = U32();
    if (!Need(size)) return {};
    std::string text(bytes_.substr(pos_, size));
    pos_ += size;
    return text;
  }

 private:
  bool Need(std::size_t count) {
    if (ok_ && bytes_.size() - pos_ >= count) return true;
    ok_ = false;
    return false;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

void PutU64(std::string& out, std::uint64_t value) {
  PutU32(out, static_cast<std::uint32_t>(value));
  PutU32(out, static_cast<std::uint32_t>(value >> 32));
}

std::uint64_t ReadU64(PayloadReader& reader) {
  const std::uint64_t low = reader.U32();
  return low | static_cast<std::uint64_t>(reader.U32()) << 32;
}

// A Values entry carries a fingerprint after each value instead of one for the section.
std::string Payload(const JournalEntry& entry) {
  const bool perValue = entry.kind == JournalEntry::Kind::Values;
  std::string out(1, static_cast<char>(entry.kind));
  PutString(out, entry.noteId);
  if (!perValue) PutU64(out, entry.fingerprint);
  PutU32(out, static_cast<std::uint32_t>(entry.values.size()));
  for (std::size_t n = 0; n < entry.values.size(); ++n) {
    PutString(out, entry.values[n].first);
    PutString(out, entry.values[n].second);
    if (perValue) PutU64(out, entry.storedFingerprints.at(n));
  }
  return out;
}

bool ParsePayload(std::string_view payload, JournalEntry& entry) {
  if (payload.empty()) return false;
  const char kind = payload[0];
  if (kind != static_cast<char>(JournalEntry::Kind::Note) &&
      kind != static_cast<char>(JournalEntry::Kind::Forget) &&
      kind != static_cast<char>(JournalEntry::Kind::Values))
    return false;
  entry.kind = static_cast<JournalEntry::Kind>(kind);
  const bool perValue = entry.kind == JournalEntry::Kind::Values;
  PayloadReader reader(payload.substr(1));
  entry.noteId = reader.String();
  if (!perValue) entry.fingerprint = ReadU64(reader);
  const std::uint32_t count = reader.U32();
  for (std::uint32_t n = 0; n < count && reader.Ok(); ++n) {
    std::string key = reader.String();
    std::string value = reader.String();
    entry.values.emplace_back(std::move(key), std::move(value));
    if (perValue) entry.storedFingerprints.push_back(ReadU64(reader));
  }
  return reader.Ok() && reader.AtEnd();
}

// FNV-1a, 64 bits.
class Fingerprint {
 public:
  void Mix(std::string_view bytes) {
    for (const unsigned char byte : bytes) hash_ = (hash_ ^ byte) * 1099511628211ull;
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// A key's stored form in a section's entries: "=" and its raw value (the
// text's chunks joined), or "-" when it has none.
std::string StoredForm(const ProfileDocument::Entries& entries, const std::string& key) {
  if (key == kTextPrefix) return "=" + TextOfChunks(entries, kTextPrefix);
  for (const auto& [name, value] : entries)
    if (SameTextNoCase(name, key)) return "=" + value;
  return "-";
}

// The folder's entry of a created, renamed or removed file reaches the disk.
void SyncFolderOf(const std::string& fileName) {
  const std::string folder = std::filesystem::path(fileName).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void WriteAll(int fd, std::string_view bytes, const std::string& fileName) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw EWriteError(fileName, SystemMessage(written < 0 ? errno : ENOSPC));
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Writes bytes at the end of the file (or as the whole of a new file) and flushes them.
// What a nearly full disk took before refusing the rest is taken back: reading
// stops at a torn entry, so every entry appended after it would be lost.
void WriteDurably(const std::string& fileName, std::string_view bytes, int openFlags) {
  // A pipe in the journal's place would hold the open until a reader comes.
  const int fd = ::open(fileName.c_str(),
                        openFlags | O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0)
    throw EWriteError(fileName,
                      errno == ENXIO ? SystemMessage(kNotRegularFile) : SystemMessage(errno));
  struct stat before {};
  const int refusal =
      ::fstat(fd, &before) != 0 ? errno : (S_ISREG(before.st_mode) ? 0 : kNotRegularFile);
  if (refusal != 0) {
    ::close(fd);
    throw EWriteError(fileName, SystemMessage(refusal));
  }
  try {
    WriteAll(fd, bytes, fileName);
    if (::fdatasync(fd) != 0) throw EWriteError(fileName, SystemMessage(errno));
  } catch (...) {
    // Should this fail too, the error to tell is still the write's.
    [[maybe_unused]] const bool takenBack = ::ftruncate(fd, before.st_size) == 0;
    ::close(fd);
    throw;
  }
  ::close(fd);
}

std::string ReadFileBytes(const std::string& fileName, bool& exists,
                          std::uint64_t largest = UINT64_MAX) {
  std::string bytes;
  const int error = ReadWholeFile(fileName, bytes, largest);
  exists = error != ENOENT;
  if (error == EFBIG)
    throw EReadError(fileName, "es demasiado grande para un diario de recuperación");
  if (error != 0 && exists) throw EReadError(fileName, SystemMessage(error));
  return bytes;
}

// Only a file of ours goes: a pipe or a device in its place is left as it is.
void RemoveFile(const std::string& fileName) {
  struct stat st {};
  if (::stat(fileName.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return;
  if (::unlink(fileName.c_str()) != 0) {
    if (errno == ENOENT) return;
    throw EWriteError(fileName, SystemMessage(errno));
  }
  SyncFolderOf(fileName);
}

}  // namespace

NotesJournal::NotesJournal(std::string basePath, std::string extension,
                           const std::string& copyName)
    : notes_(IniFileName(basePath, extension)) {
  const std::filesystem::path notes(IniFileName(basePath, extension));
  const std::string name = "." + notes.filename().string() + ".journal";
  fileName_ = (notes.parent_path() / (copyName.empty() ? name : name + "." + copyName)).string();
}

std::string NotesJournal::Frame(const JournalEntry& entry) {
  const std::string payload = Payload(entry);
  std::string out(kEntryMark);
  PutU32(out, static_cast<std::uint32_t>(payload.size()));
  PutU32(out, Crc32(payload));
  return out + payload;
}

std::vector<JournalEntry> NotesJournal::Parse(std::string_view bytes) {
  std::vector<JournalEntry> entries;
  while (bytes.size() >= kHeaderSize && bytes.substr(0, kEntryMark.size()) == kEntryMark) {
    PayloadReader header(bytes.substr(kEntryMark.size(), 8));
    const std::uint32_t size = header.U32();
    const std::uint32_t crc = header.U32();
    if (bytes.size() - kHeaderSize < size) break;
    const std::string_view payload = bytes.substr(kHeaderSize, size);
    JournalEntry entry;
    if (Crc32(payload) != crc || !ParsePayload(payload, entry)) break;
    entries.push_back(std::move(entry));
    bytes.remove_prefix(kHeaderSize + size);
  }
  return entries;
}

std::uint64_t NotesJournal::SectionFingerprint(const std::string& noteId) const {
  // Over the section's lines; an absent section differs from an empty one.
  Fingerprint hash;
  if (!notes_.Exists() || !notes_.SectionExists(noteId)) return hash.Value();
  hash.Mix("[]");
  Lines lines;
  ReadIniSection(notes_, noteId, lines);
  for (const std::string& line : lines) {
    hash.Mix(line);
    hash.Mix("\n");
  }
  return hash.Value();
}

std::vector<std::uint64_t> NotesJournal::StoredFingerprints(
    const std::string& noteId, const NoteSection::SavedValues& values) const {
  const bool stored = notes_.Exists() && notes_.SectionExists(noteId);
  const ProfileDocument::Entries entries =
      stored ? notes_.ReadSectionEntries(noteId) : ProfileDocument::Entries();
  std::vector<std::uint64_t> fingerprints;
  for (const auto& [key, value] : values) {
    // An absent section differs from a present one without the key.
    Fingerprint hash;
    if (stored) hash.Mix("[]" + StoredForm(entries, key));
    fingerprints.push_back(hash.Value());
  }
  return fingerprints;
}

std::string NotesJournal::NoteFrame(const std::string& noteId,
                                    const NoteSection::SavedValues& values) const {
  return Frame(
      {JournalEntry::Kind::Values, noteId, 0, values, StoredFingerprints(noteId, values)});
}

NoteSection::SavedValues NotesJournal::StillToWrite(const JournalEntry& entry) const {
  if (entry.kind == JournalEntry::Kind::Note)
    return entry.fingerprint == SectionFingerprint(entry.noteId) ? entry.values
                                                                 : NoteSection::SavedValues();
  const std::vector<std::uint64_t> now = StoredFingerprints(entry.noteId, entry.values);
  NoteSection::SavedValues values;
  for (std::size_t n = 0; n < entry.values.size(); ++n)
    if (now[n] == entry.storedFingerprints[n]) values.push_back(entry.values[n]);
  return values;
}

std::string NotesJournal::ForgetFrame(const std::string& noteId) {
  return Frame({JournalEntry::Kind::Forget, noteId, 0, {}, {}});
}

void NotesJournal::AppendBytes(const std::string& bytes) {
  const bool created = appendedBytes_ == 0;
  WriteDurably(fileName_, bytes, O_APPEND);
  if (created) SyncFolderOf(fileName_);
  appendedBytes_ += bytes.size();
  if (appendedBytes_ < kCompactAfterBytes) return;
  // Only the last entry of each note matters: a journal of mostly old
  // entries is replaced by one of those, through a flushed temporary file.
  bool exists = false;
  std::map<std::string, std::string> latest;
  for (const JournalEntry& entry : Parse(ReadFileBytes(fileName_, exists))) {
    if (entry.kind == JournalEntry::Kind::Forget)
      latest.erase(entry.noteId);
    else
      latest[entry.noteId] = Frame(entry);
  }
  std::string compact;
  for (const auto& [id, frame] : latest) compact += frame;
  if (compact.size() * 4 > appendedBytes_) return;
  const std::string temporary = fileName_ + ".new";
  WriteDurably(temporary, compact, O_TRUNC);
  if (::rename(temporary.c_str(), fileName_.c_str()) != 0)
    throw EWriteError(fileName_, SystemMessage(errno));
  SyncFolderOf(fileName_);
  appendedBytes_ = compact.size();
}

std::uint64_t NotesJournal::LargestJournal() const {
  struct stat notes {};
  const bool regular = ::stat(notes_.FileName().c_str(), &notes) == 0 && S_ISREG(notes.st_mode);
  return kJournalAllowance + (regular ? 8 * static_cast<std::uint64_t>(notes.st_size) : 0);
}

std::optional<std::string> NotesJournal::SetAsideIfTooLarge() const {
  struct stat journal {};
  if (::stat(fileName_.c_str(), &journal) != 0 || !S_ISREG(journal.st_mode) ||
      static_cast<std::uint64_t>(journal.st_size) <= LargestJournal())
    return std::nullopt;
  for (int n = 1;; ++n) {
    const std::string aside = fileName_ + ".apartado-" + std::to_string(n);
    struct stat taken {};
    if (::lstat(aside.c_str(), &taken) == 0) continue;  // an earlier one is kept too
    if (::rename(fileName_.c_str(), aside.c_str()) != 0)
      throw EWriteError(fileName_, SystemMessage(errno));
    SyncFolderOf(fileName_);
    return aside;
  }
}

std::size_t NotesJournal::Replay() {
  RemoveFile(fileName_ + ".new");
  bool exists = false;
  const std::vector<JournalEntry> entries =
      Parse(ReadFileBytes(fileName_, exists, LargestJournal()));
  if (!exists) return 0;
  // Entries are checked against the notes file: one that cannot be read now
  // would make every entry look stale, so the journal waits for a later start.
  if (const auto problem = notes_.ReadProblem())
    throw *problem;
  std::map<std::string, const JournalEntry*> latest;
  std::vector<std::string> order;
  for (const JournalEntry& entry : entries) {
    if (entry.kind == JournalEntry::Kind::Forget) {
      latest.erase(entry.noteId);
      continue;
    }
    if (latest.insert_or_assign(entry.noteId, &entry).second) order.push_back(entry.noteId);
  }
  std::size_t written = 0;
  notes_.WriteAsOne([&] {
    for (const std::string& id : order) {
      const auto found = latest.find(id);
      if (found == latest.end()) continue;
      const NoteSection::SavedValues values = StillToWrite(*found->second);
      latest.erase(found);
      if (values.empty()) continue;
      NoteSection(notes_, id).WriteValues(values);
      ++written;
    }
  });
  Remove();
  return written;
}

void NotesJournal::Remove() {
  RemoveFile(fileName_);
  appendedBytes_ = 0;
}

}  // namespace rz
