#pragma once
// The toolbar's controls, created and placed: the top strip with the caption
// and the key, configuration, help and close buttons, the date strip shown on
// demand, and the row of command buttons. The layout sizes the toolbar to the
// launcher buttons shown and to the date strip; the toolbar gives the buttons
// their behaviour. The controls carry their designed names as object names,
// for tests to find.
#include <QString>

#include "core/options/ColorText.h"

class QFrame;
class QLabel;
class QToolButton;
class QWidget;

namespace rz {

class ToolbarLayout {
 public:
  // The controls are children of toolbar, which owns them.
  explicit ToolbarLayout(QWidget& toolbar);

  // The strips the toolbar is dragged by.
  QWidget& TopStrip() const;
  QWidget& DateStrip() const;

  QToolButton& KeyButton() const { return *BtnKey; }
  QToolButton& ConfigButton() const { return *BtnCopiright; }
  QToolButton& HelpButton() const { return *BtnAyuda; }
  QToolButton& CloseButton() const { return *BtnCerrar; }
  QToolButton& NewButton() const { return *BtnNuevo; }
  QToolButton& LastUsedButton() const { return *BtnMostrarUltimo; }
  QToolButton& ShowAllButton() const { return *BtnMostrar; }
  QToolButton& HideAllButton() const { return *BtnOcultar; }
  QToolButton& DateButton() const { return *BtnFecha; }
  QToolButton& SearchButton() const { return *BtnBuscar; }
  QToolButton& ProgramsButton() const { return *BtnExec; }
  QToolButton& FoldersButton() const { return *BtnExplorer; }

  void ShowCaption(const QString& caption);
  // The top strip's colour (0x00BBGGRR), which blinks with a ringing alarm.
  void SetStripColor(TColor color);
  // The date strip between the top strip and the button row, the toolbar
  // growing or shrinking by its height.
  void ShowDateStrip(bool show);
  void ShowDate(const QString& text);
  // Hints with the number of notes; exceptCalendar picks the hint of a new note.
  void ShowNoteCount(int count, bool exceptCalendar);
  void ShowLauncherButtons(bool programs, bool folders);
  // The toolbar's width ends after the last button shown.
  void FitWidth();

 private:
  void BuildTopStrip();
  void BuildButtonRow();

  QWidget& toolbar_;

  QFrame* PanelSuperior = nullptr;
  QLabel* LabelCaption = nullptr;
  QFrame* Panel2 = nullptr;
  QToolButton* BtnKey = nullptr;
  QToolButton* BtnCopiright = nullptr;
  QToolButton* BtnAyuda = nullptr;
  QToolButton* BtnCerrar = nullptr;
  QLabel* PanelFecha = nullptr;
  QFrame* PanelBotones = nullptr;
  QToolButton* BtnNuevo = nullptr;
  QToolButton* BtnMostrarUltimo = nullptr;
  QToolButton* BtnMostrar = nullptr;
  QToolButton* BtnOcultar = nullptr;
  QToolButton* BtnFecha = nullptr;
  QToolButton* BtnBuscar = nullptr;
  QToolButton* BtnExec = nullptr;
  QToolButton* BtnExplorer = nullptr;
};

}  // namespace rz
