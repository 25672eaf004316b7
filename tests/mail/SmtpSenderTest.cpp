// The sender against a real SMTP server on 127.0.0.1: what arrives, byte for
// byte as a mail reader decodes it, and what each failure is reported as.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <cstdlib>
#include <future>
#include <stop_token>
#include <string>

#include "mail/SmtpSender.h"
#include "mail/SmtpTestServer.h"
#include "support/TempDir.h"

namespace rz {
namespace {

using test::SmtpTestServer;

// "Año nuevo: ¡reunión!" and a body with accents, a long line and mixed line ends.
const std::string kSubject = "A\xC3\xB1o nuevo: \xC2\xA1reuni\xC3\xB3n!";
// The x line has 1500 characters, more than a raw mail line may hold (998), yet the decoded body
// must keep it as one line.
const std::string kBody =
    "L\xC3\xADnea uno\nl\xC3\xADnea dos\r\n" + std::string(1500, 'x') + "\r\n\xE2\x82\xAC y fin.";

// The fixture gives each test two fresh folders. received is where the test server writes what
// arrives, and files holds attachments and the certificate.
class SmtpSender : public ::testing::Test {
 protected:
  // A message from ana to two recipients, one of them with an accented display name.
  MailMessage Message() const {
    MailMessage message;
    message.senderAddress = "ana@example.com";
    message.senderName = "Rezur Zelvano";
    message.subject = kSubject;
    // Recipients are split by a comma and by line breaks, and the second one has a quoted display
    // name that contains a comma.
    message.recipients = "luis@example.com,\n\"P\xC3\xA9rez, Eva\" <eva@example.com>\n";
    message.body = kBody;
    return message;
  }
  MailServer Server(int port) const {
    MailServer server;
    server.host = "127.0.0.1";
    // Only host and port are set here. Every other field keeps its MailServer default unless a
    // test changes it.
    server.port = port;
    // The program's own time-outs: a sanitizer build on a busy machine took
    // over 5 s for a TLS handshake with the test server.
    return server;
  }
  // The bytes are written to a file under files, and its path is returned for message.attachments.
  std::string Attachment(const std::string& name, const std::string& bytes) const {
    const std::string path = files.File(name);
    test::WriteBytes(path, bytes);
    return path;
  }
  // A self-signed certificate for 127.0.0.1, made fresh for the test.
  void MakeCertificate() const {
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        Key() + "' -out '" + Certificate() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << "openssl could not make a certificate";
  }
  std::string Certificate() const { return files.File("cert.pem"); }
  std::string Key() const { return files.File("key.pem"); }

