/*
 * For each locale's strftime date and time forms in kLocaleForms, installs the settings the
 * program would store and checks that what DateTimeToStr and DateToStr write reads back exactly.
 * It also checks that date-times formatted to the minute, including strings reported from two
 * locales, still read. The fixture pins the clock and restores the settings, as in the core date
 * tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/dates/Utildate.h"
#include "core/errors/Errors.h"
#include "data/LocaleForms.h"
#include "support/ScopedDateSettings.h"

namespace rz {
namespace {

using test::kLocaleForms;
using test::LocaleForms;

// What the reader gives back, nothing for a text it refuses.
std::optional<TDateTime> ReadBack(const std::string& text) {
  // Turning EConvertError into nullopt lets EXPECT_EQ report a refused text as a failed comparison
  // instead of an exception ending the loop.
  try {
    return StrToDateTime(text);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

std::optional<TDateTime> ReadBackDate(const std::string& text) {
  try {
    return StrToDate(text);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

class LocaleDates : public ::testing::Test {
 protected:
  void SetUp() override { SetTestNow(EncodeDate(2025, 6, 1) + 0.5); }
  void TearDown() override { SetTestNow(std::nullopt); }

  // Forms pass through FromStrftime and then StoredDateSettings before becoming current, the same
  // path the program uses for a locale.
  static void UseLocale(const LocaleForms& forms) {
    DateSettings::SetCurrent(
        StoredDateSettings(DateSettings::FromStrftime(forms.DateForm, forms.TimeForm)));
  }

 private:
  test::ScopedDateSettings settings_;
};

TEST_F(LocaleDates, EveryLocaleReadsBackWhatItWrites) {
  const TDateTime values[] = {
      EncodeDate(2026, 12, 12) + EncodeTime(20, 57, 31),
      EncodeDate(2003, 3, 5) + EncodeTime(7, 8, 9),
      EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 59),
      EncodeDate(2000, 1, 1),
      EncodeDate(2010, 10, 10) + EncodeTime(12, 0, 0),
      EncodeDate(1999, 11, 30) + EncodeTime(0, 0, 1),
      EncodeDate(2075, 6, 15) + EncodeTime(0, 1, 0),
      ComposeDateTime(EncodeDate(1, 1, 1), EncodeTime(1, 2, 3)),
      EncodeDate(9999, 12, 31) + EncodeTime(23, 59, 59),
      ComposeDateTime(EncodeDate(1899, 12, 29), EncodeTime(6, 0, 0)),
  };
  // Each locale is checked with every value, from year 1 to 9999 and a negative day, so one
  // locale's failure names its forms in the message.
  for (const LocaleForms& forms : kLocaleForms) {
    UseLocale(forms);
    const DateSettings& s = DateSettings::Current();
    const std::string shown = std::string(forms.Locale) + ": " + s.ShortDateFormat + " " +
                              s.LongTimeFormat + " from " + forms.DateForm + " " + forms.TimeForm;
    for (const TDateTime value : values) {
      const std::string written = DateTimeToStr(value);
      EXPECT_EQ(ReadBack(written), value) << shown << " wrote " << written;
      EXPECT_EQ(ReadBackDate(DateToStr(value)), DatePart(value)) << shown << " wrote " << written;
    }
  }
}

// Before seconds were kept, a locale whose time form has none wrote alarms to
// the minute: those files read as they always did, or now read at all.
TEST_F(LocaleDates, AlarmsWrittenWithoutSecondsStillRead) {
  const TDateTime alarm = EncodeDate(2026, 12, 12) + EncodeTime(20, 57, 0);
  for (const LocaleForms& forms : kLocaleForms) {
    // Builds the settings with only the year widened, skipping StoredDateSettings, so a locale
    // whose time form has no seconds formats the alarm to the minute.
    DateSettings before = DateSettings::FromStrftime(forms.DateForm, forms.TimeForm);
    before.ShortDateFormat = WidenYear(before.ShortDateFormat);
    const std::string stored =
        FormatDateTime(before.ShortDateFormat + " " + before.LongTimeFormat, alarm, before);
    UseLocale(forms);
    EXPECT_EQ(ReadBack(stored), alarm) << forms.Locale << " stored " << stored;
  }

  // Two stored strings as given. The nb_NO one has a month name, a literal "kl." and '.' between
  // hour and minute; the ff_SN one uses %R.
  const std::pair<LocaleForms, const char*> reported[] = {
      {{"nb_NO", "%d. %b %Y", "kl. %H.%M %z"}, "12. Dic 2026 kl. 20.57"},
      {{"ff_SN", "%d/%m/%Y", "%R"}, "12/12/2026 20:57"},
  };
  for (const auto& [forms, stored] : reported) {
    UseLocale(forms);
    EXPECT_EQ(ReadBack(stored), alarm) << forms.Locale;
    // With the stored settings now current, the writer includes the 31 seconds and they must read
    // back unchanged.
    EXPECT_EQ(ReadBack(DateTimeToStr(alarm + EncodeTime(0, 0, 31))), alarm + EncodeTime(0, 0, 31))
        << forms.Locale << " writes " << DateTimeToStr(alarm + EncodeTime(0, 0, 31));
  }
}

}  // namespace
}  // namespace rz
