#include "core/text/Convert.h"

#include <optional>
#include <string>

#include "core/errors/Errors.h"

namespace rz {
namespace {

int DigitValue(char c, int base) {
  const int v = HexDigitValue(c);
  return v < base ? v : -1;
}

[[noreturn]] void NotAnInteger(std::string_view text) {
  throw EConvertError(QuotedValue(text) + " is not a valid integer value");
}

// The integer a text holds, or nothing. Stored numbers are often missing, so
// a default must not cost an exception.
std::optional<std::int32_t> IntegerOf(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i == text.size()) return std::nullopt;
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const int d = DigitValue(text[i], base);
    if (d < 0) return std::nullopt;
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  // Hexadecimal covers the whole 32-bit pattern (system colours are written that
  // way); decimal must fit a signed 32-bit integer.
  if (base == 16) {
    const auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(bits)) : bits;
  }
  if (value > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return std::nullopt;
  return negative ? static_cast<std::int32_t>(0 - static_cast<std::int64_t>(value))
                  : static_cast<std::int32_t>(value);
}

}  // namespace

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::int32_t StrToInt(std::string_view text) {
  const std::optional<std::int32_t> value = IntegerOf(text);
  if (!value) NotAnInteger(text);
  return *value;
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) {
  return IntegerOf(text).value_or(fallback);
}

}  // namespace rz
