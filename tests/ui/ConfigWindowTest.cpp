/*
 * Drives the configuration window and the help window of the main toolbar form through their named
 * child widgets, on a fixed 1024x768 test screen, with a scratch folder for the options file and
 * scripted message boxes. Each test may write rezur.OPC, then builds the state and main form with
 * Start and opens the window with OpenConfig. It then clicks, types and presses buttons by object
 * name. Results are read from three places: the bytes of the options file, the fields of the
 * shared AppState, and what the main form and its notes show. BitBtn1 applies and stores; BitBtn2
 * and the close box are expected to leave all of these untouched.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>

#include <filesystem>

#include "support/Children.h"
#include "support/MouseEvents.h"
#include "support/ScopedConfigHome.h"
#include "support/ScopedDateSettings.h"
#include "support/ScriptedDialogs.h"
#include "support/StoredNotes.h"
#include "support/TempDir.h"
#include "ui/app/TFormMain.h"
#include "ui/common/Screen.h"
#include "ui/config/TFormAyuda.h"
#include "ui/config/TFormCFG.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

using test::Child;
using test::ReadBytes;
using test::WriteBytes;

// Every start key with its default value, in stored order and with CRLF line ends; tests append it
// after the mail section to compare the whole options file byte for byte.
const std::string kDefaultStartKeys =
    "[INICIO]\r\nABRIRPOSIT=S\r\nABRIRPOSITDELDIA=S\r\nATRACCION=S\r\nCAMPO=100\r\n"
    "MOSTRARAYUDA=S\r\nBOTONESVISIBLES=S\r\nFECHAVISIBLE=S\r\nACTIVAREXES=S\r\n"
    "ACTIVARFOLDERS=S\r\nACTIVARMENUAUTO=N\r\n";

class ConfigWindowTest : public ::testing::Test {
 protected:
  ConfigWindowTest() { SetTestScreenSize(QSize(1024, 768)); }
  // The form is destroyed before the test screen size is cleared, so its teardown still runs under
  // the same screen it was built for.
  ~ConfigWindowTest() override {
    form.reset();
    SetTestScreenSize(std::nullopt);
  }

  // One file holds both the [INICIO] start keys and the [MAILOUT] mail settings.
  std::string Options() const { return dir.File("rezur.OPC"); }
  // The old form is destroyed before its AppState is replaced, since the form was built on a
  // reference to that state; waiting for the stored notes lets each test start from a settled
  // form.
  TFormMain& Start() {
    form.reset();
    state = std::make_unique<AppState>(dir.File("rezur"));
    form = std::make_unique<TFormMain>(*state);
    EXPECT_TRUE(test::WaitForStoredNotes(form->Notes()));
    return *form;
  }
  // Opens the window through the toolbar's BtnCopiright button and finds it as a child of the
  // form; on failure it records failed expectations and returns null.
  TFormCFG* OpenConfig() {
    Child<QToolButton>(form.get(), "BtnCopiright")->click();
    auto* window = form->findChild<TFormCFG*>();
    EXPECT_NE(window, nullptr);
    EXPECT_TRUE(window && window->isVisible());
    return window;
  }
  QCheckBox* Check(TFormCFG* window, const char* name) { return Child<QCheckBox>(window, name); }
  QLineEdit* Edit(TFormCFG* window, const char* name) { return Child<QLineEdit>(window, name); }
  // Deferred deletions are flushed after the click, so a window that closed itself is really gone
  // and findChild on the form no longer returns it.
  void Press(TFormCFG* window, const char* button) {
    Child<QPushButton>(window, button)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Sends a synthetic tooltip event at (2,2) inside the widget and reports whether Qt showed a
  // tooltip; hiding it before and after keeps one check from leaking into the next.
  bool TooltipShows(QWidget* widget) {
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(widget, &event);
    const bool shown = QToolTip::isVisible();
    QToolTip::hideText();
    return shown;
  }

  // Destruction runs in reverse of this order, so form and state go before the folder, config home
  // and date settings are restored.
  test::ScopedDateSettings settings;
  test::ScopedConfigHome configHome;
  test::TempDir dir;
  // Records the text of each message box in shown instead of displaying it.
  test::ScriptedDialogs dialogs;
  std::unique_ptr<AppState> state;
  std::unique_ptr<TFormMain> form;
};

// The file turns opening and snapping off, sets margin 40 and turns auto menus on; the window must
// show each value and hide the controls that depend on an unchecked box.
TEST_F(ConfigWindowTest, OpensOnGeneralWithTheOptionsAndMailSettingsInForce) {
  WriteBytes(Options(),
             "[INICIO]\r\nABRIRPOSIT=N\r\nATRACCION=N\r\nCAMPO=40\r\nACTIVARMENUAUTO=S\r\n"
             "[MAILOUT]\r\nHost=smtp.example\r\nEMail=ana@example\r\nName=Ana\r\nPort=587\r\n");
  Start();
  TFormCFG* window = OpenConfig();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Configurar"));
  EXPECT_EQ(Child<QTabWidget>(window, "PageControl1")->currentIndex(), 0);
  EXPECT_FALSE(Check(window, "CheckBoxAbrirRezur")->isChecked());
  EXPECT_TRUE(Check(window, "CheckBoxDelDia")->isHidden());
  EXPECT_FALSE(Check(window, "CheckBoxIman")->isChecked());
  EXPECT_TRUE(Edit(window, "EditMargenPixels")->isHidden());
  EXPECT_TRUE(Child<QLabel>(window, "Label1")->isHidden());
  EXPECT_EQ(Edit(window, "EditMargenPixels")->text(), QStringLiteral("40"));
  EXPECT_TRUE(Check(window, "CheckBoxMenuAuto")->isChecked());
  EXPECT_FALSE(Check(window, "CheckBoxRun")->isChecked());
  EXPECT_EQ(Edit(window, "EditMailOutHost")->text(), QStringLiteral("smtp.example"));
  EXPECT_EQ(Edit(window, "EditEMail")->text(), QStringLiteral("ana@example"));
  EXPECT_EQ(Edit(window, "EditPort")->text(), QStringLiteral("587"));
  // The stored Name is read, but its edit is not shown.
  EXPECT_TRUE(Edit(window, "EditName")->isHidden());
  EXPECT_EQ(Child<QLabel>(window, "LabelUrl")->text(),
            QStringLiteral("https://rezur-zelvano.example/"));

  // The dependent controls follow their check boxes at once.
  Check(window, "CheckBoxAbrirRezur")->click();
  EXPECT_FALSE(Check(window, "CheckBoxDelDia")->isHidden());
  Check(window, "CheckBoxIman")->click();
  EXPECT_FALSE(Edit(window, "EditMargenPixels")->isHidden());
  EXPECT_FALSE(Child<QLabel>(window, "Label1")->isHidden());
}

// A label sized before its page reached the window took another font's width
// and cut its text ("Margen en Pixel").
TEST_F(ConfigWindowTest, EveryLabelAndCheckBoxShowsItsWholeText) {
  Start();
  TFormCFG* window = OpenConfig();
  // Snapping is turned on so the margin edit and its label are laid out and measured too.
  Check(window, "CheckBoxIman")->setChecked(true);
  for (QLabel* label : window->findChildren<QLabel*>()) {
    // A label with no text has nothing that could be cut.
    if (label->text().isEmpty()) continue;
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  }
  for (QCheckBox* box : window->findChildren<QCheckBox*>())
    EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
}

// With no options file to start from, OK writes [MAILOUT] first, with an empty Name, then the
// default start keys; the same values reach state->mail and no message appears.
TEST_F(ConfigWindowTest, OkStoresTheMailSettingsThenEveryStartKeyInOrder) {
  Start();
  TFormCFG* window = OpenConfig();
  Edit(window, "EditMailOutHost")->setText(QStringLiteral("smtp.example"));
  Edit(window, "EditPort")->setText(QStringLiteral("25"));
  Edit(window, "EditEMail")->setText(QStringLiteral("ana@example"));
  // BitBtn1 accepts; afterwards the window is no longer a child of the form.
  Press(window, "BitBtn1");
  EXPECT_EQ(form->findChild<TFormCFG*>(), nullptr);
  EXPECT_EQ(ReadBytes(Options()),
            "[MAILOUT]\r\nHost=smtp.example\r\nEMail=ana@example\r\nName=\r\nPort=25\r\n" +
                kDefaultStartKeys);
  EXPECT_EQ(state->mail.host, "smtp.example");
  EXPECT_EQ(state->mail.address, "ana@example");
  EXPECT_EQ(state->mail.port, "25");
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(ConfigWindowTest, CancelAndTheCloseBoxStoreNothing) {
  Start();
  // Runs once with BitBtn2 and once with the close box; each time an edited host and two clicked
  // boxes must leave no options file, no autostart file and the date strip still shown.
  for (const bool closeBox : {false, true}) {
    TFormCFG* window = OpenConfig();
    Edit(window, "EditMailOutHost")->setText(QStringLiteral("smtp.example"));
    Check(window, "CheckBoxFechaVisible")->click();
    Check(window, "CheckBoxRun")->click();
    if (closeBox) {
      window->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
      Press(window, "BitBtn2");
    }
    EXPECT_EQ(form->findChild<TFormCFG*>(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Options()));
    EXPECT_FALSE(std::filesystem::exists(configHome.AutostartFile()));
    EXPECT_TRUE(form->DateVisible());
    EXPECT_EQ(state->mail.host, "");
  }
}

// The margin text is validated only while snapping is on: empty, non-digit, negative and
// space-padded text are refused. 0 is accepted and stored as 100, the default. With snapping off,
// any text passes and the 60 already on disk is kept.
TEST_F(ConfigWindowTest, TheMarginIsCheckedOnlyWhileSnappingIsOn) {
  const struct {
    bool snapping;
    const char* text;
    bool accepted;
    int margin;
  } cases[] = {
      {true, "", false, 0},     {true, "12a", false, 0}, {true, "-5", false, 0},
      {true, " 7", false, 0},   {true, "0", true, 100},  {true, "250", true, 250},
      {false, "abc", true, 60}, {false, "", true, 60},
  };
  for (const auto& c : cases) {
    // Start reads CAMPO=30; the file is rewritten with 60 before the window opens.
    WriteBytes(Options(), "[INICIO]\r\nCAMPO=30\r\n");
    Start();
    // A value edited by hand since the start is what the window works from.
    WriteBytes(Options(), "[INICIO]\r\nCAMPO=60\r\n");
    dialogs.shown.clear();
    TFormCFG* window = OpenConfig();
    // Snapping defaults to on when ATRACCION is absent, so this click turns it off.
    if (!c.snapping) Check(window, "CheckBoxIman")->click();
    Edit(window, "EditMargenPixels")->setText(QString::fromLatin1(c.text));
    Press(window, "BitBtn1");
    if (!c.accepted) {
      EXPECT_EQ(dialogs.shown,
                QStringList{QStringLiteral("El valor de Margen en Pixels no es correcto")})
          << c.text;
      EXPECT_EQ(form->findChild<TFormCFG*>(), window) << c.text;
      // A refused value writes nothing: the file still holds the hand-edited 60.
      EXPECT_EQ(ReadBytes(Options()), "[INICIO]\r\nCAMPO=60\r\n") << c.text;
      continue;
    }
    EXPECT_TRUE(dialogs.shown.isEmpty()) << c.text;
    EXPECT_EQ(state->options.edgeMargin, c.margin) << c.text;
    // Only the CAMPO line is looked for; the rest of the file is not compared here.
    EXPECT_NE(ReadBytes(Options()).find("CAMPO=" + std::to_string(c.margin) + "\r\n"),
              std::string::npos)
        << c.text;
  }
}

TEST_F(ConfigWindowTest, EveryGeneralOptionTakesEffectAtOnce) {
  // Note A stored at 300,300; with every option at its default, the toolbar is 158x48 and the note
  // shows its button column.
  WriteBytes(dir.File("rezur.INI"), "[A]\r\nPOSX=300\r\nPOSY=300\r\n");
  Start();
  TFormNewRezur* note = &form->Notes().ShowableWindow("A");
  ASSERT_TRUE(note->IsButtonColumnShown());
  ASSERT_EQ(form->size(), QSize(158, 48));
  auto* nuevo = Child<QToolButton>(form.get(), "BtnNuevo");
  ASSERT_TRUE(TooltipShows(nuevo));

  TFormCFG* window = OpenConfig();
  // Each click flips one box from its default; CheckBoxMenuAuto goes from off to on, the others
  // from on to off.
  for (const char* name :
       {"CheckBoxAbrirRezur", "CheckBoxIman", "CheckBoxBtnVisibles", "CheckBoxFechaVisible",
        "CheckBoxAyuda", "CheckBoxExec", "CheckBoxMenuAuto"})
    Check(window, name)->click();
  Press(window, "BitBtn1");
  EXPECT_EQ(form->size(), QSize(139, 36));  // no date strip, the folders button alone
  // With BtnExec hidden, BtnExplorer is placed at x 118.
  EXPECT_EQ(Child<QToolButton>(form.get(), "BtnExplorer")->x(), 118);
  EXPECT_TRUE(Child<QToolButton>(form.get(), "BtnExec")->isHidden());
  EXPECT_FALSE(note->IsButtonColumnShown());
  EXPECT_FALSE(TooltipShows(nuevo));
  EXPECT_FALSE(state->options.openAtStart);
  EXPECT_TRUE(state->options.openTodayOnly);  // hidden, still stored as it was
  EXPECT_FALSE(state->options.edgeAttraction);
  EXPECT_TRUE(state->options.autoMenus);
  EXPECT_EQ(ReadBytes(Options()),
            "[MAILOUT]\r\nHost=\r\nEMail=\r\nName=\r\nPort=\r\n"
            "[INICIO]\r\nABRIRPOSIT=N\r\nABRIRPOSITDELDIA=S\r\nATRACCION=N\r\nCAMPO=100\r\n"
            "MOSTRARAYUDA=N\r\nBOTONESVISIBLES=N\r\nFECHAVISIBLE=N\r\nACTIVAREXES=N\r\n"
            "ACTIVARFOLDERS=S\r\nACTIVARMENUAUTO=S\r\n");

  // And back: the window shows what is in force and undoes it as quickly.
  window = OpenConfig();
  // Among these five, only the folders box starts checked; clicking all five swaps which of the
  // two buttons is shown and brings back the button column, the date strip and the tooltips.
  for (const char* name : {"CheckBoxBtnVisibles", "CheckBoxFechaVisible", "CheckBoxAyuda",
                           "CheckBoxExec", "CheckBoxFolders"}) {
    EXPECT_EQ(Check(window, name)->isChecked(), std::string(name) == "CheckBoxFolders") << name;
    Check(window, name)->click();
  }
  Press(window, "BitBtn1");
  EXPECT_EQ(form->size(), QSize(139, 48));  // the date strip, the programs button alone
  EXPECT_FALSE(Child<QToolButton>(form.get(), "BtnExec")->isHidden());
  EXPECT_TRUE(Child<QToolButton>(form.get(), "BtnExplorer")->isHidden());
  EXPECT_TRUE(note->IsButtonColumnShown());
  EXPECT_TRUE(TooltipShows(nuevo));
}

// Checking CheckBoxRun writes an autostart entry in the scoped config home whose Exec line quotes
// the running executable's path; unchecking it later removes the file.
TEST_F(ConfigWindowTest, StartingWithTheSessionIsWrittenAndRemoved) {
  Start();
  TFormCFG* window = OpenConfig();
  Check(window, "CheckBoxRun")->click();
  Press(window, "BitBtn1");
  const std::string entry = ReadBytes(configHome.AutostartFile());
  EXPECT_NE(entry.find("Exec=\"" + QCoreApplication::applicationFilePath().toStdString() + "\"\n"),
            std::string::npos)
      << entry;

  window = OpenConfig();
  // The box is read back from the entry just written, not from the options file.
  EXPECT_TRUE(Check(window, "CheckBoxRun")->isChecked());
  Check(window, "CheckBoxRun")->click();
  Press(window, "BitBtn1");
  EXPECT_FALSE(std::filesystem::exists(configHome.AutostartFile()));
}

TEST_F(ConfigWindowTest, AMailSettingThatCannotBeWrittenKeepsTheWindowOpen) {
  Start();
  // The write then fails, and the test expects the whole OK to fail with it.
  std::filesystem::create_directory(Options());  // a folder where the file should be
  TFormCFG* window = OpenConfig();
  Check(window, "CheckBoxFechaVisible")->click();
  Press(window, "BitBtn1");
  // Exactly one message, naming the options file; the window stays open and the date strip change
  // is not applied.
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_TRUE(dialogs.shown[0].contains(QStringLiteral("rezur.OPC")))
      << dialogs.shown[0].toStdString();
  EXPECT_EQ(form->findChild<TFormCFG*>(), window);
  EXPECT_TRUE(form->DateVisible());  // nothing took effect
}

// Receives what the desktop's opener would be given.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // Every URL handed to Open, in arrival order.
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened << url; }
};

class WebLinkTest : public ConfigWindowTest {
 protected:
  // Routes https URLs opened through QDesktopServices to the catcher's Open slot, so no browser
  // starts; the destructor removes the handler so later tests get the default behaviour back.
  WebLinkTest() { QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open"); }
  ~WebLinkTest() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
  UrlCatcher catcher;
};

// LabelUrl in the configuration window and then in the help window must each hand the same address
// to the handler, with no message shown.
TEST_F(WebLinkTest, BothLinkLabelsHandTheAddressToTheDesktopOpener) {
  Start();
  TFormCFG* config = OpenConfig();
  auto* link = Child<QLabel>(config, "LabelUrl");
  test::Click(link, link->mapToGlobal(QPoint(3, 3)));
  Press(config, "BitBtn2");

  Child<QToolButton>(form.get(), "BtnAyuda")->click();
  auto* help = form->findChild<TFormAyuda*>();
  ASSERT_NE(help, nullptr);
  link = Child<QLabel>(help, "LabelUrl");
  test::Click(link, link->mapToGlobal(QPoint(3, 3)));
  EXPECT_EQ(catcher.opened, (QList<QUrl>{QUrl(QStringLiteral("https://rezur-zelvano.example/")),
                                         QUrl(QStringLiteral("https://rezur-zelvano.example/"))}));
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(ConfigWindowTest, HelpWindowShowsThreePicturesAndOpensOnTheFirst) {
  Start();
  // Opened twice: each time the help window must be 737x584 and on its first tab, with three tabs
  // each holding a 700x503 picture.
  for (int round = 0; round < 2; ++round) {
    Child<QToolButton>(form.get(), "BtnAyuda")->click();
    // QPointer turns null once the window is deleted, which is how the closing is checked.
    QPointer<TFormAyuda> help = form->findChild<TFormAyuda*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->size(), QSize(737, 584));
    auto* pages = Child<QTabWidget>(help, "PageControl1");
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->currentIndex(), 0);
    for (int n = 0; n < 3; ++n) {
      EXPECT_EQ(pages->tabText(n), QStringLiteral("P\u00E1g %1").arg(n + 1));
      auto* image = Child<QLabel>(help, QStringLiteral("Image%1").arg(n + 1).toLatin1().data());
      EXPECT_EQ(image->pixmap().size(), QSize(700, 503)) << n;
    }
    EXPECT_EQ(Child<QLabel>(help, "LabelVersion")->text(), QStringLiteral("Versi\u00F3n:  2.5"));
    // Leaving the third tab current checks that the next opening starts again on the first.
    pages->setCurrentIndex(2);
    Child<QPushButton>(help, "BitBtn1")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());
  }
}

}  // namespace
}  // namespace rz

#include "ConfigWindowTest.moc"
