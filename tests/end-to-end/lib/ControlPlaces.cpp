// Where the program's controls stand in their window, taken from the layout
// code the program itself builds them with, so that the end-to-end tests can
// reach each one with real X input. Prints one line per control,
// "NAME X Y", its centre in the window's coordinates.
//
//   control_places toolbar              both launcher buttons, the date strip shown
//   control_places note DPI WIDTH HEIGHT  a note of that size, its button column out
//   control_places preview WIDTH HEIGHT   Qt's print preview of that size: its print
//                                         button, and first the toolbar's overflow
//                                         button when the print button is behind it
//   control_places mail WIDTH HEIGHT      the send-mail window of that size: its
//                                         attach button
#include <QApplication>
#include <QMainWindow>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>

#include "ui/app/ToolbarLayout.h"
#include "ui/mail/TFormAskSendMail.h"
#include "ui/notes/CaptionButtons.h"
#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/NoteLayout.h"

namespace {

// The painted buttons, which are no widgets of their own.
constexpr const char* kColumnButtons[] = {
    "SpeedButton2", "BtnTitulo",   "BtnFont",         "BtnAlarma",      "HighButtonColorDefecto",
    "Btncolor",     "BtnFecha",    "BtnOpenOnlyCalen", "SpeedButton1",  "BtnCopiar",
    "BtnPegar",     "BtnCortar",   "BtnUndo",         "Btnsort",        "BtnPrint",
    "BtnAbirFichero", "BtnGuardarFichero", "BtnCorreo"};
constexpr const char* kCaptionButtons[] = {"BtnCerrar", "BtnMaxMin"};

void Print(QTextStream& out, const QString& name, QPoint centre) {
  out << name << ' ' << centre.x() << ' ' << centre.y() << '\n';
}

int Toolbar(QTextStream& out) {
  QWidget toolbar;
  rz::ToolbarLayout layout(toolbar);
  layout.ShowLauncherButtons(true, true);
  layout.FitWidth();
  layout.ShowDateStrip(true);
  for (const QToolButton* button : toolbar.findChildren<QToolButton*>())
    Print(out, button->objectName(), button->mapTo(&toolbar, button->rect().center()));
  return 0;
}

int Note(QTextStream& out, double dpi, int width, int height) {
  QWidget note;
  note.resize(width, height);
  rz::NoteLayout layout(note, rz::DesignScale(dpi));
  rz::NoteButtonColumn& column = layout.Column();
  column.show();
  layout.Align();
  for (const char* name : kColumnButtons) {
    const QPoint centre = column.ButtonCenter(name);
    if (centre.x() < 0) return std::fprintf(stderr, "control_places: no button %s\n", name), 1;
    Print(out, QString::fromLatin1(name), column.mapTo(&note, centre));
  }
  const rz::CaptionButtons& caption = layout.ClosePanel();
  for (const char* name : kCaptionButtons)
    Print(out, QString::fromLatin1(name), caption.mapTo(&note, caption.ButtonCenter(name)));
  return 0;
}

// The preview is Qt's own: its print button is the last of its toolbar, and
// a preview too narrow for the whole toolbar shows it only once the overflow
// button has opened the toolbar's second row.
int Preview(QTextStream& out, int width, int height) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer);
  preview.resize(width, height);
  preview.show();
  QApplication::processEvents();
  // The program's preview slides its second row open; this one opens it at once.
  preview.findChild<QMainWindow*>()->setAnimated(false);
  auto* toolbar = preview.findChild<QToolBar*>();
  QWidget* print = toolbar->widgetForAction(toolbar->actions().last());
  if (!print->isVisible()) {
    auto* overflow = toolbar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    Print(out, QStringLiteral("Overflow"), overflow->mapTo(&preview, overflow->rect().center()));
    overflow->click();
    QApplication::processEvents();
  }
  Print(out, QStringLiteral("Print"), print->mapTo(&preview, print->rect().center()));
  return 0;
}

int Mail(QTextStream& out, int width, int height) {
  rz::TFormAskSendMail send(rz::MailSettings{}, nullptr);
  send.resize(width, height);
  send.show();
  QApplication::processEvents();
  auto* attach = send.findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
  Print(out, QStringLiteral("Adjuntar"), attach->mapTo(&send, attach->rect().center()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTextStream out(stdout);
  const QStringList args = app.arguments();
  if (args.size() == 2 && args[1] == QLatin1String("toolbar")) return Toolbar(out);
  if (args.size() == 5 && args[1] == QLatin1String("note"))
    return Note(out, args[2].toDouble(), args[3].toInt(), args[4].toInt());
  if (args.size() == 4 && args[1] == QLatin1String("preview"))
    return Preview(out, args[2].toInt(), args[3].toInt());
  if (args.size() == 4 && args[1] == QLatin1String("mail"))
    return Mail(out, args[2].toInt(), args[3].toInt());
  std::fprintf(stderr,
               "usage: control_places toolbar | note DPI WIDTH HEIGHT | preview WIDTH HEIGHT"
               " | mail WIDTH HEIGHT\n");
  return 2;
}
