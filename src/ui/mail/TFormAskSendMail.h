#pragma once
// The send-mail window: recipients, subject, text and attachments of one
// message, sent with "Enviar" through the mail settings of the options file.
// It stays open after every send, whatever its outcome, so the user can
// correct and send again; "Salir" or the close box closes it.
#include <QDialog>
#include <QPointer>

#include "core/options/Options.h"
#include "ui/widgets/DesignScale.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace rz {

class MailSendJob;
class TFormEspere;
struct MailResult;

class TFormAskSendMail : public QDialog {
  Q_OBJECT

 public:
  TFormAskSendMail(const MailSettings& settings, QWidget* parent);
  ~TFormAskSendMail() override;

  void SetSubject(const QString& subject);
  void SetText(const QString& text);
  // Whether a send is under way; the send button waits for it to end.
  bool IsSending() const;

 signals:
  // A send has ended and its message has been shown.
  void sendFinished();

 private:
  void BuildTopStrip();
  void BuildAttachments();
  void BtnSendClick();
  void BtnSalirClick();
  void SpeedButton1Click();
  void SendFinished(const MailResult& result);

  const MailSettings settings_;
  const DesignScale scale_;
  MailSendJob* job_;
  // Shown over this window while a send is under way.
  QPointer<TFormEspere> wait_;

  QWidget* Panel1;
  QToolButton* BtnSend;
  QToolButton* BtnSalir;
  QGroupBox* GroupBox1;
  QPlainTextEdit* MemoTo;
  QGroupBox* GroupBox2;
  QLineEdit* EditAsunto;
  QGroupBox* GroupBox3;
  QPlainTextEdit* MemoTexto;
  QGroupBox* GroupBox4;
  QWidget* Panel3;
  QToolButton* SpeedButton1;
  QPlainTextEdit* MemoAdjuntos;
};

}  // namespace rz
