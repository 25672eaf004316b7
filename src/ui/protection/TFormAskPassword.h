#pragma once
// The password dialog: the password (masked), and with "Modificar Password"
// ticked a new password typed twice. Its opener shows it and reads Answer()
// once it has finished accepted.
#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QToolButton;

namespace rz {

struct PasswordAnswer {
  QString password;     // the "Password" box, trimmed
  QString newPassword;  // the new password when both boxes agree, else empty
  bool change = false;  // a new password was typed twice alike
};

class TFormAskPassword : public QDialog {
  Q_OBJECT

 public:
  // caption empty: "Introducir Password ". The check box starts ticked, and
  // can be used at all, only when change is true.
  TFormAskPassword(const QString& caption, int maxLength, bool change, QWidget* parent = nullptr);

  PasswordAnswer Answer() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildButtons();
  void BuildFields(int maxLength);
  void CheckBox1Click();
  void SpeedButton1Click();
  bool NewPasswordsDiffer() const;

  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QLineEdit* MaskEdit1;
  QCheckBox* CheckBox1;
  QGroupBox* GroupBox1;
  QLineEdit* MaskEdit3;
  QLineEdit* MaskEdit2;
};

}  // namespace rz