  test::TempDir received;
  test::TempDir files;
};

// This reads a string field from the JSON that the test server writes for each message.
std::string Text(const QJsonValue& value) { return value.toString().toStdString(); }

TEST_F(SmtpSender, DeliversTheTextAndTheAttachmentsIntact) {
  SmtpTestServer server(received.Path());
  std::string binary;
  // 7 is odd, so i * 7 % 256 takes every byte value, zero included, within the first 256 bytes.
  for (int i = 0; i < 3000; ++i) binary += static_cast<char>(i * 7 % 256);
  MailMessage message = Message();
  message.attachments = {Attachment("datos.bin", binary),
                         Attachment("informe de a\xC3\xB1o.txt", "uno\r\ndos\n")};

  const MailResult result = SendMail(Server(server.Port()), message);

  ASSERT_EQ(result.outcome, MailOutcome::Sent) << result.detail;
  // 250 is the server's last reply, the one that accepts the message.
  EXPECT_EQ(result.lastReplyCode, 250);
  ASSERT_EQ(server.Received(), 1);
  const QJsonObject mail = server.Message(1);
  EXPECT_EQ(Text(mail["mail_from"]), "ana@example.com");
  // The envelope carries bare addresses, while the "to" header keeps the display name and joins
  // entries with ", ".
  EXPECT_EQ(mail["rcpt_tos"].toArray(),
            QJsonArray({QStringLiteral("luis@example.com"), QStringLiteral("eva@example.com")}));
  EXPECT_EQ(Text(mail["subject"]), kSubject);
  EXPECT_EQ(Text(mail["to"]), "luis@example.com, \"P\xC3\xA9rez, Eva\" <eva@example.com>");
  EXPECT_EQ(Text(mail["from"]), "Rezur Zelvano <ana@example.com>");
  EXPECT_FALSE(Text(mail["date"]).empty());
  // With no user name set, the sender does not log in.
  EXPECT_EQ(Text(mail["login"]), "");

  const QJsonArray parts = mail["parts"].toArray();
  // The two attachments come first and the body third, in the order the server lists them.
  ASSERT_EQ(parts.size(), 3);
  EXPECT_EQ(Text(parts[0]["filename"]), "datos.bin");
  EXPECT_EQ(test::ReadBytes(Text(parts[0]["file"])), binary);
  EXPECT_EQ(Text(parts[1]["filename"]), "informe de a\xC3\xB1o.txt");
  EXPECT_EQ(test::ReadBytes(Text(parts[1]["file"])), "uno\r\ndos\n");
  EXPECT_EQ(Text(parts[2]["type"]), "text/plain");
  // Every character of the body fits Windows-1252, so that charset is used.
  EXPECT_EQ(Text(parts[2]["charset"]), "windows-1252");
  // The body as a reader decodes it from Windows-1252: every line end CR LF.
  EXPECT_EQ(test::ReadBytes(Text(parts[2]["file"])),
            "L\xEDnea uno\r\nl\xEDnea dos\r\n" + std::string(1500, 'x') + "\r\n\x80 y fin.");
}

TEST_F(SmtpSender, TextBeyondWindows1252GoesOutAsUtf8) {
  SmtpTestServer server(received.Path());
  MailMessage message = Message();
  // A check mark has no Windows-1252 byte, so the body goes out as utf-8 and the subject decodes
  // back to the same UTF-8.
  message.subject = "Nota \xE2\x9C\x93";  // a check mark
  message.body = "Hecho \xE2\x9C\x93";

  ASSERT_EQ(SendMail(Server(server.Port()), message).outcome, MailOutcome::Sent);

  const QJsonObject mail = server.Message(1);
  EXPECT_EQ(Text(mail["subject"]), message.subject);
  const QJsonArray parts = mail["parts"].toArray();
  ASSERT_EQ(parts.size(), 1);
  EXPECT_EQ(Text(parts[0]["charset"]), "utf-8");
  EXPECT_EQ(test::ReadBytes(Text(parts[0]["file"])), message.body);
}

TEST_F(SmtpSender, LogsInWithLoginOnlyWithTheRightPassword) {
  SmtpTestServer server(received.Path(), {"--login", "ana:secreta"});
  MailServer settings = Server(server.Port());
  settings.userName = "ana";

  settings.password = "otra";
  const MailResult refused = SendMail(settings, Message());
  EXPECT_EQ(refused.outcome, MailOutcome::LoginRefused) << refused.detail;
  // The server's 535 reply is kept in lastReplyCode alongside the LoginRefused outcome.
  EXPECT_EQ(refused.lastReplyCode, 535);

  settings.password = "secreta";
  const MailResult sent = SendMail(settings, Message());
  ASSERT_EQ(sent.outcome, MailOutcome::Sent) << sent.detail;
  ASSERT_EQ(server.Received(), 1);
  // The server records which login method was used.
  EXPECT_EQ(Text(server.Message(1)["login"]), "LOGIN");
}

TEST_F(SmtpSender, ARefusedRecipientSendsNothingAndTellsTheServersReason) {
  SmtpTestServer server(received.Path(), {"--refuse", "eva@example.com"});

  const MailResult result = SendMail(Server(server.Port()), Message());

  EXPECT_EQ(result.outcome, MailOutcome::Refused);
  // The server accepts luis but nothing is sent. detail carries the server's reply line as it
  // came.
  EXPECT_EQ(result.detail, "550 5.1.1 Destinatario desconocido");
  EXPECT_EQ(server.Received(), 0);
}

TEST_F(SmtpSender, NoServerIsUnreachableWithinTheTimeouts) {
  SmtpTestServer silent(received.Path(), {"--silent"});
  MailServer settings = Server(silent.Port());
  // The silent server accepts the connection but never greets, and the 1-second reply time-out
  // bounds the wait.
  settings.replyTimeoutSeconds = 1;
  EXPECT_EQ(SendMail(settings, Message()).outcome, MailOutcome::Unreachable) << "never greets";
  // On an unused port nothing listens, and a refused connection also counts as Unreachable.
  EXPECT_EQ(SendMail(Server(test::UnusedPort()), Message()).outcome, MailOutcome::Unreachable)
      << "nothing listening";
}

// However long the server lets a step wait, a stop ends the send.
TEST_F(SmtpSender, AStopEndsASendThatWaitsOnTheServer) {
  for (const char* slow : {"--silent", "--stall"}) {
    test::TempDir folder;
    SmtpTestServer server(folder.Path(), {slow});
    MailServer settings = Server(server.Port());
    // The hour-long time-outs mean only the stop can end the wait within the test.
    settings.replyTimeoutSeconds = settings.sendTimeoutSeconds = 3600;
    std::stop_source stop;
    // std::launch::async runs the send on another thread. Its future blocks at destruction, so the
    // lambda's references to settings and stop stay valid.
    std::future<MailResult> sending = std::async(std::launch::async, [&] {
      return SendMail(settings, Message(), stop.get_token());
    });
    // Waiting for the connection makes the stop arrive while the send is waiting on the server,
    // not before it connects.
    ASSERT_TRUE(server.WaitForConnection()) << slow;
    stop.request_stop();
    EXPECT_EQ(sending.get().outcome, MailOutcome::Cancelled) << slow;
  }
}

// A server that answers each step well within its time-out, but slowly,
// cannot hold the send beyond the bound of the whole send.
TEST_F(SmtpSender, TheWholeSendIsBoundedHoweverSlowlyTheServerAnswers) {
  SmtpTestServer slow(received.Path(), {"--slow", "2"});
  MailServer settings = Server(slow.Port());
  // Each step is answered slowly but within the reply time-out. The 3-second bound of the whole
  // send ends it before the message is accepted.
  settings.sendTimeoutSeconds = 3;
  const MailResult result = SendMail(settings, Message());
  EXPECT_EQ(result.outcome, MailOutcome::ConnectionLost) << result.detail;
  EXPECT_EQ(slow.Received(), 0);
}

TEST_F(SmtpSender, AnUnreadableAttachmentStopsTheSendBeforeAnyConnection) {
  SmtpTestServer server(received.Path());
  const std::string present = Attachment("a.txt", "a");
  // The cases are a missing file, an empty path and a folder. A readable attachment comes first,
  // so the check looks past the first entry, and detail names the failing path.
  for (const std::string& missing : {files.File("falta.txt"), std::string(), files.Path()}) {
    MailMessage message = Message();
    message.attachments = {present, missing};
    const MailResult result = SendMail(Server(server.Port()), message);
    EXPECT_EQ(result.outcome, MailOutcome::UnreadableAttachment) << missing;
    EXPECT_EQ(result.detail, missing);
  }
  // Across all three cases the server receives nothing.
  EXPECT_EQ(server.Received(), 0);
}

TEST_F(SmtpSender, SettingsAndAddressesAreCheckedBeforeConnecting) {
  struct Case {
    std::string host, sender, recipients;
    MailOutcome outcome;
    std::string detail;
  };
  const Case cases[] = {
      {"", "ana@example.com", "luis@example.com", MailOutcome::NotConfigured, ""},
      {"127.0.0.1", "", "luis@example.com", MailOutcome::NotConfigured, ""},
      {"127.0.0.1", "ana@example.com", " \n ,\r\n", MailOutcome::NoRecipients, ""},
      {"127.0.0.1", "ana", "luis@example.com", MailOutcome::BadAddress, "ana"},
      {"127.0.0.1", "ana@example.com", "luis@example.com\nEva <eva maria@x.es>",
       MailOutcome::BadAddress, "eva maria@x.es"},
  };
  for (const Case& c : cases) {
    // Nothing listens on this port, so a case that got past the checks would end as Unreachable,
    // not as its expected outcome.
    MailServer settings = Server(test::UnusedPort());
    settings.host = c.host;
    MailMessage message = Message();
    message.senderAddress = c.sender;
    message.recipients = c.recipients;
    const MailResult result = SendMail(settings, message);
    EXPECT_EQ(result.outcome, c.outcome) << c.recipients;
    EXPECT_EQ(result.detail, c.detail) << c.recipients;
  }
}

TEST_F(SmtpSender, UsesStartTlsAndChecksTheCertificate) {
  MakeCertificate();
  SmtpTestServer server(received.Path(), {"--starttls", Certificate(), Key()});
  MailServer settings = Server(server.Port());

  // Without caFile the self-signed certificate is not trusted, so the send stops before any mail
  // is handed over.
  EXPECT_EQ(SendMail(settings, Message()).outcome, MailOutcome::CertificateRejected)
      << "a certificate nobody vouches for";
  EXPECT_EQ(server.Received(), 0);

  // The certificate itself is named as the authority, so this time it is accepted.
  settings.caFile = Certificate();
  const MailResult result = SendMail(settings, Message());
  ASSERT_EQ(result.outcome, MailOutcome::Sent) << result.detail;
  // The server records that the message arrived over TLS.
  EXPECT_TRUE(server.Message(1)["tls"].toBool());
}

TEST_F(SmtpSender, SpeaksTlsFromTheFirstByteWhenAsked) {
  MakeCertificate();
  SmtpTestServer server(received.Path(), {"--implicit-tls", Certificate(), Key()});
  MailServer settings = Server(server.Port());
  settings.caFile = Certificate();
  // The test server was started with --implicit-tls, so the sender must open TLS before reading
  // the greeting.
  settings.implicitTls = true;

  const MailResult result = SendMail(settings, Message());

  ASSERT_EQ(result.outcome, MailOutcome::Sent) << result.detail;
  EXPECT_EQ(server.Received(), 1);
}

}  // namespace
}  // namespace rz
