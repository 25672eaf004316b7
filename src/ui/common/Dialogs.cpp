/*
 * Implements the real Qt dialogs behind the Dialogs interface, and the free helpers that reach
 * whichever Dialogs is current. Current returns the test replacement when Replace has set one, and
 * otherwise a single QtDialogs made on first use. Every dialog here runs through ExecOver, which
 * closes any pop-up left open after the modal loop and gives the keyboard back to the window that
 * was active before it. Choices come back as optional values, empty when the dialog is cancelled
 * or nothing was selected. ReportError writes to standard error instead of showing a box when the
 * run is unattended.
 */
#include "ui/common/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <cstdio>

#include "ui/common/FontAndColorDialog.h"

namespace rz {
namespace {

// Set by Replace and read by Current on each call; nullptr means the real dialogs. It is never
// deleted here, so whoever sets it must keep it alive while it is set.
Dialogs* replacement = nullptr;

// Runs a dialog's own loop, then gives the keyboard back to the window that
// had it: without a window manager nobody else does, and keys would go to
// whichever window is under the pointer. A pop-up the dialog leaves open goes
// too (Qt closes every pop-up when a dialog opens, so it can only be the
// dialog's): the file dialog's completion list can open after Enter has closed
// the dialog, and it would hang on the screen, holding the pointer, until a
// click anywhere closed it and went nowhere else.
int ExecOver(QDialog& dialog) {
  // Kept as a guarded pointer: if that window is destroyed while the dialog runs, the pointer
  // becomes null and is not touched afterwards.
  const QPointer<QWidget> active = QApplication::activeWindow();
  const int result = dialog.exec();
  if (QWidget* left = QApplication::activePopupWidget()) left->close();
  // A window hidden in the meantime is left alone rather than activated.
  if (active && active->isVisible()) active->activateWindow();
  return result;
}

// Shared by AskOkCancel and AskOkCancelAt; an empty topLeft leaves placing the box to Qt. The
// answer is read from clickedButton, so anything but a click on OK gives false, Esc and closing
// the box included.
bool RunOkCancel(const QString& text, const QString& caption, std::optional<QPoint> topLeft,
                 QWidget* parent) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
  if (topLeft) box.move(*topLeft);  // a moved box is not centred again when shown
  ExecOver(box);
  return box.clickedButton() == ok;
}

}  // namespace

Dialogs& Dialogs::Current() {
  // A function-local static, built on the first call and shared by every later one.
  static QtDialogs real;
  return replacement ? *replacement : real;
}

void Dialogs::Replace(Dialogs* dialogs) { replacement = dialogs; }

void QtDialogs::ShowMessageBox(const QString& text, MessageType type, QWidget* parent) {
  // Picks the icon and the caption together. Any type other than Warning and Error falls to the
  // default case.
  const auto [icon, caption] = [type] {
    switch (type) {
      case MessageType::Warning:
        return std::pair{QMessageBox::Warning, QStringLiteral("Warning")};
      case MessageType::Error:
        return std::pair{QMessageBox::Critical, QStringLiteral("Error")};
      default:
        return std::pair{QMessageBox::Information, QStringLiteral("Information")};
    }
  }();
  // With NoButton and a single added button, the box offers exactly one OK button.
  QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  ExecOver(box);
}

bool QtDialogs::AskYesNo(const QString& text, QWidget* parent) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text, QMessageBox::NoButton,
                  parent);
  // The pointer is kept to tell Yes from every other way out: No, Esc and closing the box all give
  // false.
  QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
  box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
  ExecOver(box);
  return box.clickedButton() == yes;
}

bool QtDialogs::AskOkCancel(const QString& text, const QString& caption, QWidget* parent) {
  return RunOkCancel(text, caption, std::nullopt, parent);
}

bool QtDialogs::AskOkCancelAt(const QString& text, const QString& caption, QPoint topLeft,
                              QWidget* parent) {
  return RunOkCancel(text, caption, topLeft, parent);
}

Answer QtDialogs::AskYesNoCancel(const QString& text, QWidget* parent) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text, QMessageBox::NoButton,
                  parent);
  QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
  // Cancel becomes the escape button, so Esc and closing the box click it. Any click other than
  // Yes or No ends as Cancel.
  box.setEscapeButton(box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole));
  ExecOver(box);
  if (box.clickedButton() == yes) return Answer::Yes;
  return box.clickedButton() == no ? Answer::No : Answer::Cancel;
}

// Qt's own dialog, since it lets a new folder be typed and created.
std::optional<QString> QtDialogs::ChooseDirectory(const QString& initial, QWidget* parent) {
  QFileDialog dialog(parent, QStringLiteral("Seleccione carpeta"), initial);
  dialog.setFileMode(QFileDialog::Directory);
  // ShowDirsOnly hides files in the listing. Unlike the file choosers below, the chosen path is
  // returned as Qt gives it, not made absolute.
  dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  // An accepted dialog with an empty selection counts as cancelled.
  if (ExecOver(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::ChooseOpenFile(const QString& title, const QString& initialFile,
                                                 const QString& filters, QWidget* parent) {
  QFileDialog dialog(parent, title, initialFile, filters);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (ExecOver(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  // absoluteFilePath resolves a relative result against the process's current folder.
  return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

std::optional<QString> QtDialogs::ChooseSaveFile(const QString& title, const QString& initialFile,
                                                 const QString& filters,
                                                 const QString& defaultSuffix, QWidget* parent) {
  QFileDialog dialog(parent, title, initialFile, filters);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The overwrite question is left to the caller. Qt adds the default suffix to a name typed
  // without one, e.g. "notas" with suffix "txt" gives notas.txt.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDefaultSuffix(defaultSuffix);
  if (ExecOver(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

std::optional<QString> QtDialogs::InputBox(const QString& caption, const QString& prompt,
                                           const QString& initial, QWidget* parent) {
  QInputDialog dialog(parent);
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  dialog.setTextValue(initial);
  // Only Accepted counts. Accepting with the text emptied returns an empty string, not nothing.
  if (ExecOver(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

std::optional<ColoredFont> QtDialogs::ChooseFont(const ColoredFont& initial, QWidget* parent) {
  FontAndColorDialog dialog(initial, parent);
  if (ExecOver(dialog) != QDialog::Accepted) return std::nullopt;
  // Font and colour are read after the loop ends, from the dialog still alive on the stack.
  return ColoredFont{dialog.SelectedFont(), dialog.SelectedColor()};
}

std::optional<QColor> QtDialogs::ChooseColor(const QColor& initial, QWidget* parent) {
  QColorDialog dialog(initial, parent);
  if (ExecOver(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

// The free helpers go through Current, so a test's replacement answers them too.
void ShowMessageBox(const QString& text, MessageType type, QWidget* parent) {
  Dialogs::Current().ShowMessageBox(text, type, parent);
}

// When unattended, one line goes to stderr in the local 8-bit encoding, after a program-name
// prefix; otherwise an Error box appears with no parent.
void ReportError(const QString& text, bool unattended) {
  if (unattended)
    std::fprintf(stderr, "Rezur Zelvano: %s\n", text.toLocal8Bit().constData());
  else
    ShowMessageBox(text, MessageType::Error);
}

bool AskYesNo(const QString& text, QWidget* parent) {
  return Dialogs::Current().AskYesNo(text, parent);
}

}  // namespace rz
