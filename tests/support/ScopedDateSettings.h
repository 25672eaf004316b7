#pragma once
// Date settings for one test (the defaults unless told), and the process-wide
// ones put back afterwards.
#include "core/dates/DateSettings.h"

namespace rz::test {

class ScopedDateSettings {
 public:
  explicit ScopedDateSettings(const DateSettings& settings = DateSettings{})
      : saved_(DateSettings::Current()) {
    DateSettings::SetCurrent(settings);
  }
  ~ScopedDateSettings() { DateSettings::SetCurrent(saved_); }
  ScopedDateSettings(const ScopedDateSettings&) = delete;
  ScopedDateSettings& operator=(const ScopedDateSettings&) = delete;

 private:
  DateSettings saved_;
};

}  // namespace rz::test
