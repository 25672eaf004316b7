#include "core/profile/ProfileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <variant>

#include "core/errors/Errors.h"
#include "core/profile/FileEncoding.h"
#include "core/profile/FileLock.h"
#include "core/profile/ProfileDocument.h"
#include "core/profile/WholeFile.h"

namespace rz {
namespace {

// What tells one version of a file from another without reading it.
struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileIdentity& o) const {
    return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
           changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
  }
};

FileIdentity IdentityOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

struct SetOp {
  std::string section, key, value;
};
struct ReplaceKeysOp {
  std::string section;
  std::vector<std::pair<std::string, std::string>> keyValues;
};
struct EraseOp {
  std::string section;
};
using WriteOp = std::variant<SetOp, ReplaceKeysOp, EraseOp>;

void Apply(ProfileDocument& doc, const WriteOp& op) {
  if (const auto* set = std::get_if<SetOp>(&op))
    doc.SetValue(set->section, set->key, set->value);
  else if (const auto* replace = std::get_if<ReplaceKeysOp>(&op))
    doc.ReplaceKeys(replace->section, replace->keyValues);
  else
    doc.EraseSection(std::get<EraseOp>(op).section);
}

// Held while a copy of the program replaces the file: another copy on the
// same folder would otherwise write its own read of the old file over it.
FileLock LockForWriting(const std::filesystem::path& target) {
  return FileLock::Wait(
      (target.parent_path() / ("." + target.filename().string() + ".lock")).string());
}

// Resolved once per ProfileFile: a link or a relative name then stands for
// the same file all along.
std::string AbsoluteName(std::string_view fileName) {
  std::error_code ec;
  const auto path = std::filesystem::weakly_canonical(std::filesystem::absolute(fileName, ec), ec);
  return ec ? std::string(fileName) : path.string();
}

}  // namespace

// One parsed file, shared by a ProfileFile and its copies.
class CachedFile {
 public:
  explicit CachedFile(std::string path) : path_(std::move(path)) {}

  const ProfileDocument& Current() {
    Refresh();
    return doc_;
  }

  // Inside a batch of reads the file was looked at once; its answer stands.
  bool Exists() {
    if (readDepth_ > 0 && checkedInRead_ && loaded_ && problem_.empty()) return identity_.exists;
    return IdentityOf(path_).exists;
  }

  std::optional<EReadError> ReadProblem() {
    Refresh();
    if (problem_.empty()) return std::nullopt;
    return EReadError(path_, problem_);
  }

  void Write(const WriteOp& op) {
    Refresh();
    if (!problem_.empty()) throw Refusal();
    Apply(doc_, op);
    pending_.push_back(op);
    if (batchDepth_ == 0) Commit();
  }

  void WriteAsOne(const std::function<void()>& writes) {
    ++batchDepth_;
    try {
      writes();
    } catch (...) {
      EndBatch();
      throw;
    }
    EndBatch();
  }

  // Loading thousands of notes reads tens of thousands of values: one look at
  // the disk serves them all.
  void ReadAsOne(const std::function<void()>& reads) {
    if (readDepth_++ == 0) checkedInRead_ = false;
    try {
      reads();
    } catch (...) {
      --readDepth_;
      throw;
    }
    --readDepth_;
  }

 private:
  // A change on disk by someone else wins over the copy held here; writes not
  // yet on disk are applied again on top of it.
  void Refresh() {
    if (!problem_.empty()) return;  // unreadable for the rest of the run
    if (readDepth_ > 0 && checkedInRead_) return;
    checkedInRead_ = readDepth_ > 0;
    const FileIdentity now = IdentityOf(path_);
    if (loaded_ && !racy_ && now == identity_) return;
    const timespec readAt = WallClock();
    DecodedFile file;
    if (now.exists) {
      std::string bytes;
      const int error = ReadWholeFile(path_, bytes);
      if (error == 0)
        file = DecodeFileBytes(bytes);
      else if (error != ENOENT)  // a file removed since it was looked at is simply gone
        file.problem = SystemMessage(error);
    }
    if (!file.problem.empty()) {
      // Anything written from here on would replace what could not be read.
      problem_ = file.problem;
      doc_ = ProfileDocument();
      return;
    }
    doc_ = ProfileDocument::Parse(file.text);
    encoding_ = file.encoding;
    for (const WriteOp& op : pending_) Apply(doc_, op);
    identity_ = now;
    loaded_ = true;
    racy_ = now.exists && ModifiedTooCloseTo(now.modified, readAt);
  }

  // File times advance in coarse ticks: a file changed again within the tick
  // of our read may look unchanged, so such a read is not trusted for long.
  static bool ModifiedTooCloseTo(timespec modified, timespec readAt) {
    constexpr long long kTickNs = 20'000'000;
    const long long m = modified.tv_sec * 1'000'000'000LL + modified.tv_nsec;
    const long long r = readAt.tv_sec * 1'000'000'000LL + readAt.tv_nsec;
    return m + kTickNs >= r;
  }

