/*
 * Sends one message through libcurl's SMTP support. SendMail first splits and checks the
 * recipients, sender and attachments without connecting. It then fills a Transfer with the
 * envelope list, header lines, MIME parts and URL, sets the options, performs once and classifies
 * the result. The debug callback records the server's replies into ServerReplies, which lets
 * Classify tell an unreachable server from a refusal. The stop token is polled through the
 * progress callback.
 */
#include "mail/SmtpSender.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <random>

#include "mail/MailAddress.h"
#include "mail/MimeText.h"

namespace rz {
namespace {

// The low-speed abort fires when less than one byte per second moves for the whole reply time-out.
constexpr long kSlowestBytesPerSecond = 1;

// These deleters let unique_ptr release each libcurl object with its own free function.
struct SlistFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MimeFree {
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
struct UrlFree {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct EasyFree {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using Slist = std::unique_ptr<curl_slist, SlistFree>;

// The lists, the message and the URL must outlive the handle, whose cleanup
// still talks to the server (QUIT): the handle goes first.
struct Transfer {
  Slist recipients;
  Slist headers;
  std::unique_ptr<CURLU, UrlFree> url{curl_url()};
  std::unique_ptr<CURL, EasyFree> curl{curl_easy_init()};
  // The MIME handle is created from the easy handle, so curl must be declared, and therefore
  // built, before mime.
  std::unique_ptr<curl_mime, MimeFree> mime{curl_mime_init(curl.get())};

