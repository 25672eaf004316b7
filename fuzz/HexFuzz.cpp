// Property: hexadecimal text either fails with a conversion error or is
// exactly what scrambling its result gives back (in upper case).
#include "FuzzInput.h"
#include "core/errors/Errors.h"
#include "core/scramble/Scramble.h"
#include "core/text/Utiles.h"

using rz::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rz::fuzz::FuzzInput input(data, size);
  const std::uint16_t key = input.Word();
  const std::string hex(input.Rest());
  std::string plain;
  try {
    plain = rz::DecryptFromHex(hex, key);
  } catch (const rz::EConvertError&) {
    return 0;
  }
  Check(rz::EncryptToHex(plain, key, rz::InnerKey) == rz::UpperCase(hex),
        "what unscrambles scrambles back to the same digits");
  return 0;
}
