#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "core/errors/Errors.h"
#include "core/notes/NotesStore.h"
#include "core/notes/TextKeyCheck.h"
#include "core/password/PasswordChange.h"
#include "core/profile/ProfileFile.h"
#include "support/ScopedDateSettings.h"
#include "support/TempDir.h"

namespace rz {
namespace {

using test::WriteBytes;

const std::map<std::string, std::string> kSecrets = {{"A", "secreto uno\r\nsegunda linea\r\n"},
                                                     {"B", "secreto dos\r\n"}};
// Bigger than the file size limit of the child that changes the password;
// the other file stays below it.
const std::string kPadding(20000, 'x');
constexpr rlim_t kFileSizeLimit = 10000;

class PasswordChangeTest : public ::testing::Test {
 protected:
  std::string Base() const { return dir.File("rezur"); }

  // Encrypted notes A and B under password, as an earlier version stored
  // them (without a check of their key), and padding in the notes file or in
  // the options file.
  void Store(std::uint16_t password, bool notesLarger) {
    std::string notes;
    for (const auto& [id, text] : kSecrets) {
      std::vector<std::string> lines = {text.substr(0, text.find('\r'))};
      if (id == "A") lines.push_back("segunda linea");
      EncryptNoteLines(lines, password);
      notes += "[" + id + "]\r\nEncrip=S\r\nDATOS0=";
      for (const std::string& line : lines) notes += line + "<<CRCF>>";
      notes += "\r\n";
    }
    if (notesLarger) notes += "[P]\r\nDATOS0=" + kPadding + "\r\n";
    WriteBytes(dir.File("rezur.INI"), notes);
    WriteBytes(dir.File("rezur.OPC"),
               notesLarger ? std::string() : "[OTRO]\r\nX=" + kPadding + "\r\n");
    PasswordState(Base()).SetPassword(password);
    ExpectSecretsOpenUnder(password);
  }

  // The change as the program makes it: the notes it holds, read under from.
  void Change(std::uint16_t from, std::uint16_t to) const {
    NotesStore store(Base());
    std::vector<LoadedNote> notes = store.LoadNotes(from);
    PasswordState state(Base());
    ChangePassword(state, to, [&](std::uint16_t password) {
      store.SaveAsOne([&] {
        for (LoadedNote& note : notes) note.section.RescrambleText(note.data, password);
      });
    });
  }

  void ExpectSecretsOpenUnder(std::uint16_t password) const {
    for (LoadedNote& note : NotesStore(Base()).LoadNotes(password)) {
      const auto secret = kSecrets.find(note.section.NoteId());
      if (secret == kSecrets.end()) continue;
      EXPECT_EQ(note.data.text, secret->second) << secret->first;
    }
  }

  // The change in a child process that can replace only the smaller of the
  // two files: the larger one's write ends it as a kill would at that moment
  // (SIGXFSZ), or fails.
  void ChangeInChild(std::uint16_t from, std::uint16_t to, bool killed) {
    const pid_t child = fork();
    if (child == 0) {
      const rlimit noCore{0, 0};
      const rlimit small{kFileSizeLimit, kFileSizeLimit};
      setrlimit(RLIMIT_CORE, &noCore);
      setrlimit(RLIMIT_FSIZE, &small);
      std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
      try {
        Change(from, to);
      } catch (const EWriteError&) {
        _exit(1);
      }
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (killed)
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    else
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
  }

  // The next start: notes under another key than the stored password are put
  // back under it, then every encrypted note must open with it.
  void ExpectEveryNoteOpensAtTheNextStart(std::uint16_t from) {
    const std::uint16_t stored = PasswordState(Base()).GetPassword();
    EXPECT_EQ(stored, from) << "the change did not end, yet it counts";
    NotesStore(Base()).RescrambleToPassword(stored);
    ExpectSecretsOpenUnder(stored);
  }

  test::ScopedDateSettings settings;
  test::TempDir dir;
};

// Whichever write the change is at when it is killed or fails, and whether
// it sets, changes or removes the password.
TEST_F(PasswordChangeTest, KilledOrFailedAtEitherWriteEveryNoteOpensUnderTheStoredPassword) {
  const std::pair<std::uint16_t, std::uint16_t> changes[] = {{11, 22}, {0, 22}, {11, 0}};
  for (const auto& [from, to] : changes)
    for (const bool notesLarger : {true, false})
      for (const bool killed : {true, false}) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to) + ", stopped at the " +
                     (notesLarger ? "notes" : "record") + (killed ? ", killed" : ", failed"));
        Store(from, notesLarger);
        ChangeInChild(from, to, killed);
        ExpectEveryNoteOpensAtTheNextStart(from);
      }
}

TEST_F(PasswordChangeTest, ACompletedChangeLeavesEveryNoteUnderTheNewPassword) {
  Store(11, false);
  Change(11, 22);
  EXPECT_EQ(PasswordState(Base()).GetPassword(), 22);
  EXPECT_EQ(NotesStore(Base()).RescrambleToPassword(22), 0u);
  ExpectSecretsOpenUnder(22);
}

// The Windows program keeps the check beside a text it writes anew under
// another password: the check no longer fits the text and counts for nothing.
TEST_F(PasswordChangeTest, ACheckOfAnotherTextIsIgnored) {
  Store(11, false);
  Change(11, 22);  // every note now carries a check of 22
  std::map<std::string, std::string> checks;
  for (const auto& [id, text] : kSecrets)
    checks[id] = ProfileFile(dir.File("rezur.INI")).ReadValue(id, kTextKeyCheckKey);
  Store(33, false);  // texts and record written anew, the checks of 22 kept
  for (const auto& [id, check] : checks)
    ProfileFile(dir.File("rezur.INI")).WriteValue(id, kTextKeyCheckKey, check);
  ASSERT_TRUE(NotesStore(Base()).Section("A").StoredTextKey() == std::nullopt);
  EXPECT_EQ(NotesStore(Base()).RescrambleToPassword(33), 0u);
  ExpectSecretsOpenUnder(33);
}

}  // namespace
}  // namespace rz
