/*
 * Gives each running copy of the program a lock file beside the notes file and uses those files to
 * find the other live copies and to recover the journals that ended copies left behind. The
 * constructor draws a random copy name, takes a FileLock on a ".new" file, writes the host and
 * process into it and then renames it to ".NAME.copy.COPY". CopiesWith scans the folder for the
 * copy names of one kind of file. OtherCopies and RecoverEndedCopies probe each lock found with
 * FileLock::TryExisting: a lock held elsewhere marks a live copy, and one that can be taken marks
 * an ended copy. Release removes this copy's own lock file.
 */
#include "core/notes/CopyLock.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <exception>
#include <random>

#include "core/profile/FilesIni.h"

namespace rz {
namespace {

// Sixteen hex digits carry 64 random bits, so two copies starting on one folder are very unlikely
// to draw the same name.
constexpr std::size_t kCopyNameLength = 16;

std::string NewCopyName() {
  std::random_device source;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string name;
  // Each draw from 0 to 15 picks one character of the lowercase hex literal.
  for (std::size_t n = 0; n < kCopyNameLength; ++n) name += "0123456789abcdef"[digit(source)];
  return name;
}

// Accepts exactly what NewCopyName makes, so a name such as ".notes.INI.copy.tmp" in the folder is
// not taken for a copy.
bool IsCopyName(std::string_view name) {
  return name.size() == kCopyNameLength &&
         std::all_of(name.begin(), name.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string HostName() {
  char host[256] = {};
  // The buffer starts zeroed and the call may fill only 255 of its bytes, so the last byte stays
  // NUL even when a long name is cut short; on failure the host shows as "?".
  if (::gethostname(host, sizeof host - 1) != 0) return "?";
  return host;
}

// "host\npid\n", as the lock file holds it.
CopyOwner OwnerIn(const std::string& content) {
  // For example, "pc1\n4321\n" gives host "pc1" and process "4321"; content with no newline at all
  // is taken whole as the host, with process "?".
  const std::size_t end = content.find('\n');
  if (end == std::string::npos) return {content, "?"};
  std::string process = content.substr(end + 1);
  // Anything after the process line is dropped.
  if (const std::size_t next = process.find('\n'); next != std::string::npos) process.resize(next);
  return {content.substr(0, end), process};
}

void RemoveQuietly(const std::string& fileName) {
  std::error_code ignored;
  // The error_code overload never throws, so a lock file that is already gone is not an error.
  std::filesystem::remove(fileName, ignored);
}

}  // namespace

CopyLock::CopyLock(std::string basePath, std::string extension)
    : basePath_(std::move(basePath)), extension_(std::move(extension)), name_(NewCopyName()) {
  // folder_ may come out empty for a notes file named without a folder; CopiesWith then scans ".".
  const std::filesystem::path notes(IniFileName(basePath_, extension_));
  folder_ = notes.parent_path().string();
  notesName_ = notes.filename().string();
  // Locked before it shows under its name: a start looking at the folder
  // meanwhile must never take it for the lock of a copy that ended.
  const std::string fileName = FileName("copy", name_);
  const std::string unnamed = fileName + ".new";
  FileLock lock = FileLock::Wait(unnamed);
  // The steps short-circuit, and lock_ takes the lock only when all three succeed; otherwise lock_
  // stays unheld, the ".new" file is removed and Release does nothing.
  if (lock.Held() && lock.SetContent(HostName() + "\n" + std::to_string(::getpid()) + "\n") &&
      std::rename(unnamed.c_str(), fileName.c_str()) == 0)
    lock_ = std::move(lock);
  else
    RemoveQuietly(unnamed);
}

// With notesName_ "notes.INI", kind "copy" and copy "0a1b2c3d4e5f6071", this gives
// folder/.notes.INI.copy.0a1b2c3d4e5f6071; an empty copy gives the bare ".notes.INI.copy" or
// ".notes.INI.journal".
std::string CopyLock::FileName(std::string_view kind, const std::string& copy) const {
  std::string name = "." + notesName_ + "." + std::string(kind);
  if (!copy.empty()) name += "." + copy;
  return (std::filesystem::path(folder_) / name).string();
}

// The journal carries name_, so its file pairs with this copy's lock file.
NotesJournal CopyLock::Journal() const { return NotesJournal(basePath_, extension_, name_); }

std::vector<std::string> CopyLock::CopiesWith(std::string_view kind) const {
  const std::string prefix = "." + notesName_ + "." + std::string(kind);
  std::vector<std::string> copies;
  std::error_code ec;
  // A folder that cannot be read ends the scan without throwing, and the caller gets whatever was
  // collected.
  std::filesystem::directory_iterator entry(folder_.empty() ? "." : folder_, ec);
  for (; !ec && entry != std::filesystem::directory_iterator(); entry.increment(ec)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    // A file with nothing after the prefix yields an empty copy name, which stands for the older
    // program's unnamed journal; this copy's own name is never returned.
    if (rest.empty())
      copies.emplace_back();
    else if (rest[0] == '.' && IsCopyName(rest.substr(1)) && rest.substr(1) != name_)
      copies.emplace_back(rest.substr(1));
  }
  // Sorting puts the empty name first and makes the order of recovery the same on every run.
  std::sort(copies.begin(), copies.end());
  return copies;
}

std::vector<CopyOwner> CopyLock::OtherCopies() const {
  std::vector<CopyOwner> others;
  for (const std::string& copy : CopiesWith("copy")) {
    const FileLock other = FileLock::TryExisting(FileName("copy", copy));
    // Only locks that another process holds count; a lock this call could take belongs to a copy
    // that ended.
    if (other.HeldElsewhere()) others.push_back(OwnerIn(other.Content()));
  }
  return others;
}

// Each ended copy's lock is held while its journal is replayed, so that two
// starts at once do not both take it.
std::size_t CopyLock::RecoverEndedCopies(
    const std::function<void(const std::string&, const std::string&)>& setAside) const {
  // A journal whose replay throws keeps both its file and its lock file, because the continue
  // skips the removal; only the first failure is kept to be rethrown.
  std::size_t written = 0;
  std::exception_ptr failure;
  for (const std::string& copy : CopiesWith("journal")) {
    const FileLock ended = FileLock::TryExisting(FileName("copy", copy));
    // A journal counts as ended only when its copy's lock file is missing or can be taken here.
    if (ended.HeldElsewhere()) continue;  // a live copy's own
    try {
      NotesJournal journal(basePath_, extension_, copy);
      // The callback hears of a set-aside journal only when one was passed, and it receives the
      // journal's file name and the name it was moved to.
      if (const auto aside = journal.SetAsideIfTooLarge(); aside && setAside) setAside(journal.FileName(), *aside);
      written += journal.Replay();
    } catch (const std::exception&) {
      if (!failure) failure = std::current_exception();
      continue;
    }
    // The lock file is removed only after a successful replay, and only when this call actually
    // took it.
    if (ended.Held()) RemoveQuietly(FileName("copy", copy));
  }
  // Locks of copies that ended before they wrote any journal.
  for (const std::string& copy : CopiesWith("copy")) {
    const FileLock ended = FileLock::TryExisting(FileName("copy", copy));
    // A lock whose journal survived a failed replay is kept, because its journal file still
    // exists.
    if (ended.Held() && !std::filesystem::exists(FileName("journal", copy)))
      RemoveQuietly(FileName("copy", copy));
  }
  // The rethrow waits until every journal has been tried, so one bad journal does not stop the
  // others from being recovered.
  if (failure) std::rethrow_exception(failure);
  return written;
}

void CopyLock::Release() {
  // Returns at once when the constructor never got the lock, or when Release has already run.
  if (!lock_.Held()) return;
  // The file is removed while lock_ still holds it; lock_ is then replaced by an unheld FileLock.
  RemoveQuietly(FileName("copy", name_));
  lock_ = FileLock();
}

}  // namespace rz
