#pragma once
// Every modal question and standard dialog goes through the current Dialogs,
// so that tests can answer them without a modal loop.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

#include <optional>

class QWidget;

namespace rz {

enum class MessageType { Warning, Error, Information };
enum class Answer { Yes, No, Cancel };

// A font with the colour its text is drawn in: Qt fonts carry no colour.
struct ColoredFont {
  QFont font;
  QColor color;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // One "OK" button, caption "Warning", "Error" or "Information".
  virtual void ShowMessageBox(const QString& text, MessageType type, QWidget* parent) = 0;
  // Caption "Confirm", buttons "&Yes" and "&No"; true only for "&Yes".
  virtual bool AskYesNo(const QString& text, QWidget* parent) = 0;
  // Buttons OK and Cancel; true only for OK.
  virtual bool AskOkCancel(const QString& text, const QString& caption, QWidget* parent) = 0;
  // As AskOkCancel, with the box's top-left corner at topLeft on the screen.
  // A replacement that does not place boxes answers as AskOkCancel.
  virtual bool AskOkCancelAt(const QString& text, const QString& caption, QPoint /*topLeft*/,
                             QWidget* parent) {
    return AskOkCancel(text, caption, parent);
  }
  // Caption "Confirm", buttons Yes, No and Cancel; closing the box is Cancel.
  virtual Answer AskYesNoCancel(const QString& text, QWidget* parent) = 0;
  // A folder chooser that lets the user type a folder that does not exist
  // yet; nothing when cancelled.
  virtual std::optional<QString> ChooseDirectory(const QString& initial, QWidget* parent) = 0;
  // A file-open dialog; filters as "Name (*.a *.b);;Other (*)". The chosen
  // file's absolute path; nothing when cancelled.
  virtual std::optional<QString> ChooseOpenFile(const QString& title, const QString& initialFile,
                                                const QString& filters, QWidget* parent) = 0;
  // A file-save dialog that leaves the overwrite question to the caller;
  // defaultSuffix (without the dot) is added to a name typed without one.
  // The chosen file's absolute path; nothing when cancelled.
  virtual std::optional<QString> ChooseSaveFile(const QString& title, const QString& initialFile,
                                                const QString& filters,
                                                const QString& defaultSuffix, QWidget* parent) = 0;
  // One-line input box; nothing when cancelled.
  virtual std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                          const QString& initial, QWidget* parent) = 0;
  // The text's font and colour, chosen in one dialog; nothing when cancelled.
  virtual std::optional<ColoredFont> ChooseFont(const ColoredFont& initial, QWidget* parent) = 0;
  virtual std::optional<QColor> ChooseColor(const QColor& initial, QWidget* parent) = 0;

  static Dialogs& Current();
  // Tests put their scripted answers here; nullptr restores the real dialogs.
  static void Replace(Dialogs* dialogs);
};

// Dialogs shown with the real Qt dialogs.
class QtDialogs : public Dialogs {
 public:
  void ShowMessageBox(const QString& text, MessageType type, QWidget* parent) override;
  bool AskYesNo(const QString& text, QWidget* parent) override;
  bool AskOkCancel(const QString& text, const QString& caption, QWidget* parent) override;
  bool AskOkCancelAt(const QString& text, const QString& caption, QPoint topLeft,
                     QWidget* parent) override;
  Answer AskYesNoCancel(const QString& text, QWidget* parent) override;
  std::optional<QString> ChooseDirectory(const QString& initial, QWidget* parent) override;
  std::optional<QString> ChooseOpenFile(const QString& title, const QString& initialFile,
                                        const QString& filters, QWidget* parent) override;
  std::optional<QString> ChooseSaveFile(const QString& title, const QString& initialFile,
                                        const QString& filters, const QString& defaultSuffix,
                                        QWidget* parent) override;
  std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                  const QString& initial, QWidget* parent) override;
  std::optional<ColoredFont> ChooseFont(const ColoredFont& initial, QWidget* parent) override;
  std::optional<QColor> ChooseColor(const QColor& initial, QWidget* parent) override;
};

void ShowMessageBox(const QString& text, MessageType type, QWidget* parent = nullptr);
bool AskYesNo(const QString& text, QWidget* parent = nullptr);
// An error in a box; unattended (the end of a session, where nobody would
// answer a box), on standard error instead.
void ReportError(const QString& text, bool unattended);

}  // namespace rz
