/*
 * Gives the program one source of the current instant. It uses a fixed test instant when one is
 * set and otherwise the local wall clock, encoded as a TDateTime to the millisecond.
 */
#include "core/dates/Clock.h"

#include <chrono>
#include <ctime>

namespace rz {
namespace {

std::optional<TDateTime>& TestNow() {
  // A function-local static, created on first use and shared by Now and SetTestNow.
  static std::optional<TDateTime> instant;
  return instant;
}

TDateTime LocalWallClock() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millisecond =
      static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  // tm_sec is 60 on a leap second, so it is held at 59. A negative remainder, from an instant
  // before the epoch, becomes 0.
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, local.tm_sec < 60 ? local.tm_sec : 59,
                    millisecond < 0 ? 0 : millisecond);
}

}  // namespace

TDateTime Now() { return TestNow() ? *TestNow() : LocalWallClock(); }

TDateTime Today() { return DatePart(Now()); }

void SetTestNow(std::optional<TDateTime> instant) { TestNow() = instant; }

}  // namespace rz
