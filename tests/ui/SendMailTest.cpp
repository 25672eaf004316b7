// The send-mail window and the note's mail button, sending to a real SMTP
// server on 127.0.0.1 that each test starts and stops.
#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTextCursor>
#include <QToolButton>

#include <memory>

#include "mail/SmtpTestServer.h"
#include "support/Children.h"
#include "support/ColumnButton.h"
#include "support/NoteEditor.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "ui/app/NoteFeatures.h"
#include "ui/common/AppState.h"
#include "ui/common/Screen.h"
#include "ui/mail/TFormAskSendMail.h"
#include "ui/mail/TFormEspere.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

// Upper bound in milliseconds that Send waits for sendFinished; a send still running after it
// fails the test instead of hanging it.
constexpr int kSendWaitMs = 20000;
// Exact texts compared with dialogs.shown: the question asked before every send, the success
// message and the message for a server that cannot be reached.
const QString kAsk = QStringLiteral("\u00BF Enviar Correo ?");
const QString kSent = QStringLiteral("Correo Enviado.");
const QString kNoConnection =
    QStringLiteral("Imposible Enviar Correo:\n Compruebe su conexi\u00F3n a Internet");

// Fixes the screen size at 1024x768 for every window the tests open, and the destructor clears it
// so later tests see the real screen.
class SendMail : public ::testing::Test {
 protected:
  SendMail() { SetTestScreenSize(QSize(1024, 768)); }
  ~SendMail() override { SetTestScreenSize(std::nullopt); }

  std::unique_ptr<TFormAskSendMail> OpenWindow(int port) {
    // Only the host, the sender and the port are filled in; the port is a live test server's, or
    // an unused one when nothing should answer.
    MailSettings settings{"127.0.0.1", "ana@example.com", "", std::to_string(port)};
    auto window = std::make_unique<TFormAskSendMail>(settings, nullptr);
    window->show();
    return window;
  }
  // The please-wait window, wherever it is.
  static TFormEspere* WaitWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* wait = qobject_cast<TFormEspere*>(window)) return wait;
    return nullptr;
  }
  static QPlainTextEdit* Memo(const TFormAskSendMail& window, const char* name) {
    return test::Child<QPlainTextEdit>(&window, name);
  }
  // Presses "Enviar", answers yes, and waits for the outcome's message.
  void Send(TFormAskSendMail& window) {
    // The spy exists before the click, so a sendFinished emitted while the click is handled is
    // still counted.
    QSignalSpy finished(&window, &TFormAskSendMail::sendFinished);
    // The answer is queued before the click because the confirmation is asked while the click is
    // being handled.
    dialogs.answers.push_back(true);
    test::Child<QToolButton>(&window, "BtnSend")->click();
    // The click returns with the send still running, so the please-wait window can be checked
    // while it shows.
    ASSERT_TRUE(window.IsSending()) << "the send runs while the windows stay responsive";
    ASSERT_NE(WaitWindow(), nullptr);
    EXPECT_TRUE(WaitWindow()->isVisible());
    EXPECT_TRUE(finished.wait(kSendWaitMs));
  }

  // Directory where the SMTP test server stores what it receives.
  test::TempDir received;
  // Holds paths for attachment files, such as one that is never created.
  test::TempDir files;
  test::ScriptedDialogs dialogs;
};

TEST_F(SendMail, SendsWithoutBlankRecipientLinesAndStaysOpen) {
  test::SmtpTestServer server(received.Path());
  auto window = OpenWindow(server.Port());
  // A leading blank line, a line of spaces, an empty line and a trailing newline around two
  // addresses; only the two addresses should remain, and two recipients reach the server.
  Memo(*window, "MemoTo")->setPlainText("\nluis@example.com\n  \n\nEva <eva@example.com>\n");
  window->SetSubject(QStringLiteral("Rezur Zelvano: Compras"));
  window->SetText(QStringLiteral("Pan\nLeche"));

  Send(*window);

  EXPECT_EQ(dialogs.shown, QStringList({kAsk, kSent}));
  EXPECT_EQ(Memo(*window, "MemoTo")->toPlainText(), "luis@example.com\nEva <eva@example.com>");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(WaitWindow(), nullptr);
  EXPECT_EQ(test::Child<QLineEdit>(window.get(), "EditAsunto")->text(), "Rezur Zelvano: Compras");
  ASSERT_EQ(server.Received(), 1);
  const QJsonObject mail = server.Message(1);
  EXPECT_EQ(mail["rcpt_tos"].toArray().size(), 2);
  EXPECT_EQ(mail["subject"].toString(), "Rezur Zelvano: Compras");
  // The sender's address arrives with the display name "Rezur Zelvano" in front.
  EXPECT_EQ(mail["from"].toString(), "Rezur Zelvano <ana@example.com>");
}

