#pragma once
// While one lives, every file this process writes fails once it would grow
// past a few bytes (or past largest), as on a full disk.
#include <sys/resource.h>

#include <csignal>

namespace rz::test {

class FailingWrites {
 public:
  explicit FailingWrites(rlim_t largest = 64) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = old_;
    tiny.rlim_cur = largest;
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FailingWrites() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

 private:
  struct rlimit old_ {};
  void (*previous_)(int) = nullptr;
};

}  // namespace rz::test
