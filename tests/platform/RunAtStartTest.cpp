/*
 * Tests the run-at-start entry functions. Each test uses a ScopedConfigHome, so the desktop entry
 * is written to a temporary config folder. The tests cover writing, replacing and removing an
 * entry, ignoring an entry with an empty Exec, reporting a write error with the file's name, and
 * how Exec quotes a program path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/errors/Errors.h"
#include "platform/RunAtStart.h"
#include "support/ScopedConfigHome.h"
#include "support/TempDir.h"

namespace rz {
namespace {

const QString kName = QString::fromLatin1(kRunAtStartName);

TEST(RunAtStart, EntryIsWrittenReadBackReplacedAndRemoved) {
  test::ScopedConfigHome home;
  EXPECT_FALSE(IsRunAtStart(kName));
  // An empty path asks for removal; with no entry present, no file is created.
  SetRunAtStart(kName, QString());  // nothing to remove: nothing happens
  EXPECT_FALSE(std::filesystem::exists(home.AutostartFile()));

  SetRunAtStart(kName, QStringLiteral("/opt/old/rezur"));
  // The second call replaces the first, so the old path must be gone from the file.
  SetRunAtStart(kName, QStringLiteral("/opt/mis programas/rezur"));
  EXPECT_TRUE(IsRunAtStart(kName));
  const std::string entry = test::ReadBytes(home.AutostartFile());
  EXPECT_NE(entry.find("[Desktop Entry]\nType=Application\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nExec=\"/opt/mis programas/rezur\"\n"), std::string::npos) << entry;
  EXPECT_EQ(entry.find("/opt/old"), std::string::npos) << entry;

  SetRunAtStart(kName, QString());
  EXPECT_FALSE(IsRunAtStart(kName));
  EXPECT_FALSE(std::filesystem::exists(home.AutostartFile()));
}

TEST(RunAtStart, AnEntryWithoutAProgramDoesNotCount) {
  test::ScopedConfigHome home;
  std::filesystem::create_directories(home.Path() + "/autostart");
  test::WriteBytes(home.AutostartFile(), "[Desktop Entry]\nType=Application\nExec=\n");
  EXPECT_FALSE(IsRunAtStart(kName));
}

TEST(RunAtStart, AFolderThatCannotBeWrittenIsReportedWithTheFileName) {
  test::ScopedConfigHome home;
  // A regular file stands where the autostart folder belongs, so the folder cannot be created and
  // SetRunAtStart throws.
  test::WriteBytes(home.Path() + "/autostart", "a file where the folder should be");
  try {
    SetRunAtStart(kName, QStringLiteral("/usr/bin/rezur"));
    FAIL() << "no error";
  } catch (const EWriteError& error) {
    EXPECT_NE(std::string(error.what()).find("Rezur_Zelvano.desktop"), std::string::npos)
        << error.what();
  }
  // A failed write leaves no entry that counts.
  EXPECT_FALSE(IsRunAtStart(kName));
}

TEST(RunAtStart, ExecQuotesThePathAndEscapesWhatTheFormatReserves) {
  const struct {
    const char* path;
    const char* exec;
  } cases[] = {
      {"/usr/bin/rezur", R"("/usr/bin/rezur")"},
      {"/home/ana/mis cosas/rezur", R"("/home/ana/mis cosas/rezur")"},
      {R"(/a"b)", R"("/a\\"b")"},
      {"/a$b`c", R"("/a\\$b\\`c")"},
      {R"(/a\b)", R"("/a\\\\b")"},
      {"/100%/rezur", R"("/100%%/rezur")"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DesktopExecQuoted(QString::fromUtf8(c.path)).toStdString(), c.exec) << c.path;
}

}  // namespace
}  // namespace rz
