/*
 * Turns the outcome of a send into the Spanish text and the box type shown to the user. Every
 * failure goes through NotSent, which puts a shared heading before the cause. The result's detail
 * string fills the %1 slot: as UTF-8 for the server's and the TLS library's words, and through the
 * file-name codec for an attachment path. NoRecipients, and any outcome value the switch does not
 * name, fall through to the final return.
 */
#include "ui/mail/MailOutcomeText.h"

#include <QFile>

namespace rz {
namespace {

const QString kNotSent = QStringLiteral("Imposible Enviar Correo");

// The server's and the TLS library's words are shown as they came.
QString Reported(const std::string& text) { return QString::fromUtf8(text); }

// For example, NotSent("Envío cancelado") gives "Imposible Enviar Correo:\n Envío cancelado" as an
// Error box.
OutcomeMessage NotSent(const QString& cause) {
  return {kNotSent + QStringLiteral(":\n ") + cause, MessageType::Error};
}

}  // namespace

OutcomeMessage MailOutcomeText(const MailResult& result) {
  switch (result.outcome) {
    case MailOutcome::Sent:
      return {QStringLiteral("Correo Enviado."), MessageType::Information};
    case MailOutcome::NotConfigured:
      return {QStringLiteral("Primero debe configurar:\n Los par\u00E1metros del Correo."),
              MessageType::Warning};
    case MailOutcome::Unreachable:
      return NotSent(QStringLiteral("Compruebe su conexi\u00F3n a Internet"));
    case MailOutcome::UnreadableAttachment:
      // An empty detail is told as a blank line in the attachments list; otherwise the detail is
      // the unreadable path.
      if (result.detail.empty())
        return NotSent(QStringLiteral("Hay una l\u00EDnea en blanco en Ficheros Adjuntos"));
      return NotSent(QStringLiteral("No se puede leer el fichero adjunto \"%1\"")
                         .arg(QFile::decodeName(result.detail.c_str())));
    case MailOutcome::BadAddress:
      return NotSent(QStringLiteral("La direcci\u00F3n \"%1\" no es v\u00E1lida")
                         .arg(Reported(result.detail)));
    case MailOutcome::CertificateRejected:
      return NotSent(QStringLiteral("El certificado del servidor no es de confianza (%1)")
                         .arg(Reported(result.detail)));
    case MailOutcome::LoginRefused:
      return NotSent(QStringLiteral("El servidor no acepta el usuario o la contrase\u00F1a (%1)")
                         .arg(Reported(result.detail)));
    case MailOutcome::Refused:
      return NotSent(QStringLiteral("El servidor respondi\u00F3: %1").arg(Reported(result.detail)));
    case MailOutcome::ConnectionLost:
      return NotSent(QStringLiteral("Se perdi\u00F3 la conexi\u00F3n con el servidor (%1)")
                         .arg(Reported(result.detail)));
    case MailOutcome::Cancelled:
      return NotSent(QStringLiteral("Env\u00EDo cancelado"));
    case MailOutcome::NoRecipients:
      break;
  }
  // Reached by NoRecipients through the break, and by any value not listed above.
  return NotSent(QStringLiteral("No hay destinatarios"));
}

}  // namespace rz