TEST_F(SendMail, EveryFailureIsToldAndTheWindowKeepsItsTexts) {
  // what labels a failing case; attachments fills MemoAdjuntos; listening chooses the live
  // server's port over an unused one; told is the expected message after the question.
  struct Case {
    const char* what;
    QString attachments;
    bool listening;
    QString told;
  };
  // A path in the temporary directory that is never written, so it cannot be read as an
  // attachment.
  const QString missing = QString::fromStdString(files.File("falta.txt"));
  const Case cases[] = {
      {"nothing listening", QString(), false, kNoConnection},
      {"missing attachment", missing, true,
       QStringLiteral("Imposible Enviar Correo:\n No se puede leer el fichero adjunto \"%1\"")
           .arg(missing)},
      {"blank attachment line", QStringLiteral("\n\n"), true,
       QStringLiteral("Imposible Enviar Correo:\n Hay una l\u00EDnea en blanco en Ficheros "
                      "Adjuntos")},
  };
  for (const Case& c : cases) {
    // A fresh server for each case, even where the window is pointed elsewhere, so Received()
    // counts only that case.
    test::SmtpTestServer server(received.Path());
    auto window = OpenWindow(c.listening ? server.Port() : test::UnusedPort());
    Memo(*window, "MemoTo")->setPlainText("luis@example.com");
    Memo(*window, "MemoAdjuntos")->setPlainText(c.attachments);
    window->SetText(QStringLiteral("Texto"));
    // Leaves only the current case's messages to compare.
    dialogs.shown.clear();

    Send(*window);

    EXPECT_EQ(dialogs.shown, QStringList({kAsk, c.told})) << c.what;
    EXPECT_TRUE(window->isVisible()) << c.what;
    EXPECT_EQ(Memo(*window, "MemoAdjuntos")->toPlainText(), c.attachments) << c.what;
    EXPECT_EQ(Memo(*window, "MemoTexto")->toPlainText(), "Texto") << c.what;
    EXPECT_EQ(server.Received(), 0) << c.what;
  }
}

// With only blank recipients, answering no leaves the memo as typed. Answering yes empties it
// without starting a send, so the question is the only message each time.
TEST_F(SendMail, OnlyBlankRecipientsAreClearedAndNothingIsSent) {
  auto window = OpenWindow(test::UnusedPort());
  Memo(*window, "MemoTo")->setPlainText(" \n\n");

  dialogs.answers.push_back(false);
  test::Child<QToolButton>(window.get(), "BtnSend")->click();
  EXPECT_EQ(Memo(*window, "MemoTo")->toPlainText(), " \n\n") << "answered no";

  dialogs.answers.push_back(true);
  test::Child<QToolButton>(window.get(), "BtnSend")->click();
  EXPECT_EQ(Memo(*window, "MemoTo")->toPlainText(), "");
  EXPECT_FALSE(window->IsSending());
  EXPECT_EQ(WaitWindow(), nullptr);
  EXPECT_EQ(dialogs.shown, QStringList({kAsk, kAsk}));
}

TEST_F(SendMail, AttachingRemovesBlankLinesAndAddsThePathLast) {
  auto window = OpenWindow(test::UnusedPort());
  QPlainTextEdit* attachments = Memo(*window, "MemoAdjuntos");
  // Two paths with an empty line and a line of spaces between them and a trailing newline.
  attachments->setPlainText("/a/uno.txt\n\n  \n/b/dos.txt\n");

  dialogs.chosen.push_back(QString());  // cancelled: nothing changes
  test::Child<QToolButton>(window.get(), "SpeedButton1")->click();
  EXPECT_EQ(attachments->toPlainText(), "/a/uno.txt\n\n  \n/b/dos.txt\n");

  dialogs.chosen.push_back(QStringLiteral("/c/tres.txt"));
  test::Child<QToolButton>(window.get(), "SpeedButton1")->click();
  // The chosen path drops the blank and space-only lines and is appended last, with no trailing
  // newline.
  EXPECT_EQ(attachments->toPlainText(), "/a/uno.txt\n/b/dos.txt\n/c/tres.txt");

  attachments->clear();
  dialogs.chosen.push_back(QStringLiteral("/c/tres.txt"));
  test::Child<QToolButton>(window.get(), "SpeedButton1")->click();
  // On an empty memo the path becomes the whole text.
  EXPECT_EQ(attachments->toPlainText(), "/c/tres.txt");
}

