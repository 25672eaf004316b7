#pragma once
// The pieces of a mail that must be encoded by hand, because the mail engine
// sends header bytes as given: texts in a character set the reader is told,
// encoded words for headers, file names of attachments, CR LF line ends.
#include <ctime>
#include <string>
#include <string_view>

namespace rz {

struct CharsetText {
  std::string bytes;
  std::string charset;  // "windows-1252", or "utf-8" for text it cannot hold
};

// UTF-8 text in Windows-1252 when every character fits, otherwise as it is.
CharsetText InMailCharset(std::string_view utf8);
// Every line break (CR LF, LF or a lone CR) as CR LF.
std::string ToCrLf(std::string_view text);
// A header's free text (a subject), each line break turned into a blank:
// printable ASCII as it is, anything else as encoded words of at most 75
// characters, folded onto continuation lines.
std::string EncodeHeaderText(std::string_view utf8);
// A display name in an address header: encoded words, a quoted string, or as it is.
std::string EncodeDisplayName(std::string_view utf8);
// "Name <address>", or the bare address without a name.
std::string AddressHeaderValue(std::string_view name, std::string_view address);
// The Content-Disposition header of an attachment under the given file name
// (UTF-8): a quoted name, or the RFC 2231 form when it is not plain ASCII.
std::string AttachmentDisposition(std::string_view fileName);
// An RFC 5322 date in UTC: "Tue, 05 Mar 2024 14:03:09 +0000".
std::string MailDate(std::time_t time);

}  // namespace rz
