// Property: any bytes parse, and serialise back byte for byte; a value set in
// a new section reads back exactly and leaves every earlier byte as it was;
// erasing that section gives the document back.
#include "FuzzInput.h"
#include "core/profile/ProfileDocument.h"
#include "core/text/Utiles.h"

using rz::ProfileDocument;
using rz::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rz::fuzz::FuzzInput input(data, size);
  const std::string key = input.Part();
  const std::string value = input.Part();
  const std::string bytes(input.Rest());

  ProfileDocument doc = ProfileDocument::Parse(bytes);
  Check(doc.Serialize() == bytes, "parse then serialise keeps every byte");

  const std::string section = "FUZZ SECTION";
  const std::string cleanKey = rz::Trim(key);
  // Keys are names the program chooses: never a comment (";", "#") or a header.
  if (rz::PosNoCase(section, bytes) != 0 || cleanKey.empty() ||
      (cleanKey.front() == ';' || cleanKey.front() == '#') ||
      key.find_first_of("\r\n=[") != std::string::npos ||
      value.find_first_of("\r\n") != std::string::npos)
    return 0;
  doc.SetValue(section, key, ProfileDocument::Quoted(value));
  const std::string written = doc.Serialize();
  Check(written.compare(0, bytes.size(), bytes) == 0, "a new section keeps the bytes before it");
  const ProfileDocument reread = ProfileDocument::Parse(written);
  Check(reread.Value(section, cleanKey) == value, "a quoted value reads back exactly");
  Check(
      reread.Sections() ==
          [&] {
            auto names = ProfileDocument::Parse(bytes).Sections();
            names.push_back(section);
            return names;
          }(),
      "the other sections stay");

  ProfileDocument erased = ProfileDocument::Parse(written);
  erased.EraseSection(section);
  const std::string after = erased.Serialize();
  Check(after.compare(0, bytes.size(), bytes) == 0 && after.size() <= bytes.size() + 2,
        "erasing the new section gives the document back");
  return 0;
}
