// Rezur Zelvano: sticky notes on the desktop.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTranslator>

#include "core/dates/DateSettings.h"
#include "core/dates/Utildate.h"
#include "platform/DataLocation.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "ui/app/RezurApplication.h"
#include "ui/app/TFormMain.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/TextCodec.h"

namespace {

// Another session may run the program from the same folder (a network share,
// a USB stick): both go on, each saving only what it changed.
void WarnOfOtherCopies(rz::AppState& state) {
  for (const rz::CopyOwner& other : state.copy.OtherCopies())
    state.startMessages.push_back(
        {QStringLiteral("Otra copia de Rezur Zelvano est\u00E1 usando estas mismas notas en el "
                        "equipo \"%1\" (proceso %2).\nCada copia guarda lo que cambia; si las dos "
                        "cambian lo mismo de una nota, queda lo \u00FAltimo que se guarde.")
             .arg(QString::fromStdString(other.host), QString::fromStdString(other.process)),
         rz::MessageType::Warning});
}

// What the notes held when a run (this copy's or another's on the same folder)
// ended without a close goes back into the notes file; a journal far too large
// is set aside instead.
void ReplayJournals(rz::AppState& state) {
  const auto setAside = [&state](const std::string& journal, const std::string& aside) {
    state.startMessages.push_back(
        {QStringLiteral("El diario de recuperaci\u00F3n de las notas %1 es demasiado grande "
                        "para ser de Rezur Zelvano: no se ha recuperado, y se ha apartado sin "
                        "borrarlo como %2.")
             .arg(QString::fromStdString(journal), QString::fromStdString(aside)),
         rz::MessageType::Warning});
  };
  try {
    state.copy.RecoverEndedCopies(setAside);
  } catch (const std::exception& e) {
    state.startMessages.push_back({QStringLiteral("No se pueden recuperar las notas del diario de "
                                                  "recuperaci\u00F3n; se intentar\u00E1 de nuevo "
                                                  "en el pr\u00F3ximo inicio:\n") +
                                       rz::ErrorText(e),
                                   rz::MessageType::Warning});
  }
}

// A password change killed before its record was written left notes under
// the new password: they go back under the stored one. Nothing is done when
// the stored password cannot be known.
void FinishPasswordChange(rz::AppState& state) {
  const std::uint16_t password = state.password.PasswordForTexts();
  if (!state.store.ReadProblems().empty() || password == rz::kUnknownPassword) return;
  try {
    const std::size_t notes = state.store.RescrambleToPassword(password);
    if (notes == 0) return;
    state.startMessages.push_back(
        {QStringLiteral("Un cambio de password no lleg\u00F3 a terminar: sigue valiendo la "
                        "password anterior, y %1 notas encriptadas se han vuelto a guardar con "
                        "ella.")
             .arg(notes),
         rz::MessageType::Information});
  } catch (const std::exception& e) {
    state.startMessages.push_back(
        {QStringLiteral("Algunas notas encriptadas no se abren con la password guardada y no se "
                        "han podido guardar de nuevo con ella; se intentar\u00E1 en el "
                        "pr\u00F3ximo inicio:\n") +
             rz::ErrorText(e),
         rz::MessageType::Warning});
  }
}

// What the last run left half done is set right before any note is read.
void RecoverLastRun(rz::AppState& state) {
  ReplayJournals(state);
  FinishPasswordChange(state);
}

}  // namespace

int main(int argc, char** argv) {
  // Before any window: Spanish date names and the user's date forms with a four-digit year.
  rz::InstallSpanishDateNames();
  rz::InstallLocaleDateSettings();

  rz::RezurApplication app(argc, argv);  // the command line is not used
  QApplication::setApplicationName(QStringLiteral("Rezur Zelvano "));
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt's own dialogs (font, colour, input box) speak Spanish like the rest.
  QTranslator qtSpanish;
  if (qtSpanish.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtSpanish);

  rz::SingleInstance instance;
  if (!instance.TryAcquire()) {
    rz::ShowMessageBox(
        QStringLiteral("Rezur Zelvano, ya se est\u00E1 ejecutando en esta m\u00E1quina"),
        rz::MessageType::Warning);
    return 0;
  }

  // Caught from here on: a signal during the start waits for the event loop.
  rz::TerminationSignals terminationSignals;
  if (!terminationSignals.IsActive())
    rz::ShowMessageBox(
        QStringLiteral(
            "No se pueden atender las se\u00F1ales de cierre (SIGTERM, SIGHUP, SIGINT):\n") +
            QString::fromStdString(terminationSignals.SetupError()) +
            QStringLiteral("\nSi la sesi\u00F3n termina, las notas no se guardar\u00E1n: cierre "
                           "Rezur Zelvano desde su men\u00FA antes de salir."),
        rz::MessageType::Warning);
  const rz::AppPaths paths = rz::LocateDataFiles();
  rz::AppState state(paths.BasePath());
  WarnOfOtherCopies(state);
  state.store.RemoveLeftoverTempFiles();
  RecoverLastRun(state);
  rz::TFormMain formMain(state);

  QObject::connect(&terminationSignals, &rz::TerminationSignals::terminationRequested, &formMain,
                   &rz::TFormMain::EndSession);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &formMain,
                   [&formMain](QSessionManager&) { formMain.EndSession(); });
  const int status = QApplication::exec();
  if (status == 0) state.copy.Release();  // everything saved, the journal gone
  return status;
}
