/*
 * Builds the user's text for each kind of failure and the quoted form of stored values. Error
 * composes its message once and keeps it as runtime_error's what() text.
 */
#include "core/errors/Errors.h"

#include "core/text/Cp1252.h"

namespace rz {

std::string ErrorMessage(Failure what, const std::string& fileName, const std::string& reason) {
  switch (what) {
    case Failure::Convert:
      return reason;
    case Failure::Read:
      return "No se puede leer " + fileName + ": " + reason;
    case Failure::Write:
      // An empty reason adds no line break.
      return "Unable to write to " + fileName + (reason.empty() ? "" : "\n" + reason);
  }
  return reason;
}

std::string QuotedValue(std::string_view cp1252) { return "'" + Cp1252ToUtf8(cp1252) + "'"; }

// The base is built before the members, so ErrorMessage reads fileName and reason before they are
// moved.
Error::Error(Failure what, std::string fileName, std::string reason)
    : std::runtime_error(ErrorMessage(what, fileName, reason)),
      what_(what),
      fileName_(std::move(fileName)),
      reason_(std::move(reason)) {}

}  // namespace rz
