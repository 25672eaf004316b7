#pragma once
// The encodings a profile file may come in. The store works on Windows-1252
// text; a file written elsewhere as UTF-8 with a byte-order mark or as UTF-16
// is converted on reading and written back in its own encoding.
#include <string>
#include <string_view>

namespace rz {

enum class FileEncoding { Cp1252, Utf8WithMark, Utf16Le, Utf16Be };

struct DecodedFile {
  FileEncoding encoding = FileEncoding::Cp1252;
  std::string text;     // Windows-1252
  std::string problem;  // why the bytes make no sense, for the user; empty when they do
};

// A file whose text would not be written back byte for byte has a problem.
DecodedFile DecodeFileBytes(std::string_view bytes);
std::string EncodeFileText(std::string_view cp1252, FileEncoding encoding);

}  // namespace rz
