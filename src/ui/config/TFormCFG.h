#pragma once
// The configuration window: start-up, display, launcher and mail options and
// starting with the desktop session. It checks the margin, stores the mail
// settings, hands the chosen options to the toolbar (which applies them at
// once) and then stores them; Cancel or the close box store nothing.
#include <QDialog>

#include "core/options/Options.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace rz {

struct AppState;
class MakerLink;

class TFormCFG : public QDialog {
  Q_OBJECT

 public:
  TFormCFG(AppState& state, QWidget* parent);

 signals:
  // OK with valid fields: the options to apply before they are written.
  void optionsChosen(const rz::StartOptions& options);

 private:
  QWidget* PanelBotones = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QCheckBox* CheckBoxAbrirRezur = nullptr;
  QCheckBox* CheckBoxDelDia = nullptr;
  QCheckBox* CheckBoxIman = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* EditMargenPixels = nullptr;
  QCheckBox* CheckBoxBtnVisibles = nullptr;
  QCheckBox* CheckBoxFechaVisible = nullptr;
  QCheckBox* CheckBoxAyuda = nullptr;
  QCheckBox* CheckBoxExec = nullptr;
  QCheckBox* CheckBoxFolders = nullptr;
  QCheckBox* CheckBoxMenuAuto = nullptr;
  QCheckBox* CheckBoxRun = nullptr;
  MakerLink* LabelUrl = nullptr;
  QLineEdit* EditMailOutHost = nullptr;
  QLineEdit* EditPort = nullptr;
  QLineEdit* EditEMail = nullptr;
  QLineEdit* EditName = nullptr;

  void BuildButtonBand();
  QWidget* BuildGeneralPage();
  QWidget* BuildMailPage();
  void FillControls();
  void CheckBoxAbrirRezurClick();
  void CheckBoxImanClick();
  void BitBtn1Click();
  bool MarginIsValid() const;
  StartOptions ChosenOptions() const;
  bool StoreMailSettings();
  void StoreOptions(const StartOptions& options);

  AppState& state_;
};

}  // namespace rz
