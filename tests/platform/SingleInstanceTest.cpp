/*
 * Checks that a named SingleInstance lock is held by one process at a time. A second process fails
 * to acquire it while the first holds it. Killing the holder with SIGKILL, which skips its
 * cleanup, does not block the next acquirer.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>

#include "platform/SingleInstance.h"

namespace rz {
namespace {

const QString kName = QStringLiteral("Rezur test instance");

TEST(SingleInstance, OneAtATimeAndAKilledOwnerDoesNotBlock) {
  {
    SingleInstance first(kName);
    ASSERT_TRUE(first.TryAcquire());
    // Another process sees the lock as taken.
    const pid_t other = fork();
    // The child exits 0 only when its acquire fails; _exit keeps the child from running the test
    // framework's teardown.
    if (other == 0) _exit(SingleInstance(kName).TryAcquire() ? 1 : 0);
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // An owner killed without cleaning up leaves its lock file behind.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  // The pipe makes the parent wait until the child holds the lock before testing it.
  const pid_t owner = fork();
  if (owner == 0) {
    SingleInstance held(kName);
    const char ok = held.TryAcquire() ? 'y' : 'n';
    [[maybe_unused]] const ssize_t n = write(ready[1], &ok, 1);
    // Keeps the child alive, holding the lock, until it is killed.
    pause();
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  EXPECT_EQ(ok, 'y');
  EXPECT_FALSE(SingleInstance(kName).TryAcquire());
  kill(owner, SIGKILL);
  waitpid(owner, nullptr, 0);
  // Once the killed owner is reaped, its leftover lock file no longer blocks acquisition.
  EXPECT_TRUE(SingleInstance(kName).TryAcquire());
}

}  // namespace
}  // namespace rz
