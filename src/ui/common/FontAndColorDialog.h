#pragma once
// The font dialog of a note's text: Qt's own font chooser with the text's
// colour chosen beside it, among the sixteen named colours (the colour the
// text has keeps its place when it is none of them). Esc and Enter anywhere
// in it cancel and accept the whole dialog. Its controls carry object names
// for tests and the tour to find.
#include <QColor>
#include <QDialog>
#include <QFont>

class QComboBox;
class QDialogButtonBox;
class QFontDialog;
class QLabel;

namespace rz {

struct ColoredFont;

class FontAndColorDialog : public QDialog {
  Q_OBJECT

 public:
  FontAndColorDialog(const ColoredFont& initial, QWidget* parent);

  QFont SelectedFont() const;
  QColor SelectedColor() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildColorList(const QColor& initial);

  QFontDialog* FontChooser;
  QLabel* LabelColor;
  QComboBox* ComboBoxColor;
  QDialogButtonBox* Buttons;
};

}  // namespace rz
