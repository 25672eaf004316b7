#pragma once
// The colour palette of a note's text area: 32 fixed colours, eight colours
// of the user's own kept in the options file, and the system colour dialog
// for any other. The swatches holding the current colour read "Actual".
// Laid out as designed at 120 pixels per inch and scaled to the screen; its
// controls carry their designed names as object names, for tests to find.
#include <QDialog>

#include <array>
#include <string>

#include "core/options/ColorText.h"
#include "core/options/Options.h"
#include "ui/widgets/DesignScale.h"

class QPushButton;
class QToolButton;

namespace rz {

class THighButton;

class TFormColores : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kFixedColorCount = 32;
  static constexpr int kUserColorCount = 8;
  // The fixed colours, row by row, eight to a row.
  static const std::array<TColor, kFixedColorCount> kFixedColors;

  // options keeps the user colours; they are read here, and a stored text
  // that is not a colour is reported at once.
  explicit TFormColores(OptionsFile options, QWidget* parent = nullptr);

  // Shows the palette modally on color. True when a colour was chosen:
  // color is then the choice. Otherwise color is left as it was.
  bool ExecuteColorDialog(TColor& color);

  // The colour chosen so far; it starts as the colour the palette opened on.
  TColor SelectedColor() const { return selectedColor_; }
  // Starts a choice on color, as ExecuteColorDialog does before its modal
  // loop, for a caller that runs the dialog itself.
  void SetSelectedColor(TColor color);

  // The user swatches take their stored colours.
  void LoadUserColors();
  // User swatch n (1 to 8) writes its colour to the options file at once.
  void SaveUserColor(int n);
  // "Actual" on every swatch that offers the selected colour.
  void MarkCurrentColor();

 private:
  void BuildTopRow();
  void BuildFixedRows();
  void BuildUserRow();
  THighButton* NewSwatch(QWidget* row, int left, const QString& name);

  void HighButton2Click(THighButton* swatch);
  void HighButton001MouseUp(int n, Qt::MouseButton button);
  void SpeedButton1Click();
  void Choose(TColor color);

  const DesignScale scale_;
  OptionsFile options_;
  TColor selectedColor_ = kNoteYellow;

  QWidget* Panel1;
  QToolButton* SpeedButton1;
  QPushButton* BitBtn1;
  std::array<QWidget*, 4> FixedRows{};  // Panel2 to Panel5
  QWidget* Panel6;
  std::array<THighButton*, kFixedColorCount> FixedSwatches{};  // HighButton1 to HighButton32
  std::array<THighButton*, kUserColorCount> UserSwatches{};    // HighButton001 to HighButton008
};

}  // namespace rz
