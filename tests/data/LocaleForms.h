#pragma once
// Every glibc locale's D_FMT and T_FMT, as the program reads them at start-up:
// a table generated once (tests/data/make_locale_forms.py), so tests and fuzz
// harnesses sweep every locale without the machine having them installed.
namespace rz::test {

struct LocaleForms {
  const char* Locale;
  const char* DateForm;
  const char* TimeForm;
};

inline constexpr LocaleForms kLocaleForms[] = {
#include "data/LocaleForms.inc"
};

}  // namespace rz::test
