// Property: under the stored forms of any glibc locale, a date and time the
// program writes reads back to the second, and any text the reader takes is
// written in a form that reads back to the same value.
#include <cmath>
#include <iterator>

#include "FuzzInput.h"
#include "core/dates/DateFormat.h"
#include "core/errors/Errors.h"
#include "data/LocaleForms.h"

using rz::fuzz::Check;

namespace {

using rz::test::kLocaleForms;
using rz::test::LocaleForms;

double ToSecond(rz::TDateTime value) { return std::round(value * 86400.0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rz::fuzz::FuzzInput input(data, size);
  const LocaleForms& forms = kLocaleForms[input.Word() % std::size(kLocaleForms)];
  rz::DateSettings::SetCurrent(
      rz::StoredDateSettings(rz::DateSettings::FromStrftime(forms.DateForm, forms.TimeForm)));

  const int year = 1 + input.Word() % 9999;
  const int month = 1 + input.Byte() % 12;
  const int day = 1 + input.Byte() % 31;
  const int hour = input.Byte() % 24;
  const int minute = input.Byte() % 60;
  const auto date = rz::TryEncodeDate(year, month, day);
  const auto time = rz::TryEncodeTime(hour, minute, input.Byte() % 60);
  if (date && time) {
    const rz::TDateTime value = rz::ComposeDateTime(*date, *time);
    Check(ToSecond(rz::StrToDateTime(rz::DateTimeToStr(value))) == ToSecond(value),
          "a written date and time reads back");
    Check(rz::StrToDate(rz::DateToStr(*date)) == *date, "a written date reads back");
  }

  const std::string text(input.Rest());
  rz::TDateTime read = 0;
  try {
    read = rz::StrToDateTime(text);
  } catch (const rz::EConvertError&) {
    return 0;
  }
  Check(ToSecond(rz::StrToDateTime(rz::DateTimeToStr(read))) == ToSecond(read),
        "what the reader takes is written readably");
  return 0;
}
