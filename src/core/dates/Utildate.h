#pragma once
// Dates as the stored files hold them, the Spanish day and month names, and the
// small date helpers of the calendar, the note dates and the alarms.
// A TDateTime counts days since 30 December 1899; its fraction is the time of
// day. Before that day the whole-day part is truncated toward zero and the time
// is the fraction's absolute value (-1.25 is 29 December 1899 at 06:00).
// Calendar arithmetic is proleptic Gregorian, years 1 to 9999.
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace rz {

using TDateTime = double;

// A table of names indexed from 1, as weekday and month numbers are.
template <std::size_t N>
class NameTable {
 public:
  constexpr explicit NameTable(std::array<std::string_view, N> names) : names_(names) {}
  constexpr std::string_view operator[](int index) const {
    if (index < 1 || index > static_cast<int>(N)) throw std::out_of_range("name index");
    return names_[static_cast<std::size_t>(index - 1)];
  }
  static constexpr int Count() { return static_cast<int>(N); }

 private:
  std::array<std::string_view, N> names_;
};

// Windows-1252 bytes: "Mi\xE9" is "Mié", "S\xE1" "Sá". Weekdays from Sunday (1).
inline constexpr NameTable<7> DayNamesShort{{"Dom", "Lun", "Mar", "Mi\xE9", "Jue", "Vie",
                                             "S\xE1"
                                             "b"}};
inline constexpr NameTable<7> DayNamesLong{{"Domingo", "Lunes", "Martes", "Mi\xE9rcoles", "Jueves",
                                            "Viernes",
                                            "S\xE1"
                                            "bado"}};
inline constexpr NameTable<12> MonthNamesShort{
    {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"}};
inline constexpr NameTable<12> MonthNamesLong{{"Enero", "Febrero", "Marzo", "Abril", "Mayo",
                                               "Junio", "Julio", "Agosto", "Septiembre", "Octubre",
                                               "Noviembre", "Diciembre"}};

// The names are constants of the program, whatever the machine's language, so
// start-up has nothing to overwrite; calling it any number of times is harmless.
void InstallSpanishDateNames();

struct DateParts {
  int Year = 0;
  int Month = 0;
  int Day = 0;
};

struct TimeParts {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;
};

// The Encode functions throw EConvertError for a day, month, year (1..9999) or
// time that does not exist; the Try forms answer nothing instead.
std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int millisecond = 0);
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
// A whole day and a time of day joined into one value, days before 1899 included.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

// Decoding rounds to the nearest millisecond, so 14:05:09 never comes back as
// 14:05:08.999. A value outside years 1..9999 (or not a number) throws EConvertError.
DateParts DecodeDate(TDateTime value);
TimeParts DecodeTime(TDateTime value);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

std::uint16_t YearOfDate(TDateTime value);
std::uint16_t MonthOfDate(TDateTime value);
std::uint16_t DayOfDate(TDateTime value);
// The whole-day part, truncated toward zero, and what is left of the value.
TDateTime DatePart(TDateTime value);
TDateTime TimePart(TDateTime value);

// Twelve day sets of 256 bits, months 1..12; bit n stands for day n. A plain
// value: built, copied whole and compared.
class YearDayMarks {
 public:
  std::bitset<256>& operator[](int month);
  const std::bitset<256>& operator[](int month) const;
  // Days 0..31 of the month, as the calendar grid takes its day sets.
  std::uint32_t LowDays(int month) const;
  bool operator==(const YearDayMarks&) const = default;

 private:
  std::array<std::bitset<256>, 12> months_{};
};

// Sets the bit of the value's day in its month; the year is not looked at.
void MarkDayInYear(YearDayMarks& marks, TDateTime value);

}  // namespace rz
