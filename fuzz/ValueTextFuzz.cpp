// Property: an integer, colour or font text either fails with a conversion
// error or gives a value whose written form reads back to the same value.
#include <tuple>

#include "FuzzInput.h"
#include "core/errors/Errors.h"
#include "core/options/ColorText.h"
#include "core/options/FontText.h"
#include "core/text/Convert.h"

using rz::fuzz::Check;

namespace {

auto Fields(const rz::FontSpec& f) {
  return std::tie(f.name, f.color, f.size, f.bold, f.italic, f.underline, f.strikeOut);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const std::int32_t value = rz::StrToInt(text);
    Check(rz::StrToInt(std::to_string(value)) == value, "an integer reads back");
  } catch (const rz::EConvertError&) {
  }
  try {
    const rz::TColor color = rz::StringToColor(text);
    Check(rz::StringToColor(rz::ColorToString(color)) == color, "a colour reads back");
  } catch (const rz::EConvertError&) {
  }
  rz::FontSpec font;
  try {
    rz::StringToFont(text, font);
  } catch (const rz::EConvertError&) {
    return 0;
  }
  if (font.name.find('/') != std::string::npos) return 0;  // a name cannot hold the separator
  rz::FontSpec again;
  rz::StringToFont(rz::FontToString(font), again);
  Check(Fields(again) == Fields(font), "a font reads back");
  return 0;
}
