/*
 * Checks that each error kind keeps its failure kind, file name and reason apart, and that what()
 * gives the expected user text. ErrorMessage must rebuild the same text from those parts. A value
 * that fails to convert is quoted in the message in UTF-8 even when its stored bytes are not
 * UTF-8.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "core/errors/Errors.h"
#include "core/profile/WholeFile.h"
#include "core/text/Convert.h"

namespace rz {
namespace {

// Every kind keeps its fields apart and shows the text the user has always
// been shown, in UTF-8 whatever the bytes of the value it quotes.
TEST(Errors, EachKindKeepsItsFieldsAndItsText) {
  // An anonymous struct keeps each error next to the parts and text it must report.
  const struct {
    Error error;
    Failure what;
    const char* file;
    const char* text;
  } cases[] = {
      {EWriteError("/n/a\u00F1o.INI", SystemMessage(ENOSPC)), Failure::Write, "/n/a\u00F1o.INI",
       "Unable to write to /n/a\u00F1o.INI\nNo space left on device"},
      {EWriteError("/n/a.INI"), Failure::Write, "/n/a.INI", "Unable to write to /n/a.INI"},
      {EReadError("/n/a.fol", SystemMessage(EACCES)), Failure::Read, "/n/a.fol",
       "No se puede leer /n/a.fol: Permission denied"},
      {EReadError("/n/a.INI", SystemMessage(kNotRegularFile)), Failure::Read, "/n/a.INI",
       "No se puede leer /n/a.INI: no es un archivo normal, sino una tuber\u00EDa, un dispositivo "
       "o un socket"},
      {EConvertError(QuotedValue("a\xF1o") + " is not a valid date"), Failure::Convert, "",
       "'a\u00F1o' is not a valid date"},
  };
  // Rebuilding the text with ErrorMessage from What, FileName and Reason must match what(), so the
  // two ways of showing an error agree.
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.What(), c.what) << c.text;
    EXPECT_EQ(c.error.FileName(), c.file) << c.text;
    EXPECT_STREQ(c.error.what(), c.text);
    EXPECT_EQ(ErrorMessage(c.what, c.file, c.error.Reason()), c.text);
  }
}

// The trailing byte is not valid UTF-8 on its own; the message must show its UTF-8 form inside the
// quotes.
TEST(Errors, AStoredValueThatDoesNotConvertIsQuotedInUtf8) {
  try {
    StrToInt("12\xBD");
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'12\u00BD' is not a valid integer value");
  }
}

}  // namespace
}  // namespace rz
