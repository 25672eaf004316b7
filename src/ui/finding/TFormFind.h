#pragma once
// The search prompt: the text to look for, "Buscar Siguiente" (enabled only
// with a text) and "Cerrar". Letters turn to upper case as they are typed.
// Its opener shows it again after every match and reads the result from
// finished(): Next or Close.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace rz {

class TFormFind : public QDialog {
  Q_OBJECT

 public:
  enum Result { Close = QDialog::Rejected, Next = QDialog::Accepted };

  explicit TFormFind(QWidget* parent = nullptr);

  // Caption, label and text as the prompt opens; the text shows in upper case.
  void Prepare(const QString& caption, const QString& label, const QString& text);
  QString Text() const;

 private:
  void Edit1Change();

  QLabel* Label1;
  QLineEdit* Edit1;
  QPushButton* BitBtnSiguiente;
  QPushButton* BitBtnCerrar;
};

}  // namespace rz