// The server would take half a minute for the message; closing the window
// stops the send at once rather than waiting for it on the interface thread.
TEST_F(SendMail, ClosingTheWindowDuringASendStopsTheSend) {
  test::SmtpTestServer server(received.Path(), {"--slow", "10"});
  auto window = OpenWindow(server.Port());
  Memo(*window, "MemoTo")->setPlainText("luis@example.com");
  dialogs.answers.push_back(true);
  test::Child<QToolButton>(window.get(), "BtnSend")->click();
  ASSERT_TRUE(window->IsSending());

  // Destroys the window while its send is running; processEvents then delivers anything queued, so
  // a late message or wait window would be caught by the checks below.
  window.reset();
  QApplication::processEvents();

  EXPECT_EQ(server.Received(), 0);
  EXPECT_EQ(WaitWindow(), nullptr);
  EXPECT_EQ(dialogs.shown, QStringList({kAsk})) << "no message for a window that is gone";
}

// Builds a note's world under a temporary directory. The members are initialised in declaration
// order: dir before state, which is built from a file in it, state before manager, and manager
// before features.
class NoteMailButton : public SendMail {
 protected:
  NoteMailButton() : state(dir.File("rezur")) {}

  TFormNewRezur* NewNote() {
    TFormNewRezur* note = manager.AddNewNote();
    note->SetTitle(QStringLiteral("Compras"));
    // Stored with CRLF line ends; the mail window later shows "Pan\nLeche", with a single newline.
    note->SetMemoText("Pan\r\nLeche");
    note->show();
    return note;
  }
  static void ClickMail(TFormNewRezur* note) { test::ClickColumnButton(note, "BtnCorreo"); }
  static TFormAskSendMail* OpenedWindow(TFormNewRezur* note) {
    // The mail window is looked for among the note's children.
    return note->findChild<TFormAskSendMail*>();
  }

  test::TempDir dir;
  AppState state;
  NoteManager manager{state};
  NoteFeatures features{manager, state};
};

TEST_F(NoteMailButton, WithoutMailSettingsWarnsAndOpensNothing) {
  // One settings value lacks the host and the other the sender; each must give the warning and
  // open no window.
  for (const MailSettings& settings :
       {MailSettings{"", "ana@example.com", "", ""}, MailSettings{"smtp.x.es", "", "", ""}}) {
    state.mail = settings;
    TFormNewRezur* note = NewNote();
    ClickMail(note);
    EXPECT_EQ(dialogs.shown.back(),
              QStringLiteral("Primero debe configurar:\n Los par\u00E1metros del Correo."));
    EXPECT_EQ(OpenedWindow(note), nullptr);
  }
}

TEST_F(NoteMailButton, OpensOnTheTitleAndTheSelectionOrTheWholeText) {
  state.mail = {"smtp.example.com", "ana@example.com", "", ""};
  TFormNewRezur* note = NewNote();

  ClickMail(note);
  TFormAskSendMail* whole = OpenedWindow(note);
  ASSERT_NE(whole, nullptr);
  EXPECT_TRUE(whole->isVisible());
  EXPECT_EQ(test::Child<QLineEdit>(whole, "EditAsunto")->text(), "Rezur Zelvano: Compras");
  EXPECT_EQ(Memo(*whole, "MemoTexto")->toPlainText(), "Pan\nLeche");
  whole->close();
  // close leaves the window for deferred deletion; delivering DeferredDelete events now destroys
  // it, so findChild no longer finds it.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(OpenedWindow(note), nullptr) << "destroyed when it closes";

  auto* memo = test::NoteEditor(note);
  QTextCursor cursor = memo->textCursor();
  // The editor holds "Pan\nLeche": positions 2 to 6 cover 'n', the newline, 'L' and 'e', giving
  // "n\nLe" as the mail text.
  cursor.setPosition(2);
  cursor.setPosition(6, QTextCursor::KeepAnchor);
  memo->setTextCursor(cursor);
  ClickMail(note);
  ASSERT_NE(OpenedWindow(note), nullptr);
  EXPECT_EQ(Memo(*OpenedWindow(note), "MemoTexto")->toPlainText(), "n\nLe");
}

}  // namespace
}  // namespace rz
