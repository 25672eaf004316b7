#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QSignalSpy>

#include <system_error>

#include "platform/TerminationSignals.h"

namespace rz {
namespace {

// While one lives, this process cannot open another file descriptor, as when
// it has used up its allowance.
class NoFreeDescriptors {
 public:
  NoFreeDescriptors() {
    getrlimit(RLIMIT_NOFILE, &old_);
    // Descriptors are handed out lowest first: a limit at the lowest free one refuses all.
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowestFree);
    struct rlimit none = old_;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    setrlimit(RLIMIT_NOFILE, &none);
  }
  ~NoFreeDescriptors() { setrlimit(RLIMIT_NOFILE, &old_); }
  NoFreeDescriptors(const NoFreeDescriptors&) = delete;
  NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

 private:
  struct rlimit old_ {};
};

TEST(TerminationSignals, EachSignalBecomesOneRequest) {
  TerminationSignals termination;
  ASSERT_TRUE(termination.IsActive()) << termination.SetupError();
  EXPECT_EQ(termination.SetupError(), "");
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    QSignalSpy requests(&termination, &TerminationSignals::terminationRequested);
    ASSERT_EQ(::raise(sig), 0);
    EXPECT_TRUE(requests.wait(5000)) << "signal " << sig;
    EXPECT_EQ(requests.count(), 1) << "signal " << sig;
  }
}

// Works, fails while no descriptor is free, works again: a failure leaves
// nothing behind. (The first set-up also spares the undefined-behaviour
// sanitizer's type check, which needs a descriptor of its own, a first look
// at this class while none is free.)
TEST(TerminationSignals, AFailedSetUpSaysWhyAndTheNextOneWorks) {
  {
    TerminationSignals before;
    EXPECT_TRUE(before.IsActive()) << before.SetupError();
  }
  std::string error;
  bool active = true;
  {
    NoFreeDescriptors limit;
    TerminationSignals termination;
    active = termination.IsActive();
    error = termination.SetupError();
  }
  EXPECT_FALSE(active);
  EXPECT_EQ(error, std::error_code(EMFILE, std::generic_category()).message());
  TerminationSignals after;
  EXPECT_TRUE(after.IsActive()) << after.SetupError();
}

}  // namespace
}  // namespace rz