  // Plain member destruction would free mime first. Resetting curl here ends the handle while the
  // lists, URL and MIME it points to still exist.
  ~Transfer() { curl.reset(); }
};

// What the server said, read from the engine's trace: refused and
// unreachable servers end in the same error codes, the replies tell them apart.
// After a refusal the engine still says QUIT, so the refusal is kept apart.
struct ServerReplies {
  // The code of the first line that starts with three digits, normally the greeting; it stays 0
  // until such a line arrives.
  int firstCode = 0;
  std::string lastLine;
  // The latest reply with a code of 400 or above; lastLine alone would be overwritten by the reply
  // to QUIT.
  std::string refusal;
};

// For example, "250 OK" gives 250, while "ok" or "25" gives 0.
int ReplyCode(std::string_view line) {
  if (line.size() < 3) return 0;
  int code = 0;
  for (char c : line.substr(0, 3)) {
    if (c < '0' || c > '9') return 0;
    code = code * 10 + (c - '0');
  }
  return code;
}

int RecordReply(CURL*, curl_infotype type, char* data, std::size_t size, void* replies) {
  // Only lines coming in from the server are replies; outgoing lines, data and informational text
  // are skipped. The callback always returns 0.
  if (type != CURLINFO_HEADER_IN) return 0;
  auto& seen = *static_cast<ServerReplies*>(replies);
  std::string_view text(data, size);
  // One call may carry several lines, each split out here with its trailing CR dropped.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) {
      if (seen.firstCode == 0) seen.firstCode = ReplyCode(line);
      seen.lastLine = line;
      if (ReplyCode(line) >= 400) seen.refusal = line;
    }
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return 0;
}

void InitCurlOnce() {
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)initialised;
}

bool IsReadableFile(const std::string& path) {
  struct stat info {};
  // Only an existing regular file that also opens for reading passes, so empty paths and folders
  // fail.
  if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// Without a '/', rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the name.
std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Combines the current time, two random numbers and the sender's domain. Without an '@', the same
// wrap to 0 makes the whole address the domain.
std::string MessageId(const std::string& senderAddress) {
  std::random_device random;
  const std::string domain = senderAddress.substr(senderAddress.rfind('@') + 1);
  return "<" + std::to_string(std::time(nullptr)) + "." + std::to_string(random()) +
         std::to_string(random()) + "@" + domain + ">";
}

// Header lines as the engine sends them; a header that does not fit one
// line carries its own folds.
Slist BuildHeaders(const MailMessage& message, const std::vector<MailAddress>& recipients) {
  std::string to = "To: ";
  for (std::size_t i = 0; i < recipients.size(); ++i) {
    // Each further recipient follows a comma on a continuation line (CR LF then a blank), which
    // keeps the To header folded.
    if (i > 0) to += ",\r\n ";
    to += AddressHeaderValue(recipients[i].name, recipients[i].address);
  }
  const std::string lines[] = {
      "Date: " + MailDate(std::time(nullptr)),
      "From: " + AddressHeaderValue(message.senderName, message.senderAddress),
      "Reply-To: " + message.senderAddress,
      to,
      "Subject: " + EncodeHeaderText(message.subject),
      "Message-ID: " + MessageId(message.senderAddress),
  };
  Slist headers;
  // Release and reset pass the list into curl_slist_append and take back the head it returns.
  for (const std::string& line : lines)
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  return headers;
}

bool AddAttachment(curl_mime* mime, const std::string& path) {
  curl_mimepart* part = curl_mime_addpart(mime);
  // The file's own name is replaced by the encoded one of the header below.
  if (curl_mime_filedata(part, path.c_str()) != CURLE_OK ||
      curl_mime_filename(part, nullptr) != CURLE_OK)
    return false;
  // The final argument 1 hands this header list to the part, which frees it.
  curl_slist* headers = curl_slist_append(nullptr, AttachmentDisposition(BaseName(path)).c_str());
  // Base64 with a generic type carries any file's bytes unchanged.
  return curl_mime_headers(part, headers, 1) == CURLE_OK &&
         curl_mime_type(part, "application/octet-stream") == CURLE_OK &&
         curl_mime_encoder(part, "base64") == CURLE_OK;
}

// Quoted-printable keeps every line short, as servers refuse long ones.
bool AddText(curl_mime* mime, const std::string& body) {
  // Line ends become CR LF before the charset is chosen, so the charset named in the type matches
  // the bytes that are sent.
  const CharsetText text = InMailCharset(ToCrLf(body));
  const std::string type = "text/plain; charset=" + text.charset;
  curl_mimepart* part = curl_mime_addpart(mime);
  return curl_mime_data(part, text.bytes.data(), text.bytes.size()) == CURLE_OK &&
         curl_mime_type(part, type.c_str()) == CURLE_OK &&
         curl_mime_encoder(part, "quoted-printable") == CURLE_OK;
}

// The URL is set part by part, and each step runs only after the previous one succeeded, so the
// first failing code is returned.
CURLUcode SetUrl(CURLU* url, const MailServer& server) {
  const std::string port = std::to_string(server.port);
  CURLUcode code = curl_url_set(url, CURLUPART_SCHEME, server.implicitTls ? "smtps" : "smtp", 0);
  if (code == CURLUE_OK) code = curl_url_set(url, CURLUPART_HOST, server.host.c_str(), 0);
  if (code == CURLUE_OK) code = curl_url_set(url, CURLUPART_PORT, port.c_str(), 0);
  return code;
}

// A non-zero return makes curl_easy_perform stop with CURLE_ABORTED_BY_CALLBACK, which Classify
// reports as Cancelled.
int StopWhenAsked(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

void SetConnection(CURL* curl, const MailServer& server) {
  // TLS whenever the server offers it; a plain connection only when it does not.
  curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
  if (!server.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, server.caFile.c_str());
  // Stops libcurl from using signals for its time-outs, so the send can run on any thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, server.connectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, server.replyTimeoutSeconds);
  // A server that stops reading the message is as silent as one that stops replying.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kSlowestBytesPerSecond);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, server.replyTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, server.sendTimeoutSeconds);
  if (!server.userName.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, server.userName.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, server.password.c_str());
    // The login is restricted to the LOGIN mechanism.
    curl_easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
  }
}

// The order of the checks matters. Success and cancellation come first, then certificate errors. A
// missing or non-2xx greeting then means Unreachable whatever the code, so a refusal is only
// reported for a server that greeted.
MailResult Classify(CURLcode code, long lastReplyCode, const ServerReplies& replies,
                    const char* error) {
  const int last = static_cast<int>(lastReplyCode);
  // The text in the error buffer is preferred; when it is empty, the generic text for the code is
  // used.
  const std::string reason = *error ? error : curl_easy_strerror(code);
  if (code == CURLE_OK) return {MailOutcome::Sent, replies.lastLine, last};
  if (code == CURLE_ABORTED_BY_CALLBACK) return {MailOutcome::Cancelled, {}, last};
  if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE)
    return {MailOutcome::CertificateRejected, reason, last};
  // A server greeting with 554 gives firstCode 554, so the outcome is Unreachable, with that line
  // as the detail.
  if (replies.firstCode < 200 || replies.firstCode > 299)
    return {MailOutcome::Unreachable, replies.lastLine.empty() ? reason : replies.lastLine, last};
  if (code == CURLE_LOGIN_DENIED) return {MailOutcome::LoginRefused, replies.refusal, last};
  if (!replies.refusal.empty()) return {MailOutcome::Refused, replies.refusal, last};
  return {MailOutcome::ConnectionLost, reason, last};
}

// The checks run in this order, so NotConfigured wins over a bad address, and the first bad
// recipient is the one reported.
std::optional<MailResult> CheckBeforeConnecting(const MailServer& server,
                                                const MailMessage& message,
                                                const std::vector<MailAddress>& recipients) {
  if (server.host.empty() || message.senderAddress.empty())
    return MailResult{MailOutcome::NotConfigured, {}, 0};
  if (!IsSendableAddress(message.senderAddress))
    return MailResult{MailOutcome::BadAddress, message.senderAddress, 0};
  if (recipients.empty()) return MailResult{MailOutcome::NoRecipients, {}, 0};
  for (const MailAddress& recipient : recipients)
    if (!IsSendableAddress(recipient.address))
      return MailResult{MailOutcome::BadAddress, recipient.address, 0};
  for (const std::string& path : message.attachments)
    if (!IsReadableFile(path)) return MailResult{MailOutcome::UnreadableAttachment, path, 0};
  return std::nullopt;
}

}  // namespace

MailResult SendMail(const MailServer& server, const MailMessage& message, std::stop_token stop) {
  const std::vector<MailAddress> recipients = SplitAddressList(message.recipients);
  // When a check fails, the function returns before libcurl is initialised, so nothing touches the
  // network.
  if (auto refused = CheckBeforeConnecting(server, message, recipients)) return *refused;

  InitCurlOnce();
  // The trace and the error text are written until the handle's cleanup.
  ServerReplies replies;
  // replies and error are declared before transfer so they outlive it. The handle's cleanup may
  // still call the debug callback and write the buffer.
  char error[CURL_ERROR_SIZE] = "";
  Transfer transfer;
  // A failure of any of the three allocations is reported as ConnectionLost, naming libcurl.
  if (!transfer.curl || !transfer.mime || !transfer.url)
    return {MailOutcome::ConnectionLost, "libcurl", 0};
  if (const CURLUcode code = SetUrl(transfer.url.get(), server); code != CURLUE_OK)
    return {MailOutcome::Unreachable, curl_url_strerror(code), 0};
  for (const MailAddress& recipient : recipients)
    transfer.recipients.reset(
        curl_slist_append(transfer.recipients.release(), ("<" + recipient.address + ">").c_str()));
  transfer.headers = BuildHeaders(message, recipients);
  for (const std::string& path : message.attachments)
    if (!AddAttachment(transfer.mime.get(), path))
      return {MailOutcome::UnreadableAttachment, path, 0};
  if (!AddText(transfer.mime.get(), message.body))
    return {MailOutcome::ConnectionLost, "libcurl", 0};

  CURL* curl = transfer.curl.get();
  const std::string from = "<" + message.senderAddress + ">";
  curl_easy_setopt(curl, CURLOPT_CURLU, transfer.url.get());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, transfer.recipients.get());
  // For SMTP, this option carries the mail's own header lines.
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, transfer.headers.get());
  curl_easy_setopt(curl, CURLOPT_MIMEPOST, transfer.mime.get());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, RecordReply);
  curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &replies);
  // Verbose mode is what makes libcurl call RecordReply; without it, Classify would see no
  // replies.
  curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopWhenAsked);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
  // Progress must be switched on for StopWhenAsked to be called at all.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  SetConnection(curl, server);

  const CURLcode code = curl_easy_perform(curl);
  long lastReplyCode = 0;
  // The last reply code is read even after a failure, and it stays 0 when the server gave none.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &lastReplyCode);
  return Classify(code, lastReplyCode, replies, error);
}

}  // namespace rz
