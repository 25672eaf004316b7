/*
 * Loads a whole text file into a note as Windows-1252. It throws EReadError for a folder, an
 * oversized file, a failed read or a NUL byte.
 */
#include "core/text/TextFile.h"

#include <filesystem>
#include <system_error>

#include "core/errors/Errors.h"
#include "core/profile/WholeFile.h"
#include "core/text/TextDetect.h"

namespace rz {

std::string ReadTextFile(const std::string& fileName) {
  std::error_code error;
  if (std::filesystem::is_directory(fileName, error))
    throw EReadError(fileName, "es una carpeta, no un archivo de texto");
  // The size error is ignored here because file_size can fail. The bytes actually read are checked
  // again below.
  const std::uintmax_t size = std::filesystem::file_size(fileName, error);
  if (!error && size > kLargestTextFile)
    throw EReadError(fileName, "es demasiado grande para una nota (más de 4 MB)");
  std::string bytes;
  if (const int failure = ReadWholeFile(fileName, bytes); failure != 0)
    throw EReadError(fileName, SystemMessage(failure));
  if (bytes.size() > kLargestTextFile)
    throw EReadError(fileName, "es demasiado grande para una nota (más de 4 MB)");
  // A NUL byte is taken as the sign that the file is not text.
  if (bytes.find('\0') != std::string::npos)
    throw EReadError(fileName, "no es un archivo de texto");
  return Cp1252FromDetected(bytes);
}

}  // namespace rz
