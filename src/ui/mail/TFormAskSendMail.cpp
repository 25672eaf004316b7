/*
 * Builds the send-mail dialog and drives one send at a time through a MailSendJob. The dialog is a
 * vertical stack of a button strip and four group boxes, sized from design pixel constants through
 * scale_. BtnSendClick confirms the send, strips blank recipient lines, builds the server from the
 * settings copy and the message from the fields, shows the please-wait window and starts the job.
 * SendFinished, connected in the constructor, removes that window, restores the cursor, shows the
 * outcome text and emits sendFinished. The dialog stays open throughout.
 */
#include "ui/mail/TFormAskSendMail.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "mail/MailSettingsServer.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/mail/MailOutcomeText.h"
#include "ui/mail/MailSendJob.h"
#include "ui/mail/TFormEspere.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/PanelColor.h"
#include "ui/widgets/ScreenCursor.h"

namespace rz {
namespace {

// The layout as designed at 120 pixels per inch.
constexpr int kClientWidth = 584;
constexpr int kClientHeight = 513;
// The strip and group heights go through scale_ like the width; the text group takes whatever
// height is left.
constexpr int kTopStripHeight = 27;
constexpr int kRecipientsHeight = 93;
constexpr int kSubjectHeight = 49;
constexpr int kAttachmentsHeight = 158;
constexpr int kAttachStripHeight = 21;
constexpr unsigned kTopStripColor = 12574687;     // RGB DFDFBF
constexpr unsigned kAttachStripColor = 12369084;  // RGB BCBCBC
constexpr unsigned kAttachmentsColor = 12574687;

// The display name put on every outgoing message.
const QString kSenderName = QStringLiteral("Rezur Zelvano");

// The recipients, text and attachment memos share this look: no frame and a vertical scroll bar
// that is always shown.
QPlainTextEdit* BorderlessMemo(QWidget* parent, const char* name) {
  auto* memo = Named(new QPlainTextEdit(parent), name);
  memo->setFrameShape(QFrame::NoFrame);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

QGroupBox* Group(const QString& title, const char* name, QWidget* parent) {
  return Named(new QGroupBox(title, parent), name);
}

// Drops every line that holds nothing but blanks; the others keep their order.
void RemoveBlankLines(QPlainTextEdit& memo) {
  // Example: "a\n  \nb" splits into "a", "  ", "b", and the middle line is dropped, giving "a\nb".
  QStringList lines = memo.toPlainText().split(QLatin1Char('\n'));
  lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
  memo.setPlainText(lines.join(QLatin1Char('\n')));
}

// One attachment per line, a blank one included; a final line break ends
// the last line rather than starting an empty one.
std::vector<std::string> AttachmentPaths(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  // Example: "x\n\ny\n" splits into "x", "", "y", ""; only the final empty entry goes, so three
  // paths remain, one of them empty. An empty memo gives no attachments.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  std::vector<std::string> paths;
  for (const QString& line : lines)
    paths.push_back(QFile::encodeName(line.trimmed()).toStdString());
  return paths;
}

}  // namespace

TFormAskSendMail::TFormAskSendMail(const MailSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), scale_(*this), job_(new MailSendJob(this)) {
  setObjectName(QStringLiteral("FormAskSendMail"));
  setWindowTitle(QStringLiteral("Enviar Correo"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFont(scale_.Font(QStringLiteral("MS Sans Serif"), 13));
  resize(scale_(kClientWidth), scale_(kClientHeight));
  CentreOnScreen(*this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildTopStrip();
  layout->addWidget(Panel1);

  GroupBox1 = Group(QStringLiteral("Destinatarios"), "GroupBox1", this);
  GroupBox1->setFixedHeight(scale_(kRecipientsHeight));
  MemoTo = BorderlessMemo(GroupBox1, "MemoTo");
  (new QVBoxLayout(GroupBox1))->addWidget(MemoTo);
  layout->addWidget(GroupBox1);

  GroupBox2 = Group(QStringLiteral("Asunto"), "GroupBox2", this);
  GroupBox2->setFixedHeight(scale_(kSubjectHeight));
  EditAsunto = Named(new QLineEdit(GroupBox2), "EditAsunto");
  EditAsunto->setFrame(false);
  EditAsunto->setGeometry(scale_(8), scale_(16), scale_(561), scale_(24));
  layout->addWidget(GroupBox2);

  GroupBox3 = Group(QStringLiteral("Texto"), "GroupBox3", this);
  MemoTexto = BorderlessMemo(GroupBox3, "MemoTexto");
  (new QVBoxLayout(GroupBox3))->addWidget(MemoTexto);
  // Stretch 1 on the only group without a fixed height, so it alone grows or shrinks with the
  // window.
  layout->addWidget(GroupBox3, 1);

  BuildAttachments();
  layout->addWidget(GroupBox4);

  connect(job_, &MailSendJob::finished, this, &TFormAskSendMail::SendFinished);
}

// Only a final close of the program can close the window during a send (the
// please-wait window blocks it otherwise); the job then stops the send.
TFormAskSendMail::~TFormAskSendMail() {
  // SendFinished will not run for a send cut short here, so the wait cursor set in BtnSendClick is
  // reset now.
  if (job_->IsRunning()) ScreenCursor::Reset();
}

void TFormAskSendMail::BuildTopStrip() {
  Panel1 = Named(new QWidget(this), "Panel1");
  Panel1->setFixedHeight(scale_(kTopStripHeight));
  SetPanelColor(*Panel1, kTopStripColor);
  BtnSend = Named(new QToolButton(Panel1), "BtnSend");
  BtnSend->setText(QStringLiteral("Enviar"));
  BtnSend->setAutoRaise(true);
  BtnSend->setGeometry(scale_(8), 0, scale_(113), scale_(25));
  BtnSalir = Named(new QToolButton(Panel1), "BtnSalir");
  BtnSalir->setText(QStringLiteral("Salir"));
  BtnSalir->setAutoRaise(true);
  BtnSalir->setGeometry(scale_(137), 0, scale_(113), scale_(25));
  connect(BtnSend, &QToolButton::clicked, this, &TFormAskSendMail::BtnSendClick);
  connect(BtnSalir, &QToolButton::clicked, this, &TFormAskSendMail::BtnSalirClick);
}

void TFormAskSendMail::BuildAttachments() {
  GroupBox4 = Group(QStringLiteral("Ficheros Adjuntos"), "GroupBox4", this);
  GroupBox4->setFixedHeight(scale_(kAttachmentsHeight));
  Panel3 = Named(new QWidget(GroupBox4), "Panel3");
  Panel3->setFixedHeight(scale_(kAttachStripHeight));
  SetPanelColor(*Panel3, kAttachStripColor);
  SpeedButton1 = Named(new QToolButton(Panel3), "SpeedButton1");
  SpeedButton1->setText(QStringLiteral("Adjuntar"));
  SpeedButton1->setAutoRaise(true);
  SpeedButton1->setGeometry(scale_(2), 0, scale_(98), scale_(20));
  MemoAdjuntos = BorderlessMemo(GroupBox4, "MemoAdjuntos");
  SetPanelColor(*MemoAdjuntos, kAttachmentsColor);
  auto* layout = new QVBoxLayout(GroupBox4);
  layout->setSpacing(0);
  layout->addWidget(Panel3);
  layout->addWidget(MemoAdjuntos);
  connect(SpeedButton1, &QToolButton::clicked, this, &TFormAskSendMail::SpeedButton1Click);
}

void TFormAskSendMail::SetSubject(const QString& subject) { EditAsunto->setText(subject); }

void TFormAskSendMail::SetText(const QString& text) { MemoTexto->setPlainText(text); }

bool TFormAskSendMail::IsSending() const { return job_->IsRunning(); }

void TFormAskSendMail::BtnSendClick() {
  // A second click during a send is ignored.
  if (job_->IsRunning()) return;
  if (!AskYesNo(QStringLiteral("\u00BF Enviar Correo ?"), this)) return;
  // Blank lines are removed in the visible memo itself. If the recipients turn out empty, the send
  // stops without any message.
  RemoveBlankLines(*MemoTo);
  if (MemoTo->toPlainText().isEmpty()) return;

  // When no server can be built from the settings, the error names the configured port.
  const std::optional<MailServer> server = ServerFromSettings(settings_);
  if (!server) {
    ShowMessageBox(QStringLiteral("Imposible Enviar Correo:\n El puerto \"%1\" no es v\u00E1lido")
                       .arg(ToQ(settings_.port)),
                   MessageType::Error, this);
    return;
  }
  MailMessage message;
  // The sender address is trimmed, while the subject and body go as typed.
  message.senderAddress = ToQ(settings_.address).trimmed().toStdString();
  message.senderName = kSenderName.toStdString();
  message.subject = EditAsunto->text().toStdString();
  // All recipients go as one text, one per line, as left after the blank lines were removed.
  message.recipients = MemoTo->toPlainText().toStdString();
  message.body = MemoTexto->toPlainText().toStdString();
  message.attachments = AttachmentPaths(MemoAdjuntos->toPlainText());

  // Held through a QPointer, so if the window is already gone, SendFinished deletes a null
  // pointer, which does nothing.
  wait_ = new TFormEspere(this);
  wait_->show();
  ScreenCursor::Set(Qt::WaitCursor);
  // The wait window and the cursor are set before the job starts, so the finished signal always
  // finds them in place to undo.
  job_->Start(*server, std::move(message));
}

void TFormAskSendMail::SendFinished(const MailResult& result) {
  delete wait_.data();
  ScreenCursor::Reset();
  const OutcomeMessage told = MailOutcomeText(result);
  ShowMessageBox(told.text, told.type, this);
  emit sendFinished();
}

void TFormAskSendMail::BtnSalirClick() {
  if (AskYesNo(QStringLiteral("\u00BF Cerrar Enviar Mail ?"), this)) reject();
}

void TFormAskSendMail::SpeedButton1Click() {
  const std::optional<QString> file = Dialogs::Current().ChooseOpenFile(
      QStringLiteral("Adjuntar Fichero"), QCoreApplication::applicationDirPath(),
      QStringLiteral("Cualquier Fichero  *.* (*)"), this);
  if (!file) return;
  // Blank lines are cleared first, so the chosen path lands right under the last real line.
  RemoveBlankLines(*MemoAdjuntos);
  MemoAdjuntos->appendPlainText(*file);
}

}  // namespace rz
