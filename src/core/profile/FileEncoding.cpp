/*
 * Turns the raw bytes of a data file into Windows-1252 text and back, keeping how the file was
 * encoded. The encoding is chosen by the file's leading byte-order mark, and UTF-16 bodies are
 * converted through iconv. DecodeFileBytes flags any UTF file whose text would not re-encode to
 * the same bytes, so that file is never written again.
 */
#include "core/profile/FileEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <optional>

#include "core/text/Cp1252.h"

namespace rz {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

std::string_view MarkOf(FileEncoding encoding) {
  switch (encoding) {
    case FileEncoding::Utf8WithMark:
      return kUtf8Mark;
    case FileEncoding::Utf16Le:
      return kUtf16LeMark;
    case FileEncoding::Utf16Be:
      return kUtf16BeMark;
    case FileEncoding::Cp1252:
      break;
  }
  return {};
}

FileEncoding EncodingOf(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return FileEncoding::Utf8WithMark;
  if (bytes.starts_with(kUtf16LeMark)) return FileEncoding::Utf16Le;
  if (bytes.starts_with(kUtf16BeMark)) return FileEncoding::Utf16Be;
  // Bytes without a known mark are taken as Windows-1252 as they are, with no check of their
  // content.
  return FileEncoding::Cp1252;
}

const char* Utf16Name(FileEncoding encoding) {
  return encoding == FileEncoding::Utf16Le ? "UTF-16LE" : "UTF-16BE";
}

// Nothing when the input is not valid in the encoding `from`.
std::optional<std::string> Recode(std::string_view in, const char* from, const char* to) {
  const iconv_t cd = ::iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Output starts at twice the input size plus 16 bytes. It doubles whenever iconv reports E2BIG,
  // and the converted prefix is kept by its offset.
  std::string out(in.size() * 2 + 16, '\0');
  char* inAt = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char* outAt = out.data();
  std::size_t outLeft = out.size();
  bool valid = true;
  while (::iconv(cd, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1)) {
    // Any other failure, such as an invalid or incomplete sequence, makes the whole conversion
    // yield nothing.
    if (errno != E2BIG) {
      valid = false;
      break;
    }
    const std::size_t used = static_cast<std::size_t>(outAt - out.data());
    out.resize(out.size() * 2);
    outAt = out.data() + used;
    outLeft = out.size() - used;
  }
  ::iconv_close(cd);
  if (!valid) return std::nullopt;
  out.resize(static_cast<std::size_t>(outAt - out.data()));
  return out;
}

}  // namespace

DecodedFile DecodeFileBytes(std::string_view bytes) {
  DecodedFile file;
  file.encoding = EncodingOf(bytes);
  // The mark is cut off before decoding; for Windows-1252 its length is 0, so the body is the
  // whole input.
  const std::string_view body = bytes.substr(MarkOf(file.encoding).size());
  if (file.encoding == FileEncoding::Cp1252) {
    file.text = std::string(body);
  } else {
    const bool utf8 = file.encoding == FileEncoding::Utf8WithMark;
    const std::optional<std::string> text =
        utf8 ? std::string(body) : Recode(body, Utf16Name(file.encoding), "UTF-8");
    if (text) file.text = Utf8ToCp1252(*text);
    // Only a file that would come back byte for byte may ever be written again.
    if (!text || EncodeFileText(file.text, file.encoding) != bytes) {
      file.problem = std::string("el texto no es ") + (utf8 ? "UTF-8" : "UTF-16") +
                     " válido o no se puede convertir sin pérdidas";
      return file;
    }
  }
  // Only Windows-1252 files and UTF files that passed the round trip reach this null-byte check.
  if (file.text.find('\0') != std::string::npos) file.problem = "el archivo contiene bytes nulos";
  return file;
}

std::string EncodeFileText(std::string_view cp1252, FileEncoding encoding) {
  if (encoding == FileEncoding::Cp1252) return std::string(cp1252);
  const std::string utf8 = Cp1252ToUtf8(cp1252);
  std::string bytes(MarkOf(encoding));
  // A UTF-8 file is its mark plus the converted text; UTF-16 takes one more step through iconv.
  if (encoding == FileEncoding::Utf8WithMark) return bytes + utf8;
  // Text from Windows-1252 and its escapes always has a UTF-16 form.
  return bytes + Recode(utf8, "UTF-8", Utf16Name(encoding)).value_or(std::string());
}

}  // namespace rz