  static timespec WallClock() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t;
  }

  void EndBatch() {
    if (--batchDepth_ == 0 && !pending_.empty()) Commit();
  }

  EWriteError Refusal() const {
    return EWriteError(path_, "El archivo no se pudo leer (" + problem_ + ") y no se escribe.");
  }

  void Commit() {
    const FileLock writing = LockForWriting(path_);
    Refresh();
    if (!problem_.empty()) {
      pending_.clear();
      throw Refusal();
    }
    const std::string text = doc_.Serialize();
    const int error = ReplaceFile(path_, EncodeFileText(text, encoding_));
    pending_.clear();
    if (error != 0) {
      loaded_ = false;  // the next access reads what really is on disk
      throw EWriteError(path_, SystemMessage(error));
    }
    identity_ = IdentityOf(path_);
    racy_ = false;  // what is on disk is exactly what was just written
    // Every note save erases its section and writes it anew; a long session
    // would otherwise keep one empty slot per save.
    if (doc_.MostlyErased()) doc_ = ProfileDocument::Parse(text);
  }

  std::string path_;
  ProfileDocument doc_;
  FileIdentity identity_;
  bool loaded_ = false;
  bool racy_ = false;
  FileEncoding encoding_ = FileEncoding::Cp1252;
  std::string problem_;  // why the file could not be read; it is never written then
  int batchDepth_ = 0;
  int readDepth_ = 0;
  bool checkedInRead_ = false;
  std::vector<WriteOp> pending_;
};

ProfileFile::ProfileFile(std::string_view fileName)
    : fileName_(AbsoluteName(fileName)), file_(std::make_shared<CachedFile>(fileName_)) {}

bool ProfileFile::Exists() const { return file_->Exists(); }

std::optional<EReadError> ProfileFile::ReadProblem() const { return file_->ReadProblem(); }

std::string ProfileFile::ReadValue(std::string_view section, std::string_view key,
                                   std::string_view defaultValue) const {
  const ProfileDocument& doc = file_->Current();
  return doc.HasValue(section, key) ? doc.Value(section, key) : std::string(defaultValue);
}

std::string ProfileFile::ReadRawValue(std::string_view section, std::string_view key) const {
  return file_->Current().RawValue(section, key);
}

std::vector<std::string> ProfileFile::ListKeys(std::string_view section) const {
  return file_->Current().Keys(section);
}

std::vector<std::string> ProfileFile::ListSections() const { return file_->Current().Sections(); }

bool ProfileFile::SectionExists(std::string_view section) const {
  return file_->Current().SectionExists(section);
}

std::vector<std::string> ProfileFile::ReadSectionValues(std::string_view section) const {
  std::vector<std::string> lines;
  for (const auto& [key, value] : ReadSectionEntries(section))
    if (!value.empty()) lines.push_back(key + "=" + value);
  return lines;
}

ProfileDocument::Entries ProfileFile::ReadSectionEntries(std::string_view section) const {
  return file_->Current().SectionEntries(section);
}

void ProfileFile::WriteValue(std::string_view section, std::string_view key,
                             std::string_view value) {
  file_->Write(SetOp{std::string(section), std::string(key), ProfileDocument::Quoted(value)});
}

void ProfileFile::ReplaceSectionKeys(
    std::string_view section, const std::vector<std::pair<std::string, std::string>>& keyValues) {
  file_->Write(ReplaceKeysOp{std::string(section), keyValues});
}

void ProfileFile::EraseSection(std::string_view section) {
  file_->Write(EraseOp{std::string(section)});
}

void ProfileFile::ReadAsOne(const std::function<void()>& reads) const { file_->ReadAsOne(reads); }

void ProfileFile::WriteAsOne(const std::function<void()>& writes) { file_->WriteAsOne(writes); }

// A leftover that cannot be removed only takes room: nothing reads it.
void ProfileFile::RemoveLeftoverTempFiles() const {
  const std::filesystem::path target(fileName_);
  const std::string prefix = TempPrefix(target);
  // A temporary file of a write under way is no leftover.
  const FileLock writing = LockForWriting(target);
  std::error_code ec;
  std::filesystem::directory_iterator entry(target.parent_path(), ec);
  for (; !ec && entry != std::filesystem::directory_iterator(); entry.increment(ec)) {
    std::error_code ignored;
    if (IsTempFileName(entry->path().filename().string(), prefix) &&
        entry->symlink_status(ignored).type() == std::filesystem::file_type::regular)
      std::filesystem::remove(entry->path(), ignored);
  }
}

}  // namespace rz
